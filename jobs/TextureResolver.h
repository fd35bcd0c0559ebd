#pragma once

#include "CodePage.h"
#include "CopyQueue.h"
#include "SourceIndex.h"
#include "clltr.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Finds textures in the source folder and copies them into the target folder:
// a ".dds" image as it is; a ".seq" sequence, then every frame it names; a
// name found neither way counts as present when the list of original textures
// holds it. Each distinct name is resolved once per job.
class TextureResolver {
public:
    TextureResolver(const clltr &job, const SourceIndex &source);

    // True when the texture was found (to be copied, there already, or original).
    bool resolve(const QString &name);
    // Waits for the copies to end and tells how they went.
    CopyTally finish();

private:
    bool resolveOnce(const QString &name);
    void copy(const QString &relativePath);
    void resolveFrames(const QString &sequencePath);
    void resolveFrame(const QString &line, const QString &sequenceFolder);

    const SourceIndex &m_source;
    QString m_sourceDir;
    QString m_targetDir;
    QSet<QString> m_originals;
    CodePage m_codePage;
    QHash<QString, bool> m_resolved;
    QSet<QString> m_sequencesInProgress; // a sequence naming itself must not loop
    QStringList m_unreadableSequences;
    CopyQueue m_copies;
};

// Resolves job.CurrentTexture; see TextureResolver::resolve.
bool ResolveTexture(clltr &job, TextureResolver &resolver);
