#pragma once

#include "clltr.h"
#include "copy/SourceIndex.h"
#include "report/CopyPart.h"
#include "report/Problems.h"
#include "text/CodePage.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// A texture a descriptor names: the part it plays and its name.
struct NamedMap {
    MapRole role;
    std::u16string name;
};

// The descriptors (NAME.thm) beside the texture files a job reaches, and
// the textures they name: the detail texture and the extra normal map, and
// when bump maps are asked for the bump map and its "#" variant. Each
// descriptor is read once, from the source folder.
class DescriptorLinks {
public:
    DescriptorLinks(
        const SourceIndex &source, std::filesystem::path sourceDir, const CodePage &codePage, BumpMaps bump);

    // The descriptor beside the texture file found for the name whose path
    // is relative ("/" separated, no extension), found as the image is;
    // nullopt when there is none. A descriptor met for the first time waits to be read.
    std::optional<std::filesystem::path> find(std::u16string_view relative, const std::filesystem::path &file);
    // Reads the descriptors waiting, handing each map they name to resolve
    // (true when it was found), until none waits; false when none did.
    bool readWaiting(const std::function<bool(const std::u16string &)> &resolve);

    // The descriptor of a texture file reached; nullptr when it has none.
    const std::filesystem::path *descriptorOf(const std::filesystem::path &file) const;
    // The maps a descriptor read names (none when it could not be read).
    const std::vector<NamedMap> &maps(const std::filesystem::path &descriptor) const;
    // The maps found nowhere since the last call, each with its descriptor.
    std::vector<std::pair<std::filesystem::path, std::u16string>> takeMissingMaps();
    int missingMapNameCount() const { return int(m_missingMapNames.size()); }
    // Descriptors that could not be read at all, one per file, by path.
    std::vector<Problem> unreadable() const;

private:
    std::vector<NamedMap> namedMaps(const std::filesystem::path &descriptor);

    const SourceIndex &m_source;
    const std::filesystem::path m_sourceDir;
    const CodePage &m_codePage;
    const BumpMaps m_bump;
    std::map<std::filesystem::path, std::filesystem::path> m_descriptorOf; // texture file -> its descriptor
    std::map<std::filesystem::path, std::vector<NamedMap>> m_maps; // descriptor -> the maps it names
    std::vector<std::filesystem::path> m_waiting; // found, not yet read
    std::map<std::filesystem::path, Problem> m_unreadable;
    std::vector<std::pair<std::filesystem::path, std::u16string>> m_newMissingMaps; // not yet taken
    std::unordered_set<std::u16string> m_missingMapNames;
};
