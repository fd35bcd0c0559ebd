#include "JobEnd.h"

namespace {

std::string joinedLines(const std::vector<std::string> &lines)
{
    std::string joined;
    for (const std::string &line : lines)
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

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
    if (result.error) {
        lines.insert(lines.begin(), wording.error(result.error));
        return JobMessage{MessageKind::Error, joinedLines(lines)};
    }
    if (!lines.empty())
        return JobMessage{MessageKind::Warning, joinedLines(lines)};
    return std::nullopt;
}

} // namespace

JobEnd jobEnd(const JobResult &result, Action action, const std::filesystem::path &workFolder, const Wording &wording)
{
    JobEnd end{statusText(result, action, wording), {}, endMessage(result, wording)};
    if (result.ok())
        end.written = action == Action::ListTextures ? result.outputFile : workFolder / "textures";
    return end;
}
