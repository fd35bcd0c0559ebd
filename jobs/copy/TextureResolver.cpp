#include "copy/TextureResolver.h"

#include "text/NameText.h"
#include "copy/SequenceFile.h"
#include "text/TextFile.h"
#include "text/TextureNames.h"

namespace {
NameTable tableOf(const std::vector<std::u16string> &names)
{
    NameTable table;
    for (const std::u16string &name : names)
        table.insert(name);
    return table;
}
} // namespace

TextureResolver::TextureResolver(const SourceIndex &source, std::filesystem::path sourceDir,
    const std::vector<std::u16string> &originals, const CodePage &codePage, Reach reach)
    : m_source(source)
    , m_sourceDir(std::move(sourceDir))
    , m_originals(tableOf(originals))
    , m_codePage(codePage)
    , m_reach(std::move(reach))
{
}

void TextureResolver::followDescriptors(BumpMaps bump)
{
    m_descriptors.emplace(m_source, m_sourceDir, m_codePage, bump);
}

bool TextureResolver::resolve(std::u16string_view name)
{
    const bool found = resolved(resolveName(name));
    // A descriptor's maps can be sequences, a sequence's frames have descriptors: on until neither waits.
    do
        resolvePendingSequences();
    while (m_descriptors
        && m_descriptors->readWaiting([this](const std::u16string &map) { return resolved(resolveName(map)); }));
    return found;
}

void TextureResolver::resolveBumpMaps(std::u16string_view name)
{
    Outcome &outcome = m_outcomes[indexOf(name)];
    if (outcome.bumpMapsResolved)
        return;
    outcome.bumpMapsResolved = true;
    for (const char16_t *suffix : {u"_bump", u"_bump#"}) {
        const std::u16string variant = std::u16string(name) + suffix;
        if (!m_names.contains(variant))
            findName(variant); // for the file it reaches, if any
    }
    resolvePendingSequences();
}

Resolution TextureResolver::resolution(NameIndex index) const
{
    const Outcome &outcome = m_outcomes[index];
    if (outcome.found == Resolution::File::None)
        return {outcome.found, {}, outcome.state};
    return {outcome.found, *m_files[outcome.file], outcome.state};
}

bool TextureResolver::resolved(NameIndex index) const
{
    return Resolution::standsForTexture(m_outcomes[index].found, m_outcomes[index].state);
}

// Resolves one name without following sequences: those wait in the work list.
TextureResolver::NameIndex TextureResolver::resolveName(std::u16string_view name)
{
    if (const std::optional<NameIndex> known = m_names.find(name))
        return *known;
    const Outcome outcome = findName(name);
    m_outcomes.push_back(outcome);
    return m_names.insert(name).first;
}

TextureResolver::Outcome TextureResolver::findName(std::u16string_view name)
{
    // A name that could reach outside the folders never touches the disk.
    const std::optional<std::u16string> relative = textureRelativePath(name);
    if (!relative)
        return {};
    if (const auto image = m_source.find(*relative + std::u16string(kImageExtension)))
        return {.found = Resolution::File::Image, .file = reachTexture(*relative, *image)};
    if (const auto sequence = m_source.find(*relative + std::u16string(kSequenceExtension))) {
        if (!m_reached.contains(*sequence))
            m_pendingSequences.push_back(*sequence);
        return {.found = Resolution::File::Sequence, .file = reachTexture(*relative, *sequence)};
    }
    return {.state = m_originals.contains(name) ? TextureState::Original : TextureState::Missing};
}

std::uint32_t TextureResolver::reachTexture(const std::u16string &relative, const std::filesystem::path &file)
{
    const std::uint32_t number = reach(file);
    if (m_descriptors)
        if (const std::optional<std::filesystem::path> descriptor = m_descriptors->find(relative, file))
            reach(*descriptor);
    return number;
}

std::uint32_t TextureResolver::reach(const std::filesystem::path &relative)
{
    // Names that differ only in letter case can reach one file: it goes on once.
    const auto [place, added] = m_reached.emplace(relative, std::uint32_t(m_files.size()));
    if (added) {
        m_files.push_back(&place->first);
        m_reach(relative);
    }
    return place->second;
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
        std::vector<NameIndex> &frames = m_frames[sequence];
        for (std::size_t i = 1; i < lines.size(); ++i) {
            frames.push_back(resolveFrame(lines[i], folder));
            if (!resolved(frames.back()))
                noteMissingFrame(sequence, frames.back());
        }
    }
}

// A frame with a folder of its own is named from the top of the textures
// folder; a bare frame name is resolved beside its sequence first (an image,
// a sequence or an original texture there), then from the top.
TextureResolver::NameIndex TextureResolver::resolveFrame(
    const std::u16string &line, const std::u16string &sequenceFolder)
{
    const std::u16string frame = frameTextureName(line);
    if (!namesAFolder(frame) && !sequenceFolder.empty()) {
        const NameIndex besideSequence = resolveName(sequenceFolder + u'\\' + frame);
        if (resolved(besideSequence))
            return besideSequence;
    }
    return resolveName(frame);
}

void TextureResolver::noteMissingFrame(const std::filesystem::path &sequence, NameIndex frame)
{
    m_newMissingFrames.emplace_back(sequence, std::u16string(m_names[frame]));
    Outcome &outcome = m_outcomes[frame];
    m_missingFrameNames += outcome.missingFrame ? 0 : 1;
    outcome.missingFrame = true;
}

std::vector<std::pair<std::filesystem::path, std::u16string>> TextureResolver::takeMissingFrames()
{
    return std::exchange(m_newMissingFrames, {});
}

const std::vector<TextureResolver::NameIndex> &TextureResolver::frames(const std::filesystem::path &sequence) const
{
    static const std::vector<NameIndex> kNone;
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

bool ResolveTexture(TextureResolver &resolver, std::u16string_view name, BumpMaps bump)
{
    const bool found = resolver.resolve(name);
    if (bump == BumpMaps::Include)
        resolver.resolveBumpMaps(name);
    return found;
}
