/*
 * Reads a whole file into memory and splits it into UTF-16 lines. readTextFile gets the bytes from
 * readFileBytes, has firstLineNotUtf8 check them, and only then lets textLines decode and split;
 * the first step that fails ends it with an error naming the path. TextFile::failure puts that
 * error into words.
 */
#include "text/TextFile.h"

#include "platform/InputFile.h"
#include "platform/Unicode.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// UTF-16 code units stored in either byte order; a last odd byte is no
// character and is left out.
std::u16string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Taken as unsigned, since a negative char would spread its sign bits over the other half
        // of the unit. The bytes 41 04 make U+0441 little-endian and U+4104 big-endian.
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    return text;
}

std::u16string decodeText(std::string_view bytes, const CodePage &codePage)
{
    // Each mark is cut off before decoding, so it never shows up as a character of the first line.
    if (bytes.starts_with(kUtf8Mark))
        return decodeUtf8(bytes.substr(kUtf8Mark.size())).value_or(std::u16string());
    if (bytes.starts_with("\xFF\xFE"))
        return decodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return decodeUtf16(bytes.substr(2), true);
    return codePage.decode(bytes);
}

} // namespace

std::vector<std::u16string> textLines(std::string_view bytes, const CodePage &codePage)
{
    const std::u16string decoded = decodeText(bytes, codePage);
    // A view into decoded, which must stay alive until the lines are copied out. Without a zero
    // character find gives npos and the whole text is kept.
    const std::u16string_view text = std::u16string_view(decoded).substr(0, decoded.find(u'\0'));
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        // CR LF counts as one break: "a\r\n\r\nb" gives "a", "" and "b". Without this step the LF
        // would add an empty line of its own.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<std::size_t> firstLineNotUtf8(std::string_view bytes)
{
    if (!bytes.starts_with(kUtf8Mark))
        return std::nullopt;
    std::string_view text = bytes.substr(kUtf8Mark.size());
    if (decodeUtf8(text))
        return std::nullopt;
    // A line break is one byte that no UTF-8 sequence holds, so the fault lies within one line.
    std::size_t line = 1;
    for (std::size_t end = text.find_first_of("\r\n"); end != std::string_view::npos;
         end = text.find_first_of("\r\n"), ++line) {
        if (!decodeUtf8(text.substr(0, end)))
            return line;
        // Breaks are counted as in textLines, CR LF once, so the number matches the line an editor
        // shows.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    // The text as a whole failed and every line before this one passed, so the fault is in the
    // last line, which no break ends.
    return line;
}

FileBytes readFileBytes(const std::filesystem::path &path, std::uint64_t maxBytes)
{
    SystemError error;
    std::optional<InputFile> file = InputFile::open(path, error);
    if (!file)
        return {FileBytes::Read::Failed, {}, error.reason};
    // Checked before the buffer is made, so a huge file costs no memory.
    if (file->size() > maxBytes)
        return {FileBytes::Read::TooLarge, {}, {}};
    std::string bytes(std::size_t(file->size()), '\0');
    // A read may give fewer bytes than asked for, so it is repeated until the size known at
    // opening is filled; anything appended to the file since then is not read.
    for (std::size_t done = 0; done < bytes.size();) {
        const std::optional<std::size_t> got = file->read(bytes.data() + done, bytes.size() - done, error);
        if (!got)
            return {FileBytes::Read::Failed, {}, error.reason};
        // Zero bytes mean the end came early; without this test the loop would never finish.
        if (*got == 0)
            return {FileBytes::Read::Failed, {}, "the file got shorter while it was read"};
        done += *got;
    }
    return {FileBytes::Read::Whole, std::move(bytes), {}};
}

TextFile readTextFile(const std::filesystem::path &path, const CodePage &codePage)
{
    FileBytes file = readFileBytes(path, kMaxTextFileBytes);
    if (file.read == FileBytes::Read::Failed)
        return TextFile{{}, jobfault::CannotRead{path, std::move(file.reason)}};
    if (file.read == FileBytes::Read::TooLarge)
        return TextFile{{}, jobfault::FileTooLarge{path, kMaxTextFileBytes}};
    // This must come before textLines, which would turn malformed UTF-8 into an empty list that
    // looks like an empty file.
    if (const std::optional<std::size_t> line = firstLineNotUtf8(file.bytes))
        return TextFile{{}, jobfault::NotUtf8{path, *line}};
    return {textLines(file.bytes, codePage), {}};
}

std::string TextFile::failure() const
{
    // The limit is shown, not the file's size: 16777216 >> 20 gives 16.
    if (const auto *tooLarge = std::get_if<jobfault::FileTooLarge>(&error.fault()))
        return fmt::format("it is larger than {} MiB", tooLarge->limitBytes >> 20);
    if (const auto *notUtf8 = std::get_if<jobfault::NotUtf8>(&error.fault()))
        return fmt::format("its line {} is not UTF-8 though the file begins with the UTF-8 mark", notUtf8->line);
    if (const auto *unreadable = std::get_if<jobfault::CannotRead>(&error.fault()))
        return unreadable->reason;
    return {};
}
