/*
 * Replaces a target file whole: the bytes go to a temporary file beside it, which commit flushes,
 * closes and then moves over the target. open has to succeed before write or commit. Until that
 * move the target is not touched, and a failed commit, or destruction without one, deletes the
 * temporary file.
 */
#include "platform/AtomicFile.h"

#include "Handle.h"
#include "LongPath.h"
#include "TemporaryFile.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::intptr_t kNoHandle = -1;

// The bytes reach the disk before the name does, as QSaveFile made sure.
[[nodiscard]] bool finishWriting(UniqueHandle file, SystemError &error)
{
    // The close is checked too, so that a file whose close failed never replaces the target.
    if (::FlushFileBuffers(file.get()) && file.close())
        return true;
    error = SystemError::last();
    return false;
}

[[nodiscard]] bool replaceTarget(
    const std::filesystem::path &temporary, const std::filesystem::path &target, SystemError &error)
{
    if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = SystemError::last();
    return false;
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target)
    : m_target(std::move(target))
{
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(SystemError &error)
{
    std::optional<TemporaryFile> temporary = createTemporaryBeside(longPath(m_target), error);
    if (!temporary)
        return false;
    m_temporary = std::move(temporary->path);
    m_handle = asInteger(temporary->handle.release());
    return true;
}

bool AtomicFile::write(std::string_view bytes, SystemError &error)
{
    return writeAll(asHandle(m_handle), bytes, error);
}

bool AtomicFile::commit(SystemError &error)
{
    if (m_handle == kNoHandle) {
        error = SystemError::because("the file was not opened");
        return false;
    }
    // The handle leaves m_handle before it is used, so the discard after a failure cannot close it
    // a second time.
    if (!finishWriting(UniqueHandle(asHandle(std::exchange(m_handle, kNoHandle))), error)
        || !replaceTarget(m_temporary, longPath(m_target), error)) {
        discard();
        return false;
    }
    // With the path empty, the destructor's discard finds nothing to delete.
    m_temporary.clear();
    return true;
}

void AtomicFile::discard()
{
    // Closed before it is deleted (an open file cannot be); what it held is given up anyway.
    (void)UniqueHandle(asHandle(std::exchange(m_handle, kNoHandle))).close();
    if (!m_temporary.empty())
        ::DeleteFileW(m_temporary.c_str());
    m_temporary.clear();
}
