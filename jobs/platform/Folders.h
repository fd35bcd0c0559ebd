#pragma once

#include "SystemError.h"

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

enum class EntryKind { File, Folder };

// Whether an entry is the file or folder itself, or a link (on Windows a
// symbolic link or a junction) to one.
enum class EntryReach { Itself, ThroughLink };

// A visible entry of a folder: a regular file or a folder, links followed.
struct FolderEntry {
    std::filesystem::path name;
    EntryKind kind;
    EntryReach reach = EntryReach::Itself;
};

// A folder's identity, the same whichever link or path led to it.
struct FolderId {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    auto operator<=>(const FolderId &) const = default;
};

// A folder held open, so that the folders below it are opened relative to it
// and a tree of any depth can be walked whatever the platform's path limit.
class FolderHandle {
public:
    [[nodiscard]] static std::optional<FolderHandle> open(const std::filesystem::path &path, SystemError &error);
    // The subfolder name of this folder.
    [[nodiscard]] std::optional<FolderHandle> openChild(const std::filesystem::path &name, SystemError &error) const;

    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    ~FolderHandle();

    FolderId id() const { return m_id; }
    // The path the entry name finally leads to, every link on the way
    // followed (for a name that is no link: its own full path).
    [[nodiscard]] std::optional<std::filesystem::path> finalPath(
        const std::filesystem::path &name, SystemError &error) const;
    // The visible entries, unsorted. Names beginning with "." (and on Windows
    // hidden and system entries) are hidden; FIFOs, devices, sockets and
    // dangling links are left out.
    [[nodiscard]] std::optional<std::vector<FolderEntry>> entries(SystemError &error) const;

private:
    // The folder just opened as handle (invalid: the open failed, error set).
    static std::optional<FolderHandle> opened(std::intptr_t handle, std::filesystem::path path, SystemError &error);
    FolderHandle(std::intptr_t handle, std::filesystem::path path, FolderId id)
        : m_handle(handle)
        , m_path(std::move(path))
        , m_id(id)
    {
    }

    std::intptr_t m_handle; // a descriptor on POSIX; unused on Windows
    std::filesystem::path m_path; // the full path (used on Windows)
    FolderId m_id;
};
