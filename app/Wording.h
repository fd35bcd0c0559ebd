#pragma once

#include "JobResult.h"

#include <QString>
#include <QStringList>

// The window's own words (translated to Russian through Qt Linguist): its
// errors, warnings and status line.
namespace Wording {

QString error(const JobError &error);
QString problem(const FileProblem &problem);
// The problems of a finished job, grouped by kind under a heading each; at
// most a screenful listed of each kind.
QStringList problems(const std::vector<FileProblem> &problems);

QString searching();
QString reading(int position, int count);
// What the job did, in the command line's units.
QString listDone(const JobResult &result);
QString copyDone(const JobResult &result);
QString stopped();
QString failed();
QString cannotOpen(const QString &name);

} // namespace Wording
