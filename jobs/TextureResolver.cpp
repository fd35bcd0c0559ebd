#include "TextureResolver.h"

#include "Paths.h"
#include "SequenceFile.h"
#include "TextFileReader.h"
#include "TextureNames.h"

namespace {
const QString kImage = QStringLiteral(".dds");
const QString kSequence = QStringLiteral(".seq");
}

TextureResolver::TextureResolver(const clltr &job, const SourceIndex &source)
    : m_source(source)
    , m_sourceDir(job.SourceTexturesDir)
    , m_targetDir(job.TargetTexturesDir)
    , m_originals(job.OrigTextures.cbegin(), job.OrigTextures.cend())
    , m_codePage(job.CodePage)
{
}

bool TextureResolver::resolve(const QString &name)
{
    if (const auto known = m_resolved.constFind(name); known != m_resolved.cend())
        return *known;
    const bool found = resolveOnce(name);
    m_resolved.insert(name, found);
    return found;
}

bool TextureResolver::resolveOnce(const QString &name)
{
    // A name that could reach outside the folders never touches the disk.
    const std::optional<QString> relative = textureRelativePath(name);
    if (!relative)
        return false;
    if (const QString image = m_source.find(*relative + kImage); !image.isEmpty()) {
        copy(image);
        return true;
    }
    if (const QString sequence = m_source.find(*relative + kSequence); !sequence.isEmpty()) {
        if (!m_sequencesInProgress.contains(sequence)) {
            m_sequencesInProgress.insert(sequence);
            copy(sequence);
            resolveFrames(sequence);
            m_sequencesInProgress.remove(sequence);
        }
        return true;
    }
    return m_originals.contains(name);
}

void TextureResolver::copy(const QString &relativePath)
{
    m_copies.add(joinPath(m_sourceDir, relativePath), joinPath(m_targetDir, relativePath));
}

CopyTally TextureResolver::finish()
{
    CopyTally tally = m_copies.finish();
    tally.failures += m_unreadableSequences;
    return tally;
}

void TextureResolver::resolveFrames(const QString &sequencePath)
{
    // Read from the source: the copy in the target stays byte for byte the source's.
    const TextFile sequence = readTextFile(joinPath(m_sourceDir, sequencePath), m_codePage);
    if (!sequence.error.isEmpty()) {
        m_unreadableSequences.append(sequence.error);
        return;
    }
    const QStringList lines = NormalizeSequenceFile(sequence.lines);
    const QString folder = textureFolder(sequencePath);
    for (qsizetype i = 1; i < lines.size(); ++i)
        resolveFrame(lines[i], folder);
}

// A frame with a folder of its own is named from the top of the textures
// folder; a bare frame name is looked for beside its sequence first.
void TextureResolver::resolveFrame(const QString &line, const QString &sequenceFolder)
{
    const QString frame = frameTextureName(line);
    if (!namesAFolder(frame) && !sequenceFolder.isEmpty()) {
        const QString besideSequence = sequenceFolder + QLatin1Char('\\') + frame;
        const std::optional<QString> relative = textureRelativePath(besideSequence);
        if (relative && (m_source.contains(*relative + kImage) || m_source.contains(*relative + kSequence))) {
            resolve(besideSequence);
            return;
        }
    }
    resolve(frame);
}

bool ResolveTexture(clltr &job, TextureResolver &resolver)
{
    return resolver.resolve(job.CurrentTexture);
}
