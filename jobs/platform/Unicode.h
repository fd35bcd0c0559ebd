#pragma once

#include <optional>
#include <string>
#include <string_view>

// The UTF-16 text of UTF-8 bytes; nullopt when they are not valid UTF-8.
std::optional<std::u16string> decodeUtf8(std::string_view bytes);

// The UTF-8 bytes of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
