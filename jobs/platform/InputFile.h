#pragma once

#include "SystemError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

// A regular file open for reading. Opening never waits on a special file (a
// FIFO or a device in a file's place is refused) and works on paths longer
// than the platform's own limit.
class InputFile {
public:
    // The file at path, when it is a regular file that can be opened.
    [[nodiscard]] static std::optional<InputFile> open(const std::filesystem::path &path, SystemError &error);

    InputFile(InputFile &&other) noexcept;
    InputFile &operator=(InputFile &&other) noexcept;
    ~InputFile();

    // The size the file had when it was opened.
    std::uint64_t size() const { return m_size; }
    // Reads up to size bytes into buffer: how many were read (0 at the end of
    // the file), or nullopt with error set.
    [[nodiscard]] std::optional<std::size_t> read(char *buffer, std::size_t size, SystemError &error);

    // The platform's handle (a descriptor or a HANDLE), for the file copy.
    std::intptr_t handle() const { return m_handle; }

private:
    InputFile(std::intptr_t handle, std::uint64_t size)
        : m_handle(handle)
        , m_size(size)
    {
    }

    std::intptr_t m_handle;
    std::uint64_t m_size;
};
