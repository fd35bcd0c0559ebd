// Checks the texture-name scan of a model file against a plain byte-by-byte
// walk of the same rules, on every input.
#include "CodePage.h"
#include "TextureNameScan.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The rule as a plain walk: "models" at i preceded by a zero byte (never at
// position 0) names the bytes back to the nearest earlier zero, if there is
// one; the scan then goes on after "models", or at i + 1 when nothing was named.
std::vector<QByteArrayView> referenceScan(const char *data, size_t size)
{
    std::vector<QByteArrayView> names;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] != 'm' || data[i - 1] != '\0' || i + 5 >= size)
            continue;
        if (data[i + 1] != 'o' || data[i + 2] != 'd' || data[i + 3] != 'e' || data[i + 4] != 'l' || data[i + 5] != 's')
            continue;
        long k = long(i) - 2;
        while (k >= 0 && data[k] != '\0')
            --k;
        if (k < 0)
            continue;
        names.emplace_back(data + k + 1, qsizetype(i) - 2 - k);
        i += 5;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const char *data = reinterpret_cast<const char *>(bytes);
    const std::vector<QByteArrayView> found = findTextureNames(QByteArrayView(data, qsizetype(size)));
    if (found != referenceScan(data, size))
        std::abort();
    static CodePage codePage(QStringLiteral("windows-1251"));
    for (QByteArrayView name : found) {
        if (codePage.encode(codePage.decode(name)) != name)
            std::abort(); // every byte of windows-1251 comes back as itself
    }
    return 0;
}
