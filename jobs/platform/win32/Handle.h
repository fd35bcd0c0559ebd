#pragma once

#include "Win32.h"

#include <utility>

// Owns a file handle and closes it when dropped.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle)
        : m_handle(handle)
    {
    }
    UniqueHandle(UniqueHandle &&other) noexcept
        : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE))
    {
    }
    UniqueHandle &operator=(UniqueHandle &&other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~UniqueHandle()
    {
        if (valid())
            ::CloseHandle(m_handle);
    }

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    // Hands the handle over to the caller.
    HANDLE release() { return std::exchange(m_handle, INVALID_HANDLE_VALUE); }
    // False when the system reports an error closing it (a write it could not finish).
    [[nodiscard]] bool close() { return !valid() || ::CloseHandle(release()); }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};
