#pragma once

#include "SystemError.h"

#include <filesystem>
#include <optional>

enum class LockOutcome { Taken, HeldByAnotherJob, Failed };

// Keeps other Kelvarn jobs out of a work folder while one job writes there,
// whichever user started them; released when dropped, or by the system when
// the program ends, and leaves no file in the folder once released.
class WorkFolderLock {
public:
    [[nodiscard]] static LockOutcome take(
        const std::filesystem::path &folder, std::optional<WorkFolderLock> &lock, SystemError &error);

    WorkFolderLock(WorkFolderLock &&other) noexcept;
    WorkFolderLock &operator=(WorkFolderLock &&) = delete;
    ~WorkFolderLock();

private:
    explicit WorkFolderLock(std::intptr_t handle)
        : m_handle(handle)
    {
    }
    std::intptr_t m_handle;
};
