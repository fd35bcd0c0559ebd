#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

// A file or folder name made of raw bytes, as a disk holds it (on POSIX a
// path's bytes are its native form; a name from a Windows archive is in its
// legacy code page there).
inline std::filesystem::path nameFromBytes(const std::string &bytes)
{
    return std::filesystem::path(bytes);
}

// A file or folder name given as UTF-8 text, on every platform.
inline std::filesystem::path utf8Name(const std::string &utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Writes bytes to path, making the folders on the way.
inline void writeFile(const std::filesystem::path &path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(file) << "cannot create " << path;
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    ASSERT_TRUE(file) << "cannot write " << path;
}

// relative is "/" separated UTF-8 text (or, on POSIX, any bytes).
inline void writeFile(const std::filesystem::path &root, const std::string &relative, std::string_view bytes)
{
    writeFile(root / utf8Name(relative), bytes);
}

// The bytes of a file, or "<missing>" when it cannot be read.
inline std::string readFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    // In one read, not byte by byte: the sanitized build compares hundreds of megabytes.
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// A file of size bytes that takes no room on disk (its bytes are zero).
inline void writeSparseFile(const std::filesystem::path &path, std::uintmax_t size)
{
    writeFile(path, "");
    std::filesystem::resize_file(path, size);
}

// Every file below root (hidden ones too, links not followed) by relative
// path ("/" separated), with its bytes; "<special>" for what is not a regular file.
inline std::map<std::string, std::string> filesBelow(const std::filesystem::path &root)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory() && !it->is_symlink())
            continue;
        const std::string relative = it->path().lexically_relative(root).generic_string();
        files[relative] = it->is_regular_file() && !it->is_symlink() ? readFile(it->path()) : "<special>";
    }
    return files;
}
