// Shows that resolving names costs the same per name however long the list
// of original textures is: N names against an N-line OrigTextur list, for
// N = 50,000, 100,000 and 200,000 (half of the names listed, half missing).
#include "SourceIndex.h"
#include "TextureResolver.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main()
{
    QTemporaryDir source;
    const SourceIndex index(source.path());
    for (const int count : {50000, 100000, 200000}) {
        clltr job;
        job.SourceTexturesDir = source.path();
        job.TargetTexturesDir = source.filePath("target");
        job.CodePage = QStringLiteral("windows-1251");
        for (int i = 0; i < count; ++i)
            job.OrigTextures.append(QStringLiteral("act\\orig_%1").arg(i));
        QElapsedTimer timer;
        timer.start();
        TextureResolver resolver(job, index);
        int found = 0;
        for (int i = 0; i < count; ++i)
            found += resolver.resolve(QStringLiteral("act\\%1_%2").arg(i % 2 ? "orig" : "gone").arg(i)) ? 1 : 0;
        resolver.finish();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        std::printf("%7d names, %7d-line list: %7.1f ms, %.2f us a name (%d found)\n", count, count, ms,
                    ms * 1000 / count, found);
    }
    return 0;
}
