#pragma once

#include "clltr.h"
#include "copy/DescriptorLinks.h"
#include "copy/SourceIndex.h"
#include "report/JobReport.h"
#include "report/TextureState.h"
#include "text/CodePage.h"
#include "text/NameTable.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a texture name resolved: to a file below the textures folder (an
// image, or a sequence of frames), whose state is what becomes of that file;
// or to no file, in the state that settles it (original, missing).
struct Resolution {
    enum class File : std::uint8_t { Image, Sequence, None };
    File found = File::None;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
    TextureState state = TextureState::Missing; // File::None: the name's own

    // Whether the name stands for a texture: a file, or an original.
    bool resolved() const { return standsForTexture(found, state); }
    static bool standsForTexture(File found, TextureState state)
    {
        return found != File::None || state == TextureState::Original;
    }
};

// Finds textures in the source folder and hands each file they need to
// reach (its path below the textures folder, once per file: to be copied,
// planned or only noted): a ".dds" image as it is; a ".seq" sequence, then
// every frame it names; a name found neither way counts as present when the
// list of original textures holds it. Each distinct name is resolved once
// per job, and kept once, by its index; sequences are followed with a work
// list, so a chain of any length is fine.
class TextureResolver {
public:
    using Reach = std::function<void(const std::filesystem::path &relative)>;
    // A name resolved: its number, from 0 in the order first resolved.
    using NameIndex = NameTable::Index;

    TextureResolver(const SourceIndex &source, std::filesystem::path sourceDir,
        const std::vector<std::u16string> &originals, const CodePage &codePage, Reach reach);

    // From now on every texture file found takes its descriptor (NAME.thm)
    // along, and the maps the descriptors name (with bump, the bump maps too).
    void followDescriptors(BumpMaps bump);

    // True when the texture was found (to be copied, there already, or original).
    bool resolve(std::u16string_view name);
    // Resolves the bump-map variants ("_bump", "_bump#") of a name given to
    // resolve() before, once per name. Their absence is nobody's concern:
    // they are handed on when found, but kept as names only when resolved
    // as names of their own, so that a million missing names do not cost
    // three million.
    void resolveBumpMaps(std::u16string_view name);
    // The index of a name given to resolve() before.
    NameIndex indexOf(std::u16string_view name) const { return *m_names.find(name); }
    std::u16string_view name(NameIndex index) const { return m_names[index]; }
    // How a name resolved came out, by its index.
    Resolution resolution(NameIndex index) const;
    // The frames of a sequence reached, as the names they resolved as (none when it could not be read).
    const std::vector<NameIndex> &frames(const std::filesystem::path &sequence) const;
    // Every file reached so far, below the textures folder, with its number.
    const std::map<std::filesystem::path, std::uint32_t> &reached() const { return m_reached; }
    // The frames found nowhere since the last call, each with its sequence (which leaves it out).
    std::vector<std::pair<std::filesystem::path, std::u16string>> takeMissingFrames();
    // How many distinct frame names were found nowhere.
    int missingFrameNameCount() const { return m_missingFrameNames; }
    // Sequence files that could not be read for their frames, one per file, by path.
    std::vector<Problem> unreadableSequences() const;
    // The descriptors and their maps, when followed.
    const DescriptorLinks *descriptors() const { return m_descriptors ? &*m_descriptors : nullptr; }
    DescriptorLinks *descriptors() { return m_descriptors ? &*m_descriptors : nullptr; }

private:
    // What a name resolved to, in a few bytes: its file by number.
    struct Outcome {
        Resolution::File found = Resolution::File::None;
        bool missingFrame = false; // a sequence's frame found nowhere
        bool bumpMapsResolved = false;
        TextureState state = TextureState::Missing;
        std::uint32_t file = 0; // found: its number in m_files
    };

    NameIndex resolveName(std::u16string_view name);
    Outcome findName(std::u16string_view name);
    std::uint32_t reach(const std::filesystem::path &relative);
    bool resolved(NameIndex index) const;
    void resolvePendingSequences();
    // A texture file found for the name whose path is relative, with its descriptor when they are followed.
    std::uint32_t reachTexture(const std::u16string &relative, const std::filesystem::path &file);
    // Resolves a frame of a sequence; returns the name it resolved as.
    NameIndex resolveFrame(const std::u16string &line, const std::u16string &sequenceFolder);
    void noteMissingFrame(const std::filesystem::path &sequence, NameIndex frame);

    const SourceIndex &m_source;
    const std::filesystem::path m_sourceDir;
    const NameTable m_originals;
    const CodePage &m_codePage;
    const Reach m_reach;
    NameTable m_names; // every name resolved
    std::deque<Outcome> m_outcomes; // by name index
    std::map<std::filesystem::path, std::vector<NameIndex>> m_frames; // frame names as resolved
    std::map<std::filesystem::path, std::uint32_t> m_reached; // relative paths handed to m_reach, numbered
    std::vector<const std::filesystem::path *> m_files; // by number: the paths m_reached holds
    std::vector<std::filesystem::path> m_pendingSequences; // reached, frames not yet resolved
    std::map<std::filesystem::path, Problem> m_unreadableSequences;
    std::vector<std::pair<std::filesystem::path, std::u16string>> m_newMissingFrames; // not yet taken
    int m_missingFrameNames = 0; // distinct
    std::optional<DescriptorLinks> m_descriptors; // when descriptors are followed
};

// Resolves name and, when bump asks, its bump-map variants ("_bump",
// "_bump#"), whose absence is nobody's concern. True when name itself was
// found.
bool ResolveTexture(TextureResolver &resolver, std::u16string_view name, BumpMaps bump);
