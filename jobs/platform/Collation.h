#pragma once

#include <memory>
#include <string_view>

// Compares texts the way the user's locale sorts them, ignoring letter case.
// One collator may be used by several threads at once.
class CaseInsensitiveCollation {
public:
    CaseInsensitiveCollation();
    ~CaseInsensitiveCollation();
    CaseInsensitiveCollation(const CaseInsensitiveCollation &) = delete;
    CaseInsensitiveCollation &operator=(const CaseInsensitiveCollation &) = delete;

    // Negative, zero or positive as a sorts before, with or after b.
    int compare(std::u16string_view a, std::u16string_view b) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
