/*
 * Brings a sequence file's lines to one canonical list. Lines are trimmed before the empty test
 * and the comparison, so blanks cannot keep a line alive or apart from its equal, and sorted
 * before unique(), which merges only neighbours.
 */
#include "SequenceFile.h"

#include <QCollator>
#include <algorithm>

namespace {

QString trimBlanksAndTabs(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && (line[begin] == u' ' || line[begin] == u'\t'))
        ++begin;
    while (end > begin && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return line.sliced(begin, end - begin);
}

} // namespace

QStringList NormalizeSequenceFile(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        QString trimmed = trimBlanksAndTabs(line);
        if (!trimmed.isEmpty())
            kept.append(std::move(trimmed));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; };
    const auto same = [&collator](const QString &a, const QString &b) { return collator.compare(a, b) == 0; };
    // A stable sort keeps equal lines in file order, so unique() keeps the first.
    std::stable_sort(kept.begin(), kept.end(), before);
    // Equality is the collator's, as in the sort: "b ", "A", "a" and "" come out as "A", "b".
    kept.erase(std::unique(kept.begin(), kept.end(), same), kept.end());
    return kept;
}
