// Every English text here has its translation in translations/kelvarn_ru.ts;
// a test checks that none is missing.
#include "Wording.h"

#include "Messages.h"

#include <fmt/ranges.h>

#include <utility>

namespace {

constexpr std::size_t kMaxListedProblems = 20;

} // namespace

std::string fillIn(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string filled;
    std::size_t from = 0;
    for (std::size_t mark = pattern.find('%'); mark != std::string_view::npos; mark = pattern.find('%', from)) {
        filled.append(pattern, from, mark - from);
        const char digit = mark + 1 < pattern.size() ? pattern[mark + 1] : '\0';
        const std::size_t index = digit >= '1' && digit <= '9' ? std::size_t(digit - '1') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            from = mark + 2;
        } else {
            filled += '%';
            from = mark + 1;
        }
    }
    filled.append(pattern.substr(from));
    return filled;
}

Wording::Wording(Translation translation)
    : m_translation(std::move(translation))
{
}

std::string Wording::text(const char *english, std::initializer_list<std::string> values) const
{
    return fillIn(m_translation(english), values);
}

std::string Wording::error(const JobError &error) const
{
    const std::string file = pathText(error.file);
    switch (error.kind) {
    case JobError::Kind::None:
        return {};
    case JobError::Kind::UnknownCodePage:
        return text("Unknown or multi-byte code page: %1", {error.subject});
    case JobError::Kind::MissingFolder:
        return text("The folder %1 does not exist", {file});
    case JobError::Kind::NotAFolder:
    case JobError::Kind::EmptyFolderName:
        return text("%1 is not a folder", {file});
    case JobError::Kind::MissingOrigList:
        return "Не найден OrigTextur.txt, работа прекращена.\n"
            + text("It is looked for in %1; an empty file is enough to start.", {pathText(error.file.parent_path())});
    case JobError::Kind::SourceIsTarget:
        return text("The textures folder %1 is the folder the textures are copied into; choose another one", {file});
    case JobError::Kind::WorkFolderBusy:
        return text("Another Kelvarn job is working in %1; try again when it has finished", {file});
    case JobError::Kind::CannotRead:
        return text("Cannot read %1: %2", {file, error.reason});
    case JobError::Kind::CannotWrite:
        return text("Cannot write %1: %2", {file, error.reason});
    case JobError::Kind::FileTooLarge:
        return text("Cannot read %1: it is larger than %2", {file, error.reason});
    case JobError::Kind::Unexpected:
        return text("The job failed: %1", {error.reason});
    }
    return {};
}

std::string Wording::problem(const FileProblem &problem) const
{
    const std::string file = pathText(problem.file);
    switch (problem.kind) {
    case FileProblem::Kind::UnreadableModel:
        return text("Cannot read %1: %2", {file, problem.reason});
    case FileProblem::Kind::UnlistableFolder:
        return text("Cannot open the folder %1: %2", {file, problem.reason});
    case FileProblem::Kind::FailedCopy:
        return text("Cannot copy %1: %2", {file, problem.reason});
    }
    return {};
}

std::vector<std::string> Wording::problems(const std::vector<FileProblem> &problems) const
{
    const std::pair<FileProblem::Kind, const char *> headings[]
        = {{FileProblem::Kind::UnreadableModel, "These model files could not be read and were skipped:"},
            {FileProblem::Kind::UnlistableFolder, "These folders could not be opened and were skipped:"},
            {FileProblem::Kind::FailedCopy, "These textures could not be copied:"}};
    std::vector<std::string> lines;
    for (const auto &[kind, heading] : headings) {
        std::vector<std::string> listed;
        std::size_t more = 0;
        for (const FileProblem &each : problems)
            if (each.kind == kind && listed.size() < kMaxListedProblems)
                listed.push_back(problem(each));
            else if (each.kind == kind)
                ++more;
        if (more > 0)
            listed.push_back(text("… and %1 more", {std::to_string(more)}));
        if (listed.empty())
            continue;
        lines.push_back(text(heading));
        lines.insert(lines.end(), listed.begin(), listed.end());
    }
    return lines;
}

std::string Wording::searching() const
{
    return "Поиск моделей…";
}

std::string Wording::reading(int position, int count) const
{
    return text("Reading models: %1 of %2", {std::to_string(position), std::to_string(count)});
}

std::string Wording::listDone(const JobResult &result) const
{
    return text("%1 models read, %2 texture names; the list:",
        {std::to_string(result.modelCount), std::to_string(result.textureNameCount)});
}

std::string Wording::copyDone(const JobResult &result) const
{
    return text("%1 models read, %2 texture names; %3 files copied, %4 files already present, %5 texture names "
                "missing, %6 files failed; the textures:",
        {std::to_string(result.modelCount), std::to_string(result.textureNameCount), std::to_string(result.copiedFiles),
            std::to_string(result.presentFiles), std::to_string(result.missingNames),
            std::to_string(result.failedFiles)});
}

std::string Wording::stopped() const
{
    return text("The job was stopped; nothing was written.");
}

std::string Wording::failed() const
{
    return text("The job failed; see the message.");
}

std::string Wording::cannotOpen(const std::vector<std::filesystem::path> &results) const
{
    std::vector<std::string> sentences;
    for (const std::filesystem::path &result : results)
        sentences.push_back(text("Could not open %1; open it yourself.", {pathText(result.filename())}));
    return fmt::format("{}", fmt::join(sentences, " "));
}
