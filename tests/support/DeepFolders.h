#pragma once

// A chain of folders nested deeper than the platform's path limit, made and
// removed through folder handles (no full path to it can be opened). POSIX.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

class DeepFolders {
public:
    // root/part/part/... (levels deep) with a file of bytes at the bottom.
    DeepFolders(
        const std::filesystem::path &root, std::string part, int levels, std::string fileName, std::string_view bytes)
        : m_root(root)
        , m_part(std::move(part))
        , m_levels(levels)
        , m_fileName(std::move(fileName))
    {
        make(bytes);
    }
    ~DeepFolders() { removeBelow(m_root, m_part, m_levels, m_fileName); }
    DeepFolders(const DeepFolders &) = delete;
    DeepFolders &operator=(const DeepFolders &) = delete;

    // The path of the bottom folder relative to root.
    std::string relativeFolder(const std::string &separator = "/") const
    {
        std::string path = m_part;
        for (int level = 1; level < m_levels; ++level)
            path += separator + m_part;
        return path;
    }

    // Removes such a chain (and the file at its bottom) as far as it exists.
    static void removeBelow(
        const std::filesystem::path &root, const std::string &part, int levels, const std::string &fileName)
    {
        std::vector<int> folders{::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        while (int(folders.size()) <= levels && folders.back() >= 0)
            folders.push_back(::openat(folders.back(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folders.back() >= 0)
            ::unlinkat(folders.back(), fileName.c_str(), 0);
        for (std::size_t i = folders.size() - 1; i > 0; --i) {
            if (folders[i] >= 0)
                ::close(folders[i]);
            if (folders[i - 1] >= 0)
                ::unlinkat(folders[i - 1], part.c_str(), AT_REMOVEDIR);
        }
        if (folders[0] >= 0)
            ::close(folders[0]);
    }

private:
    void make(std::string_view bytes)
    {
        int folder = ::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int level = 0; level < m_levels && folder >= 0; ++level) {
            ::mkdirat(folder, m_part.c_str(), 0755);
            const int next = ::openat(folder, m_part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(folder);
            folder = next;
        }
        ASSERT_GE(folder, 0) << "cannot make the deep folders below " << m_root;
        const int file = ::openat(folder, m_fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::close(folder);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(file);
    }

    std::filesystem::path m_root;
    std::string m_part;
    int m_levels;
    std::string m_fileName;
};
