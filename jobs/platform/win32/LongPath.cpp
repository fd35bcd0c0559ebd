#include "LongPath.h"

#include "Win32.h"

#include <string>
#include <string_view>

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";

// The full path with "." and ".." resolved (the prefixed form would take them
// literally) and backslashes only; empty when the system cannot make it.
std::wstring fullPath(const std::filesystem::path &path)
{
    std::wstring full(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length); // the size needed, the closing zero included
    }
}

} // namespace

std::filesystem::path longPath(const std::filesystem::path &path)
{
    if (path.native().starts_with(kLongPrefix))
        return path;
    const std::wstring full = fullPath(path);
    // Where there is no full path, the path goes on as given and the call that uses it reports why it fails.
    if (full.empty())
        return path;
    if (full.starts_with(kUncPrefix))
        return std::wstring(kLongUncPrefix) + full.substr(kUncPrefix.size());
    return std::wstring(kLongPrefix) + full;
}
