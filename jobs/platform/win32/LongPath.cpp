#include "LongPath.h"

#include <string_view>

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";

} // namespace

std::filesystem::path longPath(const std::filesystem::path &path)
{
    const std::wstring &given = path.native();
    if (given.starts_with(kLongPrefix))
        return path;
    // absolute() resolves "." and "..", which the prefixed form would take
    // literally. Where it cannot, the path goes on as given and the call that
    // uses it reports why it fails.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    const std::wstring &full = absolute.make_preferred().native();
    if (full.starts_with(kUncPrefix))
        return std::wstring(kLongUncPrefix) + full.substr(kUncPrefix.size());
    return std::wstring(kLongPrefix) + full;
}
