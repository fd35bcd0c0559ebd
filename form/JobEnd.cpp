/*
 * Turns an ended job's report into what a window shows, with Wording supplying the phrases and the
 * code here choosing and ordering them. jobEnd puts together the status line, the path written and
 * the message, each decided on its own from the report.
 */
#include "JobEnd.h"

#include "ListTextures.h"

#include <fmt/ranges.h>

namespace {

std::string statusText(const clltr &job, const JobReport &report, const Wording &wording)
{
    switch (report.ending) {
    case JobEnding::Stopped:
        return wording.stopped(report);
    case JobEnding::Failed:
        return wording.failed();
    case JobEnding::Finished:
        break;
    }
    // Any job kind but the list is worded as having written textures.
    const auto written = job.Kind == &kListJob ? Wording::Written::List : Wording::Written::Textures;
    return wording.done(job.Kind->counts(wording, report), written);
}

// A stopped job says nothing more; a failed one says why, with the files it
// passed over before it failed.
std::optional<JobMessage> endMessage(const clltr &job, const JobReport &result, const Wording &wording)
{
    if (result.ending == JobEnding::Stopped)
        return std::nullopt;
    std::vector<std::string> lines = wording.problems(result.problems);
    for (const Caution &caution : result.cautions)
        lines.push_back(wording.caution(caution));
    const std::vector<std::string> frames = wording.missingFrames(result.missingFrames);
    lines.insert(lines.end(), frames.begin(), frames.end());
    const std::vector<std::string> differing = wording.differingFiles(job.Work.textures(), result.differing);
    lines.insert(lines.end(), differing.begin(), differing.end());
    // Put in front of the lines gathered above, so that the reason for the failure is read first.
    if (result.error)
        lines.insert(lines.begin(), wording.error(result.error));
    // With nothing gathered there is no box at all, not an empty one.
    if (lines.empty())
        return std::nullopt;
    // An error sets the kind even when the other lines are only warnings.
    return JobMessage{
        result.error ? MessageKind::Error : MessageKind::Warning, fmt::format("{}", fmt::join(lines, "\n"))};
}

} // namespace

JobEnd jobEnd(const clltr &job, const JobReport &report, const Wording &wording)
{
    JobEnd end{statusText(job, report, wording), {}, endMessage(job, report, wording)};
    if (report.finished())
        end.written = job.Kind == &kListJob ? job.Work.listFile() : job.Work.textures();
    return end;
}
