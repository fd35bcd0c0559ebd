// Every English text here has its translation in form/translations/kelvarn_ru.ts;
// a test checks that none is missing.
#include "present/Wording.h"

#include "platform/CodePageTable.h"
#include "platform/Unicode.h"

#include <fmt/ranges.h>

#include <utility>
#include <variant>

namespace {

// Counts for each kind of problem separately, not for the whole report: section is called once per
// kind and starts counting afresh.
constexpr std::size_t kMaxListedProblems = 20;

// Merges several lambdas into one visitor by inheriting them and bringing all their call operators
// into one overload set. std::visit then picks the lambda by the type held, and a type that no
// lambda accepts stops the build.
template <typename... Kinds> struct Overloaded : Kinds... {
    using Kinds::operator()...;
};
// Lets Overloaded{...} take its template arguments from the lambdas, whose types cannot be written
// out.
template <typename... Kinds> Overloaded(Kinds...) -> Overloaded<Kinds...>;

} // namespace

// The identity translation, used when a Wording is made without one. The text must not be null,
// since a std::string is built from it.
std::string english(const char *text)
{
    return text;
}

// Copies the pattern piece by piece and never scans what it has inserted: "%1 not found" with the
// value "a%1b" gives "a%1b not found". Values may be used in any order, repeatedly or not at all.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string filled;
    std::size_t from = 0;
    for (std::size_t mark = pattern.find('%'); mark != std::string_view::npos; mark = pattern.find('%', from)) {
        filled.append(pattern, from, mark - from);
        // A '%' that ends the pattern has nothing after it; '\0' stands in, so the read stays
        // within the view and the mark counts as plain text.
        const char digit = mark + 1 < pattern.size() ? pattern[mark + 1] : '\0';
        // One digit only: "%10" is the first value followed by a 0, and "%0" is no placeholder.
        // values.size() serves as the index that matches nothing, so a number beyond the values
        // given takes the same path and stays in the text as written.
        const std::size_t index = digit >= '1' && digit <= '9' ? std::size_t(digit - '1') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            from = mark + 2;
        } else {
            filled += '%';
            // Steps over the '%' alone, so the character after it is looked at again: "%%1" gives
            // a '%' and then the first value.
            from = mark + 1;
        }
    }
    // The tail after the last mark. from is at most the pattern's size here, which substr needs in
    // order not to throw; a placeholder at the very end leaves an empty tail.
    filled.append(pattern.substr(from));
    return filled;
}

Wording::Wording(Translation translation)
    : m_translation(std::move(translation))
{
}

// Translates the pattern first and fills it in afterwards. A translation can therefore put %1 and
// %2 in another order, and the English text with its placeholders is the key the translation is
// asked for. The values go in untranslated.
std::string Wording::text(const char *english, std::initializer_list<std::string> values) const
{
    return fillIn(m_translation(english), values);
}

std::string Wording::badFolder(const jobfault::BadFolder &fault) const
{
    const bool models = fault.role == FolderRole::Models;
    const std::string folder = pathText(fault.folder);
    switch (fault.why) {
    case jobfault::BadFolder::Why::EmptyName:
        return models ? text("The models folder is given as an empty name")
                      : text("The textures folder is given as an empty name");
    // The folder's text is passed only from here on; the sentences for an empty name have nothing
    // to show.
    case jobfault::BadFolder::Why::Missing:
        return models ? text("The models folder %1 does not exist", {folder})
                      : text("The textures folder %1 does not exist", {folder});
    // Leaves the switch for the return below it, so that each path through the function ends in a
    // return without a default label.
    case jobfault::BadFolder::Why::NotAFolder:
        break;
    }
    return models ? text("The models folder %1 is not a folder", {folder})
                  : text("The textures folder %1 is not a folder", {folder});
}

std::string Wording::error(const JobError &error) const
{
    using namespace jobfault;
    // One lambda for each kind of fault, chosen by the type the error holds. An error that holds
    // no fault gives an empty string, not a sentence.
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [this](const UnknownCodePage &fault) {
                // The second value is the whole list of accepted names, joined with commas, so the
                // user can pick one from the message.
                return text("Unknown or multi-byte code page: %1; use an 8-bit one: %2",
                    {fault.name, fmt::format("{}", fmt::join(eightBitCodePageNames(), ", "))});
            },
            [this](const BadFolder &fault) { return badFolder(fault); },
            [this](const MissingOrigList &fault) {
                // Splits the one path in the fault into the file's name and the folder it is
                // missing from.
                return text("%1 not found in %2: the copy action needs the list of original textures there (an "
                            "empty file is enough to start)",
                    {pathText(fault.file.filename()), pathText(fault.file.parent_path())});
            },
            [this](const OrigListExists &fault) {
                return text("%1 is there already and was kept as it is", {pathText(fault.file)});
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
            [this](const NotUtf8 &fault) {
                return text("Cannot read %1: its line %2 is not UTF-8 though the file begins with the UTF-8 mark",
                    {pathText(fault.file), std::to_string(fault.line)});
            },
            [this](const FileTooLarge &fault) {
                // The shift turns bytes into whole MiB and drops the rest: 67108864 shows as 64,
                // 1572864 as 1.
                return text("Cannot read %1: it is larger than %2 MiB",
                    {pathText(fault.file), std::to_string(fault.limitBytes >> 20)});
            },
            [this](const DiskFull &fault) {
                return text("No room left to copy into %1: %2; the copy was ended, the %3 files copied before stay",
                    {pathText(fault.folder), fault.reason, std::to_string(fault.filesCopied)});
            },
            [this](const Unexpected &fault) { return text("The job failed: %1", {fault.what}); },
        },
        error.fault());
}

