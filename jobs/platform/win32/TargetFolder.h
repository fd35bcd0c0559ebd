#pragma once

#include "Handle.h"
#include "platform/FileCopy.h"

#include <optional>

enum class MissingFolders { Fail, Create };

// The deepest folder of a target's way that is there, held open, with its path.
struct DeepestFolder {
    UniqueHandle folder;
    std::filesystem::path path;
};

// Opens target's way folder by folder below target.root, each one relative
// to the one above it and as itself (a link or a junction is not followed
// but refused), so that what was looked at is what is written into. With
// MissingFolders::Create the missing folders are made (root too), otherwise
// the walk ends at the first missing one. Nullopt (failure set, on the
// target's side, naming target's own path) when something on the way blocks
// it; when root itself is missing and not to be made, failure.error.code is
// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND.
[[nodiscard]] std::optional<DeepestFolder> reachTargetFolder(
    const TargetPlace &target, MissingFolders missing, CopyFailure &failure);

// Whether what is open as opened, found at path, is a link or a junction
// rather than the file or folder itself.
bool isLink(HANDLE opened, const std::filesystem::path &path);

// True for the system's "not found" of a file or of a folder on its way.
bool isMissing(int code);
