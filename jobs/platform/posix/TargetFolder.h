#pragma once

#include "platform/FileCopy.h"

#include <optional>
#include <utility>

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor();

    int get() const { return m_fd; }
    // Hands the descriptor over: closing it is the caller's.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

enum class MissingFolders { Leave, Make };

// The deepest folder of a target's way that is there, with its path.
struct DeepestFolder {
    Descriptor folder;
    std::filesystem::path path;
};

// Opens target's way folder by folder below target.root, no link followed,
// as far as the folders are there. Nullopt (failure set, on the target's
// side) when root is missing (failure.error.code ENOENT), or something on the
// way is no folder or cannot be opened. A failure names target's own path.
[[nodiscard]] std::optional<DeepestFolder> deepestTargetFolder(const TargetPlace &target, CopyFailure &failure);

// The folder that holds target's file, opened folder by folder below
// target.root with no link followed, so that nothing can lead a write out
// of root. With MissingFolders::Make the folders missing on the way are
// made (root too). Nullopt with failure set (on the target's side) when
// that cannot be done; with MissingFolders::Leave, failure.error.code is
// ENOENT when a folder on the way is missing.
[[nodiscard]] std::optional<Descriptor> openTargetFolder(
    const TargetPlace &target, MissingFolders missing, CopyFailure &failure);