std::string Wording::notFound(const std::filesystem::path &file) const
{
    return text("%1 not found", {pathText(file)});
}

// The meaning of problem.reason depends on the kind: it is the code page's name for
// UnencodableName, where the link leads for LinkOutside, and the cause of the failure for the
// others. Code that records a problem has to fill it to suit the sentence chosen here.
std::string Wording::problem(const Problem &problem) const
{
    const std::string path = pathText(problem.path);
    switch (problem.kind) {
    case Problem::Kind::UnreadableModel:
        return text("Cannot read %1: %2", {path, problem.reason});
    case Problem::Kind::UnlistableFolder:
        return text("Cannot list folder %1: %2", {path, problem.reason});
    case Problem::Kind::FailedCopy:
        return text("Cannot copy %1: %2", {path, problem.reason});
    case Problem::Kind::UnreadableSequence:
        return text("Cannot read the frames of %1: %2", {path, problem.reason});
    case Problem::Kind::UnreadableDescriptor:
        return text("Cannot read the descriptor %1: %2", {path, problem.reason});
    case Problem::Kind::BlockedTarget:
        return text("Cannot write %1: %2", {path, problem.reason});
    case Problem::Kind::UnencodableName:
        return text("Left out %1: its name cannot be written in the code page %2", {path, problem.reason});
    case Problem::Kind::LinkOutside:
        break;
    }
    return text("Passed over the link %1: it leads outside the textures folder, to %2", {path, problem.reason});
}

// Keeps the items in the order given. The template is defined in this source file, so only code
// here can use it with new item types.
template <typename Item, typename Fits, typename TextOf>
std::vector<std::string> Wording::section(
    const char *heading, const std::vector<Item> &items, Fits fits, TextOf textOf) const
{
    std::vector<std::string> lines;
    std::size_t more = 0;
    // Items that fit beyond the limit are counted but their text is not made. With 25 that fit, 20
    // are listed and more ends at 5; with exactly 20, no closing line is added.
    for (const Item &item : items)
        if (fits(item) && lines.size() < kMaxListedProblems)
            lines.push_back(textOf(item));
        else if (fits(item))
            ++more;
    if (more > 0)
        lines.push_back(text("… and %1 more", {std::to_string(more)}));
    // The heading goes in last, at the front, once it is known that something fits. A kind without
    // problems thus gives no lines at all, and problems can append each result unchecked.
    if (!lines.empty())
        lines.insert(lines.begin(), text(heading));
    return lines;
}

// Goes through the whole list once for each heading, so problems of one kind stand together
// however they were mixed when recorded.
std::vector<std::string> Wording::problems(const std::vector<Problem> &problems) const
{
    // The order of these rows is the order of the groups in the output. A kind listed here also
    // needs its sentence in problem, and a kind without a row would not be shown. The headings
    // stay in English here because section translates them.
    const std::pair<Problem::Kind, const char *> headings[]
        = {{Problem::Kind::UnreadableModel, "These model files could not be read and were skipped:"},
            {Problem::Kind::UnlistableFolder, "These folders could not be opened and were skipped:"},
            {Problem::Kind::FailedCopy, "These textures could not be copied:"},
            {Problem::Kind::UnreadableSequence, "The frames of these sequences could not be read:"},
            {Problem::Kind::UnreadableDescriptor, "These texture descriptors could not be read:"},
            {Problem::Kind::BlockedTarget, "These textures could not be written into the target folder:"},
            {Problem::Kind::LinkOutside, "These links lead outside the textures folder and were not followed:"},
            {Problem::Kind::UnencodableName,
                "The names of these textures cannot be written in the code page and were left out:"}};
    std::vector<std::string> lines;
    for (const auto &[kind, heading] : headings) {
        // kind is a structured binding, which C++17 does not let a lambda capture by its name;
        // wanted holds a copy of it.
        const std::vector<std::string> listed = section(
            heading, problems, [wanted = kind](const Problem &each) { return each.kind == wanted; },
            [this](const Problem &each) { return problem(each); });
        lines.insert(lines.end(), listed.begin(), listed.end());
    }
    return lines;
}

std::string Wording::caution(const Caution &caution) const
{
    if (caution.kind == Caution::Kind::NoTextureFiles)
        return text(
            "The textures folder %1 holds no .dds or .seq file; is it the right folder?", {pathText(caution.path)});
    return text("%1 has %2 lines written as file paths, such as %3: texture names have no extension and \\ between "
                "folders, so these match no name",
        {pathText(caution.path), std::to_string(caution.lines), toUtf8(caution.example)});
}

