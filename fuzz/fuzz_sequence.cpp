// Feeds sequence files to the normaliser and the frame-name rules; checks
// that what comes out is sorted, distinct, trimmed, and never names a path
// outside the textures folder.
#include "text/CodePage.h"
#include "copy/SequenceFile.h"
#include "text/TextFile.h"
#include "text/TextureNames.h"
#include "platform/Collation.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool trimmed(const std::u16string &line)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    return !line.empty() && !blank(line.front()) && !blank(line.back());
}

// Every part of the path is a plain name: nothing empty, "." or "..", no ":" or "\".
bool plainParts(const std::u16string &path)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(u'/', start);
        const std::u16string part = path.substr(start, end == std::u16string::npos ? end : end - start);
        if (part.empty() || part == u"." || part == u".." || part.find_first_of(u":\\") != std::u16string::npos)
            return false;
        if (end == std::u16string::npos)
            return true;
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static const CodePage codePage = *CodePage::named("windows-1251");
    static const CaseInsensitiveCollation collation;
    const std::vector<std::u16string> lines
        = NormalizeSequenceFile(textLines(std::string_view(reinterpret_cast<const char *>(bytes), size), codePage));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!trimmed(lines[i]))
            std::abort();
        if (i > 0 && collation.compare(lines[i - 1], lines[i]) >= 0)
            std::abort();
        const std::optional<std::u16string> path = textureRelativePath(frameTextureName(lines[i]));
        if (path && !path->empty() && !plainParts(*path)) // an empty path matches no file
            std::abort();
    }
    return 0;
}
