#pragma once

#include "clltr.h"
#include "copy/DescriptorLinks.h"
#include "copy/SourceIndex.h"
#include "report/JobReport.h"
#include "report/TextureState.h"
#include "text/CodePage.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// How a texture name resolved: to a file below the textures folder (an
// image, or a sequence of frames), whose state is what becomes of that file;
// or to no file, in the state that settles it (original, missing).
struct Resolution {
    enum class File { Image, Sequence, None };
    File found = File::None;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
    TextureState state = TextureState::Missing; // File::None: the name's own

    // Whether the name stands for a texture: a file, or an original.
    bool resolved() const { return found != File::None || state == TextureState::Original; }
};

// Finds textures in the source folder and hands each file they need to
// reach (its path below the textures folder, once per file: to be copied,
// planned or only noted): a ".dds" image as it is; a ".seq" sequence, then
// every frame it names; a name found neither way counts as present when the
// list of original textures holds it. Each distinct name is resolved once
// per job; sequences are followed with a work list, so a chain of any length
// is fine.
class TextureResolver {
public:
    using Reach = std::function<void(const std::filesystem::path &relative)>;

    TextureResolver(const SourceIndex &source, std::filesystem::path sourceDir,
        const std::vector<std::u16string> &originals, const CodePage &codePage, Reach reach);

    // From now on every texture file found takes its descriptor (NAME.thm)
    // along, and the maps the descriptors name (with bump, the bump maps too).
    void followDescriptors(BumpMaps bump);

    // True when the texture was found (to be copied, there already, or original).
    bool resolve(const std::u16string &name);
    // How a name given to resolve() before came out.
    const Resolution &resolution(const std::u16string &name) const { return m_resolved.at(name); }
    // A name given to resolve() before as the resolver keeps it: one object
    // per distinct name, where it stays while the resolver lives.
    const std::u16string &keptName(const std::u16string &name) const { return m_resolved.find(name)->first; }
    // The frames of a sequence reached, as the names they resolved as (none when it could not be read).
    const std::vector<std::u16string> &frames(const std::filesystem::path &sequence) const;
    // Every file reached so far, below the textures folder.
    const std::set<std::filesystem::path> &reached() const { return m_reached; }
    // The frames found nowhere since the last call, each with its sequence (which leaves it out).
    std::vector<std::pair<std::filesystem::path, std::u16string>> takeMissingFrames();
    // How many distinct frame names were found nowhere.
    int missingFrameNameCount() const { return int(m_missingFrameNames.size()); }
    // Sequence files that could not be read for their frames, one per file, by path.
    std::vector<Problem> unreadableSequences() const;
    // The descriptors and their maps, when followed.
    const DescriptorLinks *descriptors() const { return m_descriptors ? &*m_descriptors : nullptr; }
    DescriptorLinks *descriptors() { return m_descriptors ? &*m_descriptors : nullptr; }

private:
    const Resolution &resolveName(const std::u16string &name);
    Resolution findName(const std::u16string &name);
    void reach(const std::filesystem::path &relative);
    void resolvePendingSequences();
    // A texture file found for the name whose path is relative, with its descriptor when they are followed.
    void reachTexture(const std::u16string &relative, const std::filesystem::path &file);
    // Resolves a frame of a sequence; returns the name it resolved as.
    std::u16string resolveFrame(const std::u16string &line, const std::u16string &sequenceFolder);
    void noteMissingFrame(const std::filesystem::path &sequence, const std::u16string &frame);

    const SourceIndex &m_source;
    const std::filesystem::path m_sourceDir;
    const std::unordered_set<std::u16string> m_originals;
    const CodePage &m_codePage;
    const Reach m_reach;
    std::unordered_map<std::u16string, Resolution> m_resolved;
    std::map<std::filesystem::path, std::vector<std::u16string>> m_frames; // frame names as resolved
    std::set<std::filesystem::path> m_reached; // relative paths handed to m_reach
    std::vector<std::filesystem::path> m_pendingSequences; // reached, frames not yet resolved
    std::map<std::filesystem::path, Problem> m_unreadableSequences;
    std::vector<std::pair<std::filesystem::path, std::u16string>> m_newMissingFrames; // not yet taken
    std::unordered_set<std::u16string> m_missingFrameNames;
    std::optional<DescriptorLinks> m_descriptors; // when descriptors are followed
};

// Resolves name and, when bump asks, its bump-map variants ("_bump",
// "_bump#"), whose absence is nobody's concern. True when name itself was
// found.
bool ResolveTexture(TextureResolver &resolver, const std::u16string &name, BumpMaps bump);
