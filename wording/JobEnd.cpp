/*
 * Turns a job's result into what a window shows at its end: status line, written path and optional
 * message. Both statusText and endMessage test stopped before error, so a result with both set
 * counts as stopped and brings no message. The wording itself comes from Wording; the choices are
 * made here.
 */
#include "JobEnd.h"

#include <fmt/ranges.h>

namespace {

std::string statusText(const JobResult &result, Action action, const Wording &wording)
{
    if (result.stopped)
        return wording.stopped();
    if (result.error)
        return wording.failed();
    return action == Action::ListTextures ? wording.listDone(result) : wording.copyDone(result);
}

// A stopped job says nothing more; a failed one says why, with the files it
// passed over before it failed.
std::optional<JobMessage> endMessage(const JobResult &result, const Wording &wording)
{
    if (result.stopped)
        return std::nullopt;
    std::vector<std::string> lines = wording.problems(result.problems);
    // The error goes in front of the passed-over files, so the box opens with the cause of the
    // failure.
    if (result.error)
        lines.insert(lines.begin(), wording.error(result.error));
    if (lines.empty())
        return std::nullopt;
    return JobMessage{
        result.error ? MessageKind::Error : MessageKind::Warning, fmt::format("{}", fmt::join(lines, "\n"))};
}

} // namespace

JobEnd jobEnd(const JobResult &result, Action action, const std::filesystem::path &workFolder, const Wording &wording)
{
    JobEnd end{statusText(result, action, wording), {}, endMessage(result, wording)};
    if (result.ok())
        end.written = action == Action::ListTextures ? result.outputFile : workFolder / "textures";
    return end;
}
