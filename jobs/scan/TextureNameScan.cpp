#include "scan/TextureNameScan.h"

#include "platform/MemorySearch.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kModels = "models";

// Calls found for every name whose "models" begins at or after searchFrom.
// A name needs the zero before it inside data; where there is none, noZero
// is called instead.
template <typename Found, typename NoZero>
void scanFrom(std::string_view data, std::size_t searchFrom, Found found, NoZero noZero)
{
    const char *begin = data.data();
    const char *end = begin + data.size();
    // Candidates are found by their "m" with memchr; "models" must fit before the end.
    const char *from = begin + std::max<std::size_t>(searchFrom, 1);
    while (end - from >= std::ptrdiff_t(kModels.size())) {
        const char *m = static_cast<const char *>(std::memchr(from, 'm', size_t(end - from) - (kModels.size() - 1)));
        if (!m)
            break;
        if (m[-1] != '\0' || std::memcmp(m + 1, kModels.data() + 1, kModels.size() - 1) != 0) {
            from = m + 1;
            continue;
        }
        // The name runs back from the zero before "models" to the zero before it.
        const char *zero = lastByte(begin, '\0', size_t(m - 1 - begin));
        if (!zero) {
            noZero();
            from = m + 1;
            continue;
        }
        found(std::string_view(zero + 1, size_t(m - 1 - (zero + 1))));
        from = m + kModels.size();
    }
}

} // namespace

bool TextureNameScanner::scan(std::string_view piece, const std::function<void(std::string_view)> &found)
{
    // Every "m" but those in the last five bytes kept was judged before.
    const std::size_t searchFrom = m_kept.size() >= kModels.size() - 1 ? m_kept.size() - (kModels.size() - 1) : 0;
    m_kept.append(piece);
    bool nameLost = false;
    const auto foundInBounds = [&](std::string_view name) {
        if (name.size() > kMaxNameBytes)
            nameLost = true;
        else
            found(name);
    };
    scanFrom(m_kept, searchFrom, foundInBounds, [this, &nameLost] { nameLost = nameLost || !m_keptFromStart; });
    keepTail();
    return !nameLost;
}

void TextureNameScanner::keepTail()
{
    // A later "models" may begin in the last five bytes, after a zero in the
    // last six; its name begins after the last zero before those.
    const std::size_t unjudged = std::min(m_kept.size(), kModels.size());
    const std::size_t judged = m_kept.size() - unjudged;
    const char *zero = lastByte(m_kept.data(), '\0', judged);
    std::size_t keepFrom = zero ? std::size_t(zero - m_kept.data()) : 0;
    if (m_kept.size() - keepFrom > kMaxNameBytes + kModels.size()) {
        keepFrom = judged; // no name that long is kept: a match that needs it is reported
        m_keptFromStart = false;
    } else if (zero) {
        m_keptFromStart = true;
    }
    m_kept.erase(0, keepFrom);
}
