#pragma once

#include "text/CodePage.h"

// The code page of the tests' legacy names and lists.
inline const CodePage &cp1251()
{
    static const CodePage codePage = *CodePage::named("windows-1251");
    return codePage;
}
