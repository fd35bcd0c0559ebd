#pragma once

// Where Windows' tables of a code page differ from ICU's, which the Linux
// build reads names with, the Windows build takes ICU's characters, so that
// the same bytes read as the same text on both; and it reads the code pages
// Windows lacks as another one with ICU's characters over it. Each entry
// was found by decoding every byte with both (ICU 72, Wine 8's tables); the
// Windows build's tests compare the two programs on every byte again.
#include "Win32.h"

#include <string_view>

// A code page of the system's number as Microsoft has it, or as IBM has it:
// ICU takes the names ibmNNNN and cp874 for IBM's editions, which differ
// from Microsoft's for 874 and 1250 to 1258 (no euro, among others).
enum class Edition { Microsoft, Ibm };

// A code page read as another one (with its corrections): ISO 8859-10, -11
// and -14 are not Windows' (read as 8859-1, which leaves every byte as it is),
// nor is 858 under Wine (IBM's 850 with the euro).
struct StandIn {
    UINT codePage;
    UINT readAs;
};

inline constexpr StandIn kStandIns[] = {
    {858, 850},
    {28600, 28591},
    {28601, 28591},
    {28604, 28591},
};

// The characters of the bytes from firstByte on, one a byte.
struct CharacterCorrection {
    UINT codePage;
    Edition edition;
    unsigned char firstByte;
    std::u16string_view characters;
};

// Later editions (ISO 8859-7 of 2003, ISO 8859-8 with its direction marks,
// Apple's later tables), the micro sign as Greek mu, the private-use
// characters ICU gives where Windows leaves a byte undefined, KOI8-U as
// RFC 2319 has it, the ISO 8859 parts Windows lacks, and IBM's editions.
inline constexpr CharacterCorrection kCharacterCorrections[] = {
    {437, Edition::Microsoft, 0xE6, u"\u03BC"},
    {858, Edition::Microsoft, 0xD5, u"\u20AC"},
    {861, Edition::Microsoft, 0xE6, u"\u03BC"},
    {862, Edition::Microsoft, 0xE6, u"\u03BC"},
    {869, Edition::Microsoft, 0x88, u"\u0387"},
    {869, Edition::Microsoft, 0xEF, u"\u00B4"},
    {874, Edition::Microsoft, 0xDB, u"\uF8C1\uF8C2\uF8C3\uF8C4"},
    {874, Edition::Microsoft, 0xFC, u"\uF8C5\uF8C6\uF8C7\uF8C8"},
    {1253, Edition::Microsoft, 0xAA, u"\u00AA"},
    {10000, Edition::Microsoft, 0xBD, u"\u03A9"},
    {10000, Edition::Microsoft, 0xF0, u"\uF8FF"},
    {10006, Edition::Microsoft, 0x9C, u"\u20AC"},
    {10006, Edition::Microsoft, 0xAF, u"\u00B7"},
    {10006, Edition::Microsoft, 0xFF, u"\u00AD"},
    {10007, Edition::Microsoft, 0xA2, u"\u0490"},
    {10007, Edition::Microsoft, 0xB6, u"\u0491"},
    {10007, Edition::Microsoft, 0xFF, u"\u20AC"},
    {10081, Edition::Microsoft, 0xBD, u"\u03A9"},
    {10081, Edition::Microsoft, 0xF0, u"\uF8FF"},
    {10081, Edition::Microsoft, 0xF5, u"\uF8A0"},
    {21866, Edition::Microsoft, 0xAE, u"\u255D"},
    {21866, Edition::Microsoft, 0xBE, u"\u256C"},
    {28597, Edition::Microsoft, 0xA1, u"\u2018\u2019"},
    {28597, Edition::Microsoft, 0xA4, u"\u20AC\u20AF"},
    {28597, Edition::Microsoft, 0xAA, u"\u037A"},
    {28598, Edition::Microsoft, 0xAF, u"\u00AF"},
    {28598, Edition::Microsoft, 0xFD, u"\u200E\u200F"},
    {28600, Edition::Microsoft, 0xA0,
        u"\u00A0\u0104\u0112\u0122\u012A\u0128\u0136\u00A7\u013B\u0110\u0160\u0166\u017D\u00AD\u016A\u014A"
        u"\u00B0\u0105\u0113\u0123\u012B\u0129\u0137\u00B7\u013C\u0111\u0161\u0167\u017E\u2015\u016B\u014B"
        u"\u0100\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u012E\u010C\u00C9\u0118\u00CB\u0116\u00CD\u00CE\u00CF"
        u"\u00D0\u0145\u014C\u00D3\u00D4\u00D5\u00D6\u0168\u00D8\u0172\u00DA\u00DB\u00DC\u00DD\u00DE\u00DF"
        u"\u0101\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u012F\u010D\u00E9\u0119\u00EB\u0117\u00ED\u00EE\u00EF"
        u"\u00F0\u0146\u014D\u00F3\u00F4\u00F5\u00F6\u0169\u00F8\u0173\u00FA\u00FB\u00FC\u00FD\u00FE\u0138"},
    {28601, Edition::Microsoft, 0xA0,
        u"\u00A0\u0E01\u0E02\u0E03\u0E04\u0E05\u0E06\u0E07\u0E08\u0E09\u0E0A\u0E0B\u0E0C\u0E0D\u0E0E\u0E0F"
        u"\u0E10\u0E11\u0E12\u0E13\u0E14\u0E15\u0E16\u0E17\u0E18\u0E19\u0E1A\u0E1B\u0E1C\u0E1D\u0E1E\u0E1F"
        u"\u0E20\u0E21\u0E22\u0E23\u0E24\u0E25\u0E26\u0E27\u0E28\u0E29\u0E2A\u0E2B\u0E2C\u0E2D\u0E2E\u0E2F"
        u"\u0E30\u0E31\u0E32\u0E33\u0E34\u0E35\u0E36\u0E37\u0E38\u0E39\u0E3A"},
    {28601, Edition::Microsoft, 0xDF,
        u"\u0E3F\u0E40\u0E41\u0E42\u0E43\u0E44\u0E45\u0E46\u0E47\u0E48\u0E49\u0E4A\u0E4B\u0E4C\u0E4D\u0E4E"
        u"\u0E4F\u0E50\u0E51\u0E52\u0E53\u0E54\u0E55\u0E56\u0E57\u0E58\u0E59\u0E5A\u0E5B"},
    {28604, Edition::Microsoft, 0xA0,
        u"\u00A0\u1E02\u1E03\u00A3\u010A\u010B\u1E0A\u00A7\u1E80\u00A9\u1E82\u1E0B\u1EF2\u00AD\u00AE\u0178"
        u"\u1E1E\u1E1F\u0120\u0121\u1E40\u1E41\u00B6\u1E56\u1E81\u1E57\u1E83\u1E60\u1EF3\u1E84\u1E85\u1E61"
        u"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF"
        u"\u0174\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6\u1E6A\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u0176\u00DF"
        u"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u00E7\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF"
        u"\u0175\u00F1\u00F2\u00F3\u00F4\u00F5\u00F6\u1E6B\u00F8\u00F9\u00FA\u00FB\u00FC\u00FD\u0177\u00FF"},
    {874, Edition::Ibm, 0xA0, u"\u0E48"},
    {874, Edition::Ibm, 0xDB, u"\u0E49\u0E4A\u0E4B\u0E4C"},
    {874, Edition::Ibm, 0xFC, u"\u00A2\u00AC\u00A6\u00A0"},
    {1250, Edition::Ibm, 0x80, u"\u0080"},
    {1251, Edition::Ibm, 0x88, u"\u0088"},
    {1252, Edition::Ibm, 0x80, u"\u0080"},
    {1252, Edition::Ibm, 0x8E, u"\u008E"},
    {1252, Edition::Ibm, 0x9E, u"\u009E"},
    {1253, Edition::Ibm, 0x80, u"\u0080"},
    {1254, Edition::Ibm, 0x80, u"\u0080"},
    {1255, Edition::Ibm, 0x80, u"\u0080"},
    {1256, Edition::Ibm, 0x80, u"\u0080"},
    {1256, Edition::Ibm, 0x8A, u"\u008A"},
    {1256, Edition::Ibm, 0x8F, u"\u008F"},
    {1256, Edition::Ibm, 0x98, u"\u0098"},
    {1256, Edition::Ibm, 0x9A, u"\u009A"},
    {1256, Edition::Ibm, 0x9F, u"\u009F"},
    {1257, Edition::Ibm, 0x80, u"\u0080"},
    {1257, Edition::Ibm, 0x8D, u"\u008D\u008E\u008F"},
    {1257, Edition::Ibm, 0x9D, u"\u009D\u009E"},
    {1258, Edition::Ibm, 0x80, u"\u0080"},
};

