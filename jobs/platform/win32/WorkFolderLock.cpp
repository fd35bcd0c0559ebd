#include "platform/WorkFolderLock.h"

#include "Handle.h"
#include "LongPath.h"

#include <utility>

namespace {

// The file whose first byte is locked while a job writes in the folder. Every
// job opens it to be deleted when closed and shares it so: it goes with the
// last handle, the lock of the job that holds it being the last of them.
constexpr wchar_t kLockFileName[] = L".kelvarn.lock";
constexpr std::intptr_t kNoHandle = -1;

} // namespace

LockOutcome WorkFolderLock::take(
    const std::filesystem::path &folder, std::optional<WorkFolderLock> &lock, SystemError &error)
{
    UniqueHandle file(::CreateFileW(longPath(folder / kLockFileName).c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file.valid()) {
        error = SystemError::last();
        return LockOutcome::Failed;
    }
    // The system drops the lock when the handle closes, the program's end included.
    OVERLAPPED start = {};
    if (!::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
        error = SystemError::last();
        return error.code == ERROR_LOCK_VIOLATION ? LockOutcome::HeldByAnotherJob : LockOutcome::Failed;
    }
    lock.emplace(WorkFolderLock(asInteger(file.release())));
    return LockOutcome::Taken;
}

WorkFolderLock::WorkFolderLock(WorkFolderLock &&other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle))
{
}

WorkFolderLock::~WorkFolderLock()
{
    const UniqueHandle closing(asHandle(m_handle));
}
