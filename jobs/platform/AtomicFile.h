#pragma once

#include "SystemError.h"

#include <filesystem>
#include <string_view>

// A file written whole or not at all: the bytes go to a temporary file beside
// the target, which replaces the target only on commit(). Dropped without a
// commit, it leaves the target as it was.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    [[nodiscard]] bool open(SystemError &error);
    // Writes all of bytes; a short write is an error.
    [[nodiscard]] bool write(std::string_view bytes, SystemError &error);
    [[nodiscard]] bool commit(SystemError &error);

    const std::filesystem::path &target() const { return m_target; }

private:
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::intptr_t m_handle = -1;
};