// The bytes from first to last, which ICU leaves undefined and Windows does not.
struct UndefinedBytes {
    UINT codePage;
    Edition edition;
    unsigned char first;
    unsigned char last;
};

inline constexpr UndefinedBytes kUndefinedBytes[] = {
    {720, Edition::Microsoft, 0x80, 0x81},
    {720, Edition::Microsoft, 0x84, 0x84},
    {720, Edition::Microsoft, 0x86, 0x86},
    {720, Edition::Microsoft, 0x8D, 0x90},
    {852, Edition::Microsoft, 0xAA, 0xAA},
    {869, Edition::Microsoft, 0x80, 0x85},
    {869, Edition::Microsoft, 0x87, 0x87},
    {869, Edition::Microsoft, 0x93, 0x94},
    {1255, Edition::Microsoft, 0xCA, 0xCA},
    {20127, Edition::Microsoft, 0x80, 0xFF},
    {28601, Edition::Microsoft, 0xDB, 0xDE},
    {28601, Edition::Microsoft, 0xFC, 0xFF},
    {874, Edition::Ibm, 0x80, 0x9F},
    {1255, Edition::Ibm, 0xA1, 0xA1},
    {1255, Edition::Ibm, 0xAA, 0xAA},
    {1255, Edition::Ibm, 0xB8, 0xB8},
    {1255, Edition::Ibm, 0xBA, 0xBA},
    {1255, Edition::Ibm, 0xBF, 0xBF},
    {1255, Edition::Ibm, 0xD7, 0xD8},
    {1256, Edition::Ibm, 0xAA, 0xAA},
    {1256, Edition::Ibm, 0xC0, 0xC0},
    {1256, Edition::Ibm, 0xFF, 0xFF},
    {1257, Edition::Ibm, 0xB4, 0xB4},
    {1257, Edition::Ibm, 0xFF, 0xFF},
};
