// Every English text here has its translation in translations/kelvarn_ru.ts;
// a test checks that none is missing.
#include "Wording.h"

#include "report/Messages.h"

#include <fmt/ranges.h>

#include <utility>

namespace {

// The limit holds for each kind, not for the whole message: with four kinds, a heading and a
// closing count each, problems() returns at most 4 × 22 = 88 lines.
constexpr std::size_t kMaxListedProblems = 20;

// Joins the lambdas given to std::visit into one overload set. There is no catch-all among them,
// so a new fault type in the variant does not compile until error() gets a lambda for it.
template <typename... Kinds> struct Overloaded : Kinds... {
    using Kinds::operator()...;
};

} // namespace

// Copies the pattern piece by piece, with from at the first character not yet copied. With the
// values "3" and "7", "%1 of %2" becomes "3 of 7". Markers have one digit, so "%10" is the first
// value followed by "0".
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string filled;
    std::size_t from = 0;
    for (std::size_t mark = pattern.find('%'); mark != std::string_view::npos; mark = pattern.find('%', from)) {
        filled.append(pattern, from, mark - from);
        const char digit = mark + 1 < pattern.size() ? pattern[mark + 1] : '\0';
        // A character that is not 1 to 9 gets values.size(), the first index out of range, so it
        // takes the same branch as a marker without a value.
        const std::size_t index = digit >= '1' && digit <= '9' ? std::size_t(digit - '1') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            from = mark + 2;
        } else {
            // The percent sign stays as text and the search goes on right behind it: "50%" is
            // unchanged, "%3" with two values stays "%3", and in "%%1" the second sign still
            // starts a marker.
            filled += '%';
            from = mark + 1;
        }
    }
    // Adds what follows the last marker, or the whole pattern if it has none. If a marker ended
    // the pattern, from equals its size and substr gives an empty view.
    filled.append(pattern.substr(from));
    return filled;
}

Wording::Wording(Translation translation)
    : m_translation(std::move(translation))
{
}

// The translation is looked up before the values go in, so its key is the English pattern with its
// markers. A translation may therefore put %2 before %1.
std::string Wording::text(const char *english, std::initializer_list<std::string> values) const
{
    return fillIn(m_translation(english), values);
}

// Gives one text for whichever fault the error holds, and an empty string when it holds none;
// jobEnd calls it only for a result with an error.
std::string Wording::error(const JobError &error) const
{
    using namespace jobfault;
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [this](const UnknownCodePage &fault) { return text("Unknown or multi-byte code page: %1", {fault.name}); },
            [this](const BadFolder &fault) {
                return fault.why == BadFolder::Why::Missing
                    ? text("The folder %1 does not exist", {pathText(fault.folder)})
                    : text("%1 is not a folder", {pathText(fault.folder)});
            },
            [this](const MissingOrigList &fault) {
                return "Не найден OrigTextur.txt, работа прекращена.\n"
                    + text("It is looked for in %1; an empty file is enough to start.",
                        {pathText(fault.file.parent_path())});
            },
            [this](const SourceIsTarget &fault) {
                return text("The textures folder %1 is the folder the textures are copied into; choose another one",
                    {pathText(fault.folder)});
            },
            [this](const WorkFolderBusy &fault) {
                return text(
                    "Another Kelvarn job is working in %1; try again when it has finished", {pathText(fault.folder)});
            },
            [this](const CannotRead &fault) {
                return text("Cannot read %1: %2", {pathText(fault.file), fault.reason});
            },
            [this](const CannotWrite &fault) {
                return text("Cannot write %1: %2", {pathText(fault.file), fault.reason});
            },
            [this](const FileTooLarge &fault) {
                // Shifting by 20 bits divides by 1,048,576 and rounds down: 67,108,864 bytes read
                // as "64 MiB", but a limit of one and a half MiB would read as "1 MiB".
                return text("Cannot read %1: it is larger than %2",
                    {pathText(fault.file), std::to_string(fault.limitBytes >> 20) + " MiB"});
            },
            [this](const Unexpected &fault) { return text("The job failed: %1", {fault.what}); },
        },
        error.fault());
}

std::string Wording::problem(const Problem &problem) const
{
    const std::string path = pathText(problem.path);
    switch (problem.kind) {
    case Problem::Kind::UnreadableModel:
        return text("Cannot read %1: %2", {path, problem.reason});
    case Problem::Kind::UnlistableFolder:
        return text("Cannot open the folder %1: %2", {path, problem.reason});
    case Problem::Kind::FailedCopy:
        return text("Cannot copy %1: %2", {path, problem.reason});
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case Problem::Kind::UnreadableSequence:
        break;
    }
    return text("Cannot read the frames of %1: %2", {path, problem.reason});
}

std::vector<std::string> Wording::problems(const std::vector<Problem> &problems) const
{
    // The order of the rows is the order of the groups in the message. A problem whose kind has no
    // row here is left out, so a new kind needs one.
    const std::pair<Problem::Kind, const char *> headings[]
        = {{Problem::Kind::UnreadableModel, "These model files could not be read and were skipped:"},
            {Problem::Kind::UnlistableFolder, "These folders could not be opened and were skipped:"},
            {Problem::Kind::FailedCopy, "These textures could not be copied:"},
            {Problem::Kind::UnreadableSequence, "The frames of these sequences could not be read:"}};
    std::vector<std::string> lines;
    for (const auto &[kind, heading] : headings) {
        std::vector<std::string> listed;
        // Counts the problems of this kind beyond the limit: 23 unreadable models give the
        // heading, 20 lines and "… and 3 more".
        std::size_t more = 0;
        for (const Problem &each : problems)
            if (each.kind == kind && listed.size() < kMaxListedProblems)
                listed.push_back(problem(each));
            else if (each.kind == kind)
                ++more;
        if (more > 0)
            listed.push_back(text("… and %1 more", {std::to_string(more)}));
        // The heading is added only after this test, so a kind without problems leaves no trace.
        // With no problems at all the result is empty, which endMessage takes as no message.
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

std::string Wording::listDone(const JobReport &result) const
{
    return text("%1 models read, %2 texture names; the list:",
        {std::to_string(result.modelCount), std::to_string(result.textureNameCount)});
}

// The values must stand in the order of the markers, %1 to %6. Like listDone's, the text ends in a
// colon and names no path; jobEnd hands that over separately, in written.
std::string Wording::copyDone(const JobReport &result) const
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

// Names each result by its last path component only, and joins the sentences with spaces into one
// line. An empty list gives an empty string.
std::string Wording::cannotOpen(const std::vector<std::filesystem::path> &results) const
{
    std::vector<std::string> sentences;
    for (const std::filesystem::path &result : results)
        sentences.push_back(text("Could not open %1; open it yourself.", {pathText(result.filename())}));
    return fmt::format("{}", fmt::join(sentences, " "));
}
