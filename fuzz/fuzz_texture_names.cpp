// Checks the texture-name scan of a model file against a plain byte-by-byte
// walk of the same rules, and the scan of the file in pieces (their size
// taken from the input's first two bytes) against the scan of the whole.
#include "text/CodePage.h"
#include "scan/TextureNameScan.h"
#include "support/ReferenceScan.h"
#include "support/WholeScan.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void checkAgainstReference(std::string_view data)
{
    const std::vector<std::string> found = scanWhole(data);
    const std::vector<std::string_view> reference = referenceTextureNames(data);
    if (found != std::vector<std::string>(reference.begin(), reference.end()))
        std::abort();
    static const CodePage codePage = *CodePage::named("windows-1251");
    for (std::string_view name : found) {
        if (codePage.encode(codePage.decode(name)) != name)
            std::abort(); // every byte of windows-1251 comes back as itself
    }
}

void checkPiecewise(std::string_view data, std::size_t pieceSize)
{
    TextureNameScanner scanner;
    std::vector<std::string> names;
    for (std::size_t start = 0; start < data.size(); start += pieceSize) {
        if (!scanner.scan(data.substr(start, pieceSize), [&](std::string_view name) { names.emplace_back(name); }))
            std::abort(); // no name here can be longer than the bound
    }
    if (names != scanWhole(data))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const std::string_view data(reinterpret_cast<const char *>(bytes), size);
    checkAgainstReference(data);
    if (size >= 2)
        checkPiecewise(data.substr(2), 1 + (std::size_t(bytes[0]) << 8 | bytes[1]));
    return 0;
}
