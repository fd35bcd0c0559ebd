#include "TextureResolver.h"

#include "NameText.h"
#include "SequenceFile.h"
#include "TextFile.h"
#include "TextureNames.h"

namespace {
constexpr std::u16string_view kImage = u".dds";
constexpr std::u16string_view kSequence = u".seq";
} // namespace

TextureResolver::TextureResolver(const clltr &job, const SourceIndex &source, const CodePage &codePage, CopyQueue &copies)
    : m_source(source)
    , m_sourceDir(job.SourceTexturesDir)
    , m_targetDir(job.TargetTexturesDir)
    , m_originals(job.OrigTextures.begin(), job.OrigTextures.end())
    , m_codePage(codePage)
    , m_copies(copies)
{
}

bool TextureResolver::resolve(const std::u16string &name)
{
    const bool found = resolveName(name);
    resolvePendingSequences();
    return found;
}

// Resolves one name without following sequences: those wait in the work list.
bool TextureResolver::resolveName(const std::u16string &name)
{
    if (const auto known = m_resolved.find(name); known != m_resolved.end())
        return known->second;
    bool found = false;
    // A name that could reach outside the folders never touches the disk.
    if (const std::optional<std::u16string> relative = textureRelativePath(name)) {
        if (const auto image = m_source.find(*relative + std::u16string(kImage))) {
            copy(*image);
            found = true;
        } else if (const auto sequence = m_source.find(*relative + std::u16string(kSequence))) {
            if (!m_copied.contains(*sequence))
                m_pendingSequences.push_back(*sequence);
            copy(*sequence);
            found = true;
        } else {
            found = m_originals.contains(name);
        }
    }
    m_resolved.emplace(name, found);
    return found;
}

void TextureResolver::copy(const std::filesystem::path &relative)
{
    // Names that differ only in letter case can reach one file: it is copied once.
    if (m_copied.insert(relative).second)
        m_copies.add(m_sourceDir / relative, m_targetDir / relative);
}

void TextureResolver::resolvePendingSequences()
{
    while (!m_pendingSequences.empty()) {
        const std::filesystem::path sequence = std::move(m_pendingSequences.back());
        m_pendingSequences.pop_back();
        // Read from the source: the copy in the target stays byte for byte the source's.
        const TextFile file = readTextFile(m_sourceDir / sequence, m_codePage);
        if (file.error) {
            m_unreadableSequences.emplace(sequence, FileProblem{FileProblem::Kind::FailedCopy, m_sourceDir / sequence,
                                                                file.error.reason});
            continue;
        }
        const std::vector<std::u16string> lines = NormalizeSequenceFile(file.lines);
        const std::u16string folder = textureFolder(relativePathText(sequence, m_codePage, u'/'));
        for (std::size_t i = 1; i < lines.size(); ++i)
            resolveFrame(lines[i], folder);
    }
}

// A frame with a folder of its own is named from the top of the textures
// folder; a bare frame name is resolved beside its sequence first (an image,
// a sequence or an original texture there), then from the top.
void TextureResolver::resolveFrame(const std::u16string &line, const std::u16string &sequenceFolder)
{
    const std::u16string frame = frameTextureName(line);
    if (!namesAFolder(frame) && !sequenceFolder.empty() && resolveName(sequenceFolder + u'\\' + frame))
        return;
    resolveName(frame);
}

std::vector<FileProblem> TextureResolver::unreadableSequences() const
{
    std::vector<FileProblem> problems;
    for (const auto &[sequence, problem] : m_unreadableSequences)
        problems.push_back(problem);
    return problems;
}

bool ResolveTexture(clltr &job, TextureResolver &resolver)
{
    return resolver.resolve(job.CurrentTexture);
}
