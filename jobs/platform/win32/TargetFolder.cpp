#include "TargetFolder.h"

#include "LongPath.h"
#include "RelativeFile.h"

#include <winternl.h>

namespace {

// Enough to hold a folder, create in it and rename into it.
constexpr ACCESS_MASK kFolderAccess = FILE_TRAVERSE | FILE_READ_ATTRIBUTES;

// target.root, links followed (it may be one), made first when it is missing
// and asked for (its parent, the work folder, is there).
UniqueHandle openRoot(const std::filesystem::path &root, MissingFolders missing, SystemError &error)
{
    const std::filesystem::path full = longPath(root);
    const auto open = [&] {
        return UniqueHandle(
            ::CreateFileW(full.c_str(), kFolderAccess, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    };
    UniqueHandle folder = open();
    // Another copy may make the same folder at the same time.
    if (!folder.valid() && isMissing(int(::GetLastError())) && missing == MissingFolders::Create
        && (::CreateDirectoryW(full.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS))
        folder = open();
    if (!folder.valid())
        error = SystemError::last();
    return folder;
}

// The subfolder name of folder (at path), opened as itself, made first when
// it is missing and asked for; invalid with error set when it is missing,
// is no folder, is a link or cannot be opened.
UniqueHandle openBelow(HANDLE folder, const std::filesystem::path &name, const std::filesystem::path &path,
    MissingFolders missing, SystemError &error)
{
    UniqueHandle below = openInFolder(folder, name,
        {kFolderAccess, missing == MissingFolders::Create ? ULONG(FILE_OPEN_IF) : ULONG(FILE_OPEN),
            FILE_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
        error);
    if (below.valid() && isLink(below.get(), path)) {
        error = linkOnTheWay();
        return UniqueHandle();
    }
    return below;
}

} // namespace

bool isMissing(int code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// Wine opens a Unix link as what it leads to even when asked not to and tells
// of no reparse tag there: its entry in the folder still says what it is.
bool isLink(HANDLE opened, const std::filesystem::path &path)
{
    FILE_ATTRIBUTE_TAG_INFO tag;
    if (::GetFileInformationByHandleEx(opened, FileAttributeTagInfo, &tag, sizeof tag)
        && (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return true;
    const DWORD attributes = ::GetFileAttributesW(longPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<DeepestFolder> reachTargetFolder(const TargetPlace &target, MissingFolders missing, CopyFailure &failure)
{
    SystemError error;
    UniqueHandle folder = openRoot(target.root, missing, error);
    if (!folder.valid()) {
        failure = {CopySide::Target, target.path(), error};
        return std::nullopt;
    }
    std::filesystem::path reached = target.root;
    for (const std::filesystem::path &name : target.relative.parent_path()) {
        UniqueHandle below = openBelow(folder.get(), name, reached / name, missing, error);
        if (!below.valid() && isMissing(error.code) && missing == MissingFolders::Fail)
            break;
        if (!below.valid()) {
            failure = {CopySide::Target, target.path(), error};
            return std::nullopt;
        }
        folder = std::move(below);
        reached /= name;
    }
    return DeepestFolder{std::move(folder), std::move(reached)};
}
