#include "copy/TextureResolver.h"

#include "text/NameText.h"
#include "copy/SequenceFile.h"
#include "text/TextFile.h"
#include "text/TextureNames.h"

TextureResolver::TextureResolver(const SourceIndex &source, std::filesystem::path sourceDir,
    const std::vector<std::u16string> &originals, const CodePage &codePage, Reach reach)
    : m_source(source)
    , m_sourceDir(std::move(sourceDir))
    , m_originals(originals.begin(), originals.end())
    , m_codePage(codePage)
    , m_reach(std::move(reach))
{
}

void TextureResolver::followDescriptors(BumpMaps bump)
{
    m_descriptors.emplace(m_source, m_sourceDir, m_codePage, bump);
}

bool TextureResolver::resolve(const std::u16string &name)
{
    const bool found = resolveName(name).resolved();
    // A descriptor's maps can be sequences, a sequence's frames have descriptors: on until neither waits.
    do
        resolvePendingSequences();
    while (m_descriptors
        && m_descriptors->readWaiting([this](const std::u16string &map) { return resolveName(map).resolved(); }));
    return found;
}

// Resolves one name without following sequences: those wait in the work list.
const Resolution &TextureResolver::resolveName(const std::u16string &name)
{
    if (const auto known = m_resolved.find(name); known != m_resolved.end())
        return known->second;
    return m_resolved.emplace(name, findName(name)).first->second;
}

Resolution TextureResolver::findName(const std::u16string &name)
{
    // A name that could reach outside the folders never touches the disk.
    const std::optional<std::u16string> relative = textureRelativePath(name);
    if (!relative)
        return {};
    if (const auto image = m_source.find(*relative + std::u16string(kImageExtension))) {
        reachTexture(*relative, *image);
        return {Resolution::File::Image, *image};
    }
    if (const auto sequence = m_source.find(*relative + std::u16string(kSequenceExtension))) {
        if (!m_reached.contains(*sequence))
            m_pendingSequences.push_back(*sequence);
        reachTexture(*relative, *sequence);
        return {Resolution::File::Sequence, *sequence};
    }
    return {Resolution::File::None, {}, m_originals.contains(name) ? TextureState::Original : TextureState::Missing};
}

void TextureResolver::reachTexture(const std::u16string &relative, const std::filesystem::path &file)
{
    reach(file);
    if (!m_descriptors)
        return;
    if (const std::optional<std::filesystem::path> descriptor = m_descriptors->find(relative, file))
        reach(*descriptor);
}

void TextureResolver::reach(const std::filesystem::path &relative)
{
    // Names that differ only in letter case can reach one file: it goes on once.
    if (m_reached.insert(relative).second)
        m_reach(relative);
}

void TextureResolver::resolvePendingSequences()
{
    while (!m_pendingSequences.empty()) {
        const std::filesystem::path sequence = std::move(m_pendingSequences.back());
        m_pendingSequences.pop_back();
        // Read from the source: the copy in the target stays byte for byte the source's.
        const TextFile file = readTextFile(m_sourceDir / sequence, m_codePage);
        if (file.error) {
            m_unreadableSequences.emplace(
                sequence, Problem{Problem::Kind::UnreadableSequence, m_sourceDir / sequence, file.failure()});
            continue;
        }
        const std::vector<std::u16string> lines = NormalizeSequenceFile(file.lines);
        // Its folder as texture names write it ("\" between folders), so that a frame beside it has one name.
        const std::u16string folder = textureFolder(relativePathText(sequence, m_codePage, u'\\'));
        std::vector<std::u16string> &frames = m_frames[sequence];
        for (std::size_t i = 1; i < lines.size(); ++i) {
            frames.push_back(resolveFrame(lines[i], folder));
            if (!m_resolved.at(frames.back()).resolved())
                noteMissingFrame(sequence, frames.back());
        }
    }
}

// A frame with a folder of its own is named from the top of the textures
// folder; a bare frame name is resolved beside its sequence first (an image,
// a sequence or an original texture there), then from the top.
std::u16string TextureResolver::resolveFrame(const std::u16string &line, const std::u16string &sequenceFolder)
{
    const std::u16string frame = frameTextureName(line);
    if (!namesAFolder(frame) && !sequenceFolder.empty()) {
        std::u16string besideSequence = sequenceFolder + u'\\' + frame;
        if (resolveName(besideSequence).resolved())
            return besideSequence;
    }
    resolveName(frame);
    return frame;
}

void TextureResolver::noteMissingFrame(const std::filesystem::path &sequence, const std::u16string &frame)
{
    m_newMissingFrames.emplace_back(sequence, frame);
    m_missingFrameNames.insert(frame);
}

std::vector<std::pair<std::filesystem::path, std::u16string>> TextureResolver::takeMissingFrames()
{
    return std::exchange(m_newMissingFrames, {});
}

const std::vector<std::u16string> &TextureResolver::frames(const std::filesystem::path &sequence) const
{
    static const std::vector<std::u16string> kNone;
    const auto found = m_frames.find(sequence);
    return found != m_frames.end() ? found->second : kNone;
}

std::vector<Problem> TextureResolver::unreadableSequences() const
{
    std::vector<Problem> problems;
    for (const auto &[sequence, problem] : m_unreadableSequences)
        problems.push_back(problem);
    return problems;
}

bool ResolveTexture(TextureResolver &resolver, const std::u16string &name, BumpMaps bump)
{
    const bool found = resolver.resolve(name);
    if (bump == BumpMaps::Include) {
        resolver.resolve(name + u"_bump");
        resolver.resolve(name + u"_bump#");
    }
    return found;
}
