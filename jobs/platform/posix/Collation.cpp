#include "platform/Collation.h"

#include <string_view>
#include <unicode/ucol.h>
#include <unicode/uloc.h>

struct CaseInsensitiveCollation::Impl {
    UCollator *collator = nullptr;
};

CaseInsensitiveCollation::CaseInsensitiveCollation()
    : m_impl(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    // The C and POSIX locales ("en_US_POSIX" to ICU) sort by code point, case
    // first; they stand for no language, so the language-neutral order serves.
    const std::string_view locale = uloc_getDefault();
    m_impl->collator = ucol_open(locale == "en_US_POSIX" ? "" : locale.data(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        m_impl->collator = ucol_open("", &status); // the root collation
    }
    ucol_setAttribute(m_impl->collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    // Secondary strength tells accents apart but not letter case.
    ucol_setAttribute(m_impl->collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
}

CaseInsensitiveCollation::~CaseInsensitiveCollation()
{
    ucol_close(m_impl->collator);
}

int CaseInsensitiveCollation::compare(std::u16string_view a, std::u16string_view b) const
{
    return ucol_strcoll(m_impl->collator, a.data(), int32_t(a.size()), b.data(), int32_t(b.size()));
}
