#include "TextureNameScan.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

constexpr std::string_view kMarker("\0models", 7);

// Position of the nearest zero byte before end, or -1 when there is none.
qsizetype lastZeroBefore(const char *begin, qsizetype end)
{
    const std::reverse_iterator<const char *> from(begin + end), to(begin);
    const auto zero = std::find(from, to, '\0');
    return zero == to ? -1 : (zero.base() - begin) - 1;
}

} // namespace

std::vector<QByteArrayView> findTextureNames(QByteArrayView data)
{
    static const std::boyer_moore_horspool_searcher marker(kMarker.begin(), kMarker.end());
    std::vector<QByteArrayView> names;
    const char *begin = data.data();
    const char *end = begin + data.size();
    const char *from = begin;
    while (true) {
        const char *hit = std::search(from, end, marker);
        if (hit == end)
            break;
        const qsizetype models = hit + 1 - begin; // where "models" begins
        const qsizetype zero = lastZeroBefore(begin, models - 1);
        if (zero < 0) {
            from = hit + 1;
            continue;
        }
        names.emplace_back(begin + zero + 1, models - 2 - zero);
        from = begin + models + 5; // the byte before the first one after "models"
    }
    return names;
}
