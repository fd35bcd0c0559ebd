#pragma once

#include "text/CodePage.h"
#include "report/Problems.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

// True for a texture file: a ".dds" image or a ".seq" sequence, in any letter case.
bool isTextureFile(const std::filesystem::path &path);
// True for a texture descriptor: a ".thm" file, in any letter case.
bool isDescriptorFile(const std::filesystem::path &path);

// Every file below a textures folder, found by its relative path in any
// letter case: texture names come from Windows data, where "Act\Foo" and
// "act\foo.dds" are the same file. Built once per job.
class SourceIndex {
public:
    // Folders that cannot be listed go to problem. Check stopped() after.
    SourceIndex(const std::filesystem::path &root, const CodePage &codePage, std::stop_token stop,
        const std::function<void(Problem)> &problem);

    bool stopped() const { return m_stopped; }
    // The file's own relative path on disk for a relative path ("/" separated
    // text) in any letter case; the exact spelling wins over others that
    // differ only in case. nullopt when there is no such file.
    std::optional<std::filesystem::path> find(std::u16string_view relativePath) const;

    // Every file's relative path on disk, in no order.
    void forEachFile(const std::function<void(const std::filesystem::path &)> &use) const;

private:
    struct Spelling {
        std::u16string text; // "/" separated
        std::filesystem::path onDisk; // relative, native
    };
    std::unordered_map<std::u16string, std::vector<Spelling>> m_byKey; // NTFS key -> spellings
    bool m_stopped = false;
};
