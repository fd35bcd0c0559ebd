#include "platform/Collation.h"

#include "Win32.h"

// The system's collation needs no state: CompareStringEx may be called from any thread.
struct CaseInsensitiveCollation::Impl { };

CaseInsensitiveCollation::CaseInsensitiveCollation() = default;
CaseInsensitiveCollation::~CaseInsensitiveCollation() = default;

int CaseInsensitiveCollation::compare(std::u16string_view a, std::u16string_view b) const
{
    const int order = ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, wideChars(a),
        static_cast<int>(a.size()), wideChars(b), static_cast<int>(b.size()), nullptr, nullptr, 0);
    if (order != 0)
        return order - CSTR_EQUAL;
    // Only invalid arguments fail; the code units' order then still sorts.
    return ::CompareStringOrdinal(
               wideChars(a), static_cast<int>(a.size()), wideChars(b), static_cast<int>(b.size()), TRUE)
        - CSTR_EQUAL;
}