std::string Wording::missingFrame(const MissingFrame &frame) const
{
    return text("%1: the sequence %2 names the frame %3, found nowhere",
        {pathText(frame.model), pathText(frame.sequence), toUtf8(frame.frame)});
}

std::string Wording::missingMap(const MissingMap &map) const
{
    return text("%1: the descriptor %2 names the map %3, found nowhere",
        {pathText(map.model), pathText(map.descriptor), toUtf8(map.map)});
}

std::string Wording::differsFromSource(const std::filesystem::path &target) const
{
    return text("%1 differs in size from its source and was left as it is", {pathText(target)});
}

std::string Wording::passedOver(std::size_t files) const
{
    return text("Passed over: %1 files, listed under Problems below", {std::to_string(files)});
}

std::string Wording::framesFoundNowhere(std::size_t frames) const
{
    return text("Frames found nowhere and left out of their sequences: %1 (the names marked \"frames missing\")",
        {std::to_string(frames)});
}

std::string Wording::mapsFoundNowhere(std::size_t maps) const
{
    return text("Maps named by descriptors found nowhere: %1 (the names marked \"maps missing\")",
        {std::to_string(maps)});
}

// updateBox is inserted as it comes, so the caller passes the caption as the window shows it,
// already translated.
std::string Wording::differingLeft(std::size_t files, const std::string &updateBox) const
{
    return text("Files in textures differing from their source, left as they are: %1; tick \"%2\" to replace them",
        {std::to_string(files), updateBox});
}

std::string Wording::searching() const
{
    return text("Searching for models…");
}

std::string Wording::reading(int position, int count) const
{
    return text("Reading models: %1 of %2", {std::to_string(position), std::to_string(count)});
}

std::string Wording::copying(const CopyProgress &progress) const
{
    // Divides by 1048576 and keeps one decimal: 1572864 bytes show as 1.5.
    const auto megabytes = [](std::uint64_t bytes) { return fmt::format("{:.1f}", double(bytes) / (1 << 20)); };
    return text("Copying %1: %2 of %3 MB; files done: %4 of %5",
        {pathText(progress.file), megabytes(progress.bytesDone), megabytes(progress.bytesTotal),
            std::to_string(progress.filesEnded), std::to_string(progress.filesAdded)});
}

// counts is finished text, and the addition begins with "; ", so counts should come without a
// closing full stop. With JobOutput::None it is returned unchanged.
std::string Wording::done(const std::string &counts, JobOutput output) const
{
    switch (output) {
    case JobOutput::None:
        break;
    case JobOutput::List:
        return counts + text("; the list:");
    case JobOutput::Textures:
        return counts + text("; the textures:");
    }
    return counts;
}

// A job that takes only textures has no model count to tell, so it is answered first. Otherwise
// the number of copied files decides the sentence: 12 models read and 0 files copied says nothing
// was changed, while 12 and 3 says that the 3 files stay.
std::string Wording::stopped(const JobReport &report, JobInput input) const
{
    if (input == JobInput::TexturesOnly)
        return text("The job was stopped; nothing was changed.");
    const std::string models = std::to_string(report.modelCount);
    if (copyPart(report).copiedFiles == 0)
        return text("The job was stopped after reading %1 models; nothing was changed.", {models});
    return text("The job was stopped after reading %1 models; the %2 files copied stay, nothing else was changed.",
        {models, std::to_string(copyPart(report).copiedFiles)});
}

std::string Wording::modelsRead(const JobReport &report) const
{
    return text("%1 models read, %2 texture names, %3 distinct",
        {std::to_string(report.modelCount), std::to_string(report.textureNameCount),
            std::to_string(report.distinctTextureNames)});
}

// Made to be appended to the counts, hence the leading "; " and the empty string for zero: after
// modelsRead it can give "5 models read, 40 texture names, 12 distinct; 2 models unreadable".
std::string Wording::unreadableModels(const JobReport &report) const
{
    if (report.unreadableModels == 0)
        return {};
    return text("; %1 models unreadable", {std::to_string(report.unreadableModels)});
}

std::string Wording::failed() const
{
    return text("The job failed; see the message.");
}

std::string Wording::noModels(const std::filesystem::path &models) const
{
    return text("no model files (*.ogf) were found below %1", {pathText(models)});
}

// Gives the sentences on one line, separated by spaces, in the order of results; no results give
// an empty string. Only the last part of each path is named, and a path that ends in a separator
// has an empty last part, so folders should come without one.
std::string Wording::cannotOpen(const std::vector<Unopened> &results) const
{
    std::vector<std::string> sentences;
    for (const auto &[path, is] : results) {
        const std::string name = pathText(path.filename());
        // Apart, because a folder's pronoun is not a file's in every language.
        sentences.push_back(is == Unopened::Is::Folder ? text("Could not open the folder %1; open it yourself.", {name})
                                                       : text("Could not open %1; open it yourself.", {name}));
    }
    return fmt::format("{}", fmt::join(sentences, " "));
}
