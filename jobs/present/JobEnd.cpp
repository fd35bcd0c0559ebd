#include "present/JobEnd.h"

#include <fmt/ranges.h>

namespace {

// How a job's problems and warnings are told: in a window's message, listed
// under a heading for each kind, at most a screenful of each; on the command
// line, one line each, every one of them, each saying all it means.
enum class Telling { Listed, OneALine };

void append(std::vector<std::string> &lines, const std::vector<std::string> &more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

std::vector<std::string> problemLines(const JobReport &report, const Wording &wording, Telling telling)
{
    if (telling == Telling::Listed)
        return wording.problems(report.problems);
    std::vector<std::string> lines;
    for (const Problem &problem : report.problems)
        lines.push_back(wording.problem(problem));
    return lines;
}

// What a job warns of besides its problems, one line each: its cautions,
// then its kind's own warnings.
std::vector<std::string> warningLines(const clltr &job, const JobReport &report, const Wording &wording)
{
    std::vector<std::string> lines;
    for (const Caution &caution : report.cautions)
        lines.push_back(wording.caution(caution));
    if (job.Kind->eachWarning)
        append(lines, job.Kind->eachWarning(wording, job, report));
    return lines;
}

std::string statusText(const clltr &job, const JobReport &report, const Wording &wording)
{
    switch (report.ending) {
    case JobEnding::Stopped:
        return wording.stopped(report, job.Kind->input);
    case JobEnding::Failed:
        return wording.failed();
    case JobEnding::Finished:
        break;
    }
    return wording.done(job.Kind->counts(wording, report), job.Kind->output);
}

// Only a failed job has a message: why, with the files it passed over before it failed.
std::optional<JobMessage> endMessage(const JobReport &report, const Wording &wording)
{
    if (!report.error)
        return std::nullopt;
    std::vector<std::string> lines{wording.error(report.error)};
    append(lines, problemLines(report, wording, Telling::Listed));
    return JobMessage{MessageKind::Error, fmt::format("{}", fmt::join(lines, "\n"))};
}

// What a finished job warns of, under its window's status, a line each: the
// rows of its results tell the rest.
std::vector<std::string> statusWarnings(
    const clltr &job, const JobReport &report, const Wording &wording, const std::string &updateBox)
{
    if (!report.finished())
        return {};
    std::vector<std::string> lines;
    if (!report.problems.empty())
        lines.push_back(wording.passedOver(report.problems.size()));
    for (const Caution &caution : report.cautions)
        lines.push_back(wording.caution(caution));
    if (job.Kind->countedWarnings)
        append(lines, job.Kind->countedWarnings(wording, report, updateBox));
    return lines;
}

} // namespace

std::filesystem::path outputOf(const clltr &job)
{
    return job.Kind->outputPlace ? job.Kind->outputPlace(job) : std::filesystem::path();
}

JobEnd jobEnd(const clltr &job, const JobReport &report, const Wording &wording, const std::string &updateBox)
{
    JobEnd end{statusText(job, report, wording), {}, statusWarnings(job, report, wording, updateBox),
        endMessage(report, wording)};
    if (report.finished())
        end.written = outputOf(job);
    return end;
}

std::vector<EndLine> endLines(const clltr &job, const JobReport &report, const Wording &wording)
{
    std::vector<EndLine> lines;
    const auto add = [&lines](EndLine::Is is, const std::vector<std::string> &texts) {
        for (const std::string &text : texts)
            lines.push_back({is, text});
    };
    add(EndLine::Is::Error, problemLines(report, wording, Telling::OneALine));
    if (report.error) {
        add(EndLine::Is::Error, {wording.error(report.error)});
        return lines;
    }
    if (report.ending == JobEnding::Stopped) {
        add(EndLine::Is::Error, {wording.stopped(report, job.Kind->input)});
        return lines;
    }
    add(EndLine::Is::Warning, warningLines(job, report, wording));
    if (job.Kind->input == JobInput::Models && report.modelCount + report.unreadableModels == 0)
        add(EndLine::Is::Warning, {wording.noModels(job.ModelsDir)});
    return lines;
}
