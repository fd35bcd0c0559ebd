/*
 * Makes a new file under an unused name next to a target and writes whole byte ranges to an open
 * handle, setting error only on failure.
 */
#include "TemporaryFile.h"

#include "platform/TemporaryName.h"

#include <algorithm>

namespace {

constexpr int kMaxAttempts = 100;

} // namespace

std::optional<TemporaryFile> createTemporaryBeside(const std::filesystem::path &target, SystemError &error)
{
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::filesystem::path path = temporaryBeside(target);
        // CREATE_NEW tests the name and takes it in one step, so an existing file is never opened;
        // share mode 0 keeps others from opening the new one while the handle is open.
        UniqueHandle handle(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle.valid())
            return TemporaryFile{std::move(handle), std::move(path)};
        const SystemError failure = SystemError::last();
        // Only a taken name is worth another try.
        if (failure.code != ERROR_FILE_EXISTS && failure.code != ERROR_ALREADY_EXISTS) {
            error = failure;
            return std::nullopt;
        }
    }
    error = SystemError::because("no free name for a temporary file");
    return std::nullopt;
}

bool writeAll(HANDLE file, std::string_view bytes, SystemError &error)
{
    constexpr std::size_t kMaxWrite = std::size_t(1) << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(
                file, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), kMaxWrite)), &written, nullptr)) {
            error = SystemError::last();
            return false;
        }
        // Without this, a write that succeeds with no bytes would loop forever.
        if (written == 0) {
            error = SystemError::because("nothing could be written");
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}
