/*
 * Turns a job's result into the message for the user: an error comes first with the problems under
 * it, and problems alone make a warning.
 */
#include "JobReport.h"

#include "Messages.h"
#include "WideText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr std::size_t kMaxListedProblems = 20;

// One line a problem, the first ones only when there are many.
std::vector<std::string> problemLines(const std::vector<FileProblem> &problems)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i)
        lines.push_back(describe(problems[i]));
    // 25 problems give 20 lines and a last one counting 5 more; exactly 20 give no such line.
    if (problems.size() > kMaxListedProblems)
        lines.push_back(fmt::format("… and {} more", problems.size() - kMaxListedProblems));
    return lines;
}

std::wstring joinedLines(const std::vector<std::string> &lines)
{
    return wideText(fmt::format("{}", fmt::join(lines, "\n")));
}

} // namespace

std::optional<JobReport> jobEndReport(const JobResult &result)
{
    // Tested first, so a stopped job stays silent even with an error or problems in its result.
    if (result.stopped)
        return std::nullopt;
    std::vector<std::string> lines = problemLines(result.problems);
    if (result.error) {
        lines.insert(lines.begin(), describe(result.error));
        return JobReport{MessageKind::Error, joinedLines(lines)};
    }
    if (!lines.empty())
        return JobReport{MessageKind::Warning, joinedLines(lines)};
    return std::nullopt;
}
