#pragma once

#include "CodePage.h"
#include "CopyQueue.h"
#include "SourceIndex.h"
#include "clltr.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Finds textures in the source folder and has them copied into the target
// folder: a ".dds" image as it is; a ".seq" sequence, then every frame it
// names; a name found neither way counts as present when the list of
// original textures holds it. Each distinct name is resolved once per job,
// each file copied once; sequences are followed with a work list, so a chain
// of any length is fine.
class TextureResolver {
public:
    TextureResolver(const clltr &job, const SourceIndex &source, const CodePage &codePage, CopyQueue &copies);

    // True when the texture was found (to be copied, there already, or original).
    bool resolve(const std::u16string &name);
    // Sequence files that could not be read for their frames, one per file.
    std::vector<FileProblem> unreadableSequences() const;

private:
    bool resolveName(const std::u16string &name);
    void copy(const std::filesystem::path &relative);
    void resolvePendingSequences();
    void resolveFrame(const std::u16string &line, const std::u16string &sequenceFolder);

    const SourceIndex &m_source;
    std::filesystem::path m_sourceDir;
    std::filesystem::path m_targetDir;
    std::unordered_set<std::u16string> m_originals;
    const CodePage &m_codePage;
    CopyQueue &m_copies;
    std::unordered_map<std::u16string, bool> m_resolved;
    std::set<std::filesystem::path> m_copied;             // relative paths queued for copying
    std::vector<std::filesystem::path> m_pendingSequences; // copied, frames not yet resolved
    std::map<std::filesystem::path, FileProblem> m_unreadableSequences;
};

// Resolves job.CurrentTexture; see TextureResolver::resolve.
bool ResolveTexture(clltr &job, TextureResolver &resolver);
