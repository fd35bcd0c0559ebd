/*
 * Converts between UTF-8 and UTF-16 through the system, piece by piece, each piece measured first
 * and then converted into the grown end of the result. Decoding is strict and gives nothing at all
 * once a piece is invalid, while encoding puts in a replacement and goes on. An empty text skips
 * the loop and gives an empty result.
 */
#include "platform/Unicode.h"

#include "Win32.h"

#include <climits>

namespace {

// The API counts in int; longer texts go through in pieces that end on a
// whole character.
constexpr std::size_t kMaxPiece = INT_MAX / 4;

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t utf8PieceLength(std::string_view bytes)
{
    if (bytes.size() <= kMaxPiece)
        return bytes.size();
    std::size_t length = kMaxPiece;
    // bytes[length] opens the next piece, so it must not lie inside a character: if it is the
    // third byte of one, the cut moves back by two.
    while (length > 0 && isUtf8Continuation(bytes[length]))
        --length;
    // Zero when only continuation bytes follow the first; the empty piece then fails to decode,
    // which ends the caller's loop.
    return length;
}

std::size_t utf16PieceLength(std::u16string_view text)
{
    if (text.size() <= kMaxPiece)
        return text.size();
    // A high surrogate as the last unit has its other half in the next piece; cut there, both
    // would be lost.
    const bool splitsPair = text[kMaxPiece - 1] >= 0xD800 && text[kMaxPiece - 1] <= 0xDBFF;
    return splitsPair ? kMaxPiece - 1 : kMaxPiece;
}

// Appends the UTF-16 of one piece of bytes to text; false when they are not UTF-8.
bool appendDecoded(std::string_view piece, std::u16string &text)
{
    const int length = static_cast<int>(piece.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, piece.data(), length, nullptr, 0);
    if (needed == 0)
        return false;
    const std::size_t start = text.size();
    text.resize(start + static_cast<std::size_t>(needed));
    auto *out = reinterpret_cast<wchar_t *>(text.data() + start);
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, piece.data(), length, out, needed) == needed;
}

// Without WC_ERR_INVALID_CHARS the system writes U+FFFD for a lone surrogate.
void appendEncoded(std::u16string_view piece, std::string &bytes)
{
    const int length = static_cast<int>(piece.size());
    // One UTF-16 unit gives at most 3 bytes, so a full piece needs up to 1610612733, which still
    // fits an int.
    const int needed = ::WideCharToMultiByte(CP_UTF8, 0, wideChars(piece), length, nullptr, 0, nullptr, nullptr);
    const std::size_t start = bytes.size();
    bytes.resize(start + static_cast<std::size_t>(needed));
    ::WideCharToMultiByte(CP_UTF8, 0, wideChars(piece), length, bytes.data() + start, needed, nullptr, nullptr);
}

} // namespace

std::optional<std::u16string> decodeUtf8(std::string_view bytes)
{
    std::u16string text;
    while (!bytes.empty()) {
        const std::size_t length = utf8PieceLength(bytes);
        if (!appendDecoded(bytes.substr(0, length), text))
            return std::nullopt;
        bytes.remove_prefix(length);
    }
    return text;
}

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    while (!text.empty()) {
        const std::size_t length = utf16PieceLength(text);
        appendEncoded(text.substr(0, length), bytes);
        text.remove_prefix(length);
    }
    return bytes;
}
