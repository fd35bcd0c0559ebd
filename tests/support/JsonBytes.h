#pragma once

// What the tests of the JSON report's exact texts share with their POSIX
// part: the code pages, a job record, the report read back, and a
// consumer's way back from a text to its bytes.
#include "clltr.h"
#include "platform/CodePageTable.h"
#include "platform/Unicode.h"
#include "report/JobReport.h"
#include "present/JsonReport.h"
#include "present/JsonReportWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <unordered_map>

inline const std::string kJsonCodePages[] = {"windows-1251", "windows-1252", "windows-1253", "windows-20127"};

class EveryByte : public testing::TestWithParam<std::string> { };

inline clltr jobOf(const JobKind &kind, const std::string &codePage)
{
    clltr job = newJobRecord(kind, WorkFolder("/work"));
    job.ModelsDir = "/models";
    job.SourceTexturesDir = "/textures";
    job.CodePage = codePage;
    return job;
}

inline nlohmann::json reportJson(const clltr &job, const JobReport &report)
{
    return nlohmann::json::parse(jsonReportText(job, report, "0"));
}

// The bytes of hex, two digits a byte; "odd" when it is not that.
inline std::string fromHex(const std::string &hex)
{
    if (hex.size() % 2 != 0)
        return "odd";
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The text encoded as any encoder of the code page does: undefined characters come out as "?".
inline std::string encodedAs(const std::string &utf8, const CodePageCharacters &table)
{
    std::unordered_map<char16_t, char> bytes;
    for (int byte = 255; byte >= 0; --byte)
        if (table[std::size_t(byte)])
            bytes[*table[std::size_t(byte)]] = char(byte);
    std::string encoded;
    for (const char16_t c : decodeUtf8(utf8).value_or(u"not UTF-8")) {
        const auto found = bytes.find(c);
        encoded += found == bytes.end() ? '?' : found->second;
    }
    return encoded;
}

// True when the text holds a control character, which readers drop or show as they please.
inline bool holdsControl(const std::string &utf8)
{
    const std::u16string text = decodeUtf8(utf8).value_or(u"");
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); });
}

// A name's bytes as a consumer takes them: its "bytes", or else its text in the code page.
inline std::string nameBytes(const nlohmann::json &entry, const CodePageCharacters &table)
{
    if (entry.contains("bytes"))
        return fromHex(entry["bytes"]);
    const std::string text = entry["name"];
    return holdsControl(text) ? "a control without bytes" : encodedAs(text, table);
}

// A path's bytes as a consumer takes them: its key's bytes, or else its UTF-8.
inline std::string pathBytes(const nlohmann::json &entry, const std::string &key)
{
    if (entry.contains(key + "Bytes"))
        return fromHex(entry[key + "Bytes"]);
    const std::string text = entry[key];
    return holdsControl(text) ? "a control without bytes" : text;
}
