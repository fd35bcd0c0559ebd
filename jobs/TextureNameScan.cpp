#include "TextureNameScan.h"

#include <cstring>

std::vector<QByteArrayView> findTextureNames(QByteArrayView data)
{
    std::vector<QByteArrayView> names;
    const char *begin = data.data();
    const char *end = begin + data.size();
    // Candidates are found by their "m" with memchr; "models" must fit before the end.
    const char *from = begin + 1;
    while (end - from >= 6) {
        const char *m = static_cast<const char *>(std::memchr(from, 'm', size_t(end - from - 5)));
        if (!m)
            break;
        if (m[-1] != '\0' || std::memcmp(m + 1, "odels", 5) != 0) {
            from = m + 1;
            continue;
        }
        // The name runs back from the zero before "models" to the zero before it.
        const char *zero = static_cast<const char *>(memrchr(begin, '\0', size_t(m - 1 - begin)));
        if (!zero) {
            from = m + 1;
            continue;
        }
        names.emplace_back(zero + 1, m - 1 - (zero + 1));
        from = m + 6;
    }
    return names;
}
