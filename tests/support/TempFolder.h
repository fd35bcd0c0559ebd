/*
 * Gives a test a folder of its own for as long as the object lives. The constructor creates it
 * under a random name, path() and the / operator give paths in it, and the destructor deletes the
 * whole tree.
 */
#pragma once

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

// A fresh folder below the system's temporary folder, removed with all it
// holds when the test ends (permissions a test took away are given back first).
class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (;;) {
            m_path = std::filesystem::temp_directory_path() / ("kelvarn-test-" + std::to_string(random()));
            // False means the name is already taken, so another is drawn; other failures throw.
            if (std::filesystem::create_directory(m_path))
                return;
        }
    }
    ~TempFolder()
    {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // Rights are added before the iterator steps into the folder, which it could not open
            // otherwise. Symlinks are skipped, as permissions would change their target.
            if (it->is_directory() && !it->is_symlink())
                std::filesystem::permissions(
                    it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
        }
        std::filesystem::remove_all(m_path, error);
        if (error)
            std::cerr << "could not remove " << m_path << ": " << error.message() << '\n';
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path &relative) const { return m_path / relative; }

private:
    std::filesystem::path m_path;
};
