#pragma once

#include "CodePage.h"
#include "CopySink.h"
#include "JobForm.h"
#include "Resolution.h"
#include "SourceIndex.h"
#include "clltr.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Finds textures in the source folder and sends the files they need to a
// sink (to be copied into the target folder, say): a ".dds" image as it is; a ".seq" sequence, then every frame it
// names; a name found neither way counts as present when the list of
// original textures holds it. Each distinct name is resolved once per job,
// each file copied once; sequences are followed with a work list, so a chain
// of any length is fine.
class TextureResolver {
public:
    TextureResolver(const clltr &job, const SourceIndex &source, const CodePage &codePage, CopySink &files);

    // True when the texture was found (to be copied, there already, or original).
    bool resolve(const std::u16string &name);
    // The same, and its bump-map variants ("_bump", "_bump#") too when asked;
    // their absence is nobody's concern.
    bool resolveWithBumpMaps(const std::u16string &name, BumpMaps bump);
    // How a name given to resolve() before came out.
    const Resolution &resolution(const std::u16string &name) const { return m_resolved.at(name); }
    // The frame names of a sequence reached (empty when it could not be read).
    const std::vector<std::u16string> &frames(const std::filesystem::path &sequence) const;
    // Every file reached so far, below the textures folder.
    const std::set<std::filesystem::path> &reached() const { return m_reached; }
    // Sequence files that could not be read for their frames, one per file.
    std::vector<FileProblem> unreadableSequences() const;

private:
    const Resolution &resolveName(const std::u16string &name);
    Resolution findName(const std::u16string &name);
    void reach(const std::filesystem::path &relative);
    void resolvePendingSequences();
    // Resolves a frame of a sequence; returns the name it resolved as.
    std::u16string resolveFrame(const std::u16string &line, const std::u16string &sequenceFolder);

    const SourceIndex &m_source;
    std::filesystem::path m_sourceDir;
    std::unordered_set<std::u16string> m_originals;
    const CodePage &m_codePage;
    CopySink &m_files;
    std::unordered_map<std::u16string, Resolution> m_resolved;
    std::map<std::filesystem::path, std::vector<std::u16string>> m_frames;
    std::set<std::filesystem::path> m_reached; // relative paths sent to m_files
    std::vector<std::filesystem::path> m_pendingSequences; // copied, frames not yet resolved
    std::map<std::filesystem::path, FileProblem> m_unreadableSequences;
};

// Resolves job.CurrentTexture with its bump-map variants when asked; see
// TextureResolver::resolveWithBumpMaps.
bool ResolveTexture(clltr &job, TextureResolver &resolver, BumpMaps bump);
