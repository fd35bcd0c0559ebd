/*
 * Makes random names for temporary files and recognises them later by the fixed start and end that
 * both functions share.
 */
#include "platform/TemporaryName.h"

#include <fmt/format.h>
#include <random>

namespace {

constexpr std::string_view kPrefix = ".kelvarn-";
constexpr std::string_view kSuffix = ".part";

std::uint64_t randomNumber()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator();
}

} // namespace

std::filesystem::path temporaryBeside(const std::filesystem::path &target)
{
    // The same folder as the target, so renaming onto it need not cross file systems; the number
    // 255 gives ".kelvarn-00000000000000ff.part".
    return target.parent_path() / fmt::format("{}{:016x}{}", kPrefix, randomNumber(), kSuffix);
}

bool isTemporaryName(const std::filesystem::path &name)
{
    const std::u8string text = name.filename().u8string();
    const std::string_view view(reinterpret_cast<const char *>(text.data()), text.size());
    return view.starts_with(kPrefix) && view.ends_with(kSuffix);
}
