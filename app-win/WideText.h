#pragma once

#include <string>
#include <string_view>

// The UTF-16 text the Windows API shows of the core's UTF-8 messages; each
// byte or cut-short sequence that is not UTF-8 shows as one U+FFFD.
std::wstring wideText(std::string_view utf8);
