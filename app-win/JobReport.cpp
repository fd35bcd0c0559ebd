#include "JobReport.h"

#include "Messages.h"
#include "WideText.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t kMaxListedProblems = 20;

std::string problemLines(const std::vector<FileProblem> &problems)
{
    std::string lines;
    for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i)
        lines += "\n" + describe(problems[i]);
    if (problems.size() > kMaxListedProblems)
        lines += fmt::format("\n… and {} more", problems.size() - kMaxListedProblems);
    return lines;
}

} // namespace

std::optional<JobReport> jobEndReport(const JobResult &result)
{
    if (result.stopped)
        return std::nullopt;
    if (result.error)
        return JobReport{MessageKind::Error, wideText(describe(result.error) + problemLines(result.problems))};
    if (!result.problems.empty())
        return JobReport{MessageKind::Warning, wideText(problemLines(result.problems).substr(1))};
    return std::nullopt;
}
