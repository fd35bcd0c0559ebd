#include "TemporaryFile.h"

#include "platform/TemporaryName.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kMaxAttempts = 100;

bool isMissing(int code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

} // namespace

bool createFolders(const std::filesystem::path &folder, SystemError &error)
{
    // The missing folders from the deepest up, then made from the top down.
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path at = folder;
         !nameTaken(at) && isMissing(static_cast<int>(::GetLastError())) && at.has_relative_path();
         at = at.parent_path())
        missing.push_back(at);
    for (auto folderToMake = missing.rbegin(); folderToMake != missing.rend(); ++folderToMake) {
        // Another copy may make the same folder at the same time.
        if (!::CreateDirectoryW(folderToMake->c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            error = SystemError::last();
            return false;
        }
    }
    return true;
}

std::optional<TemporaryFile> createTemporaryBeside(
    const std::filesystem::path &target, MissingFolders missing, SystemError &error)
{
    const std::filesystem::path folder = target.parent_path();
    bool foldersMade = missing == MissingFolders::Fail;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::filesystem::path path = temporaryBeside(target);
        UniqueHandle handle(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle.valid())
            return TemporaryFile{std::move(handle), std::move(path)};
        const SystemError failure = SystemError::last();
        if (isMissing(failure.code) && !foldersMade) {
            foldersMade = true;
            if (!createFolders(folder, error))
                return std::nullopt;
            continue;
        }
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
        if (written == 0) {
            error = SystemError::because("nothing could be written");
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool nameTaken(const std::filesystem::path &path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
