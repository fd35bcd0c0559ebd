// Reads any bytes as a text file (byte-order marks, odd UTF-16 lengths,
// malformed UTF-8, zero characters); lines never hold a line break or a zero.
#include "text/CodePage.h"
#include "text/TextFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static const CodePage codePage = *CodePage::named("windows-1251");
    const std::vector<std::u16string> lines
        = textLines(std::string_view(reinterpret_cast<const char *>(bytes), size), codePage);
    for (const std::u16string &line : lines) {
        if (line.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string::npos)
            std::abort();
    }
    return 0;
}
