// What the windows say: the Russian wording, placeholders, and what is shown
// when a job ends.
#include "Captions.h"
#include "CopyTextures.h"
#include "ListTextures.h"
#include "OriginalTextures.h"
#include "RussianText.h"
#include "UnusedTextures.h"
#include "WindowLanguage.h"
#include "present/JobEnd.h"
#include "present/Wording.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;

// values is an initializer_list, which only views its strings. The rows of the test below are
// built in place in the array, so the strings live as long as the array does; a row copied out of
// a temporary would be left pointing at dead ones.
struct FillInCase {
    const char *pattern;
    std::initializer_list<std::string> values;
    const char *filled;
};

TEST(FillIn, ReplacesEachPlaceholderOnce)
{
    // The number after % is the place in values, counted from 1, so "%2, %1" with a and b gives
    // "b, a". A % without a number stays, and so does a number beyond the values given: "%3 stays"
    // with one value is unchanged. A doubled % is no escape: in "%%1" the first % is kept and %1
    // becomes x, giving "%x".
    const FillInCase cases[] = {
        {"%1 of %2", {"3", "7"}, "3 of 7"},
        {"%2, %1", {"a", "b"}, "b, a"},
        {"%1", {"%2"}, "%2"}, // a value is never filled in again
        {"100%", {}, "100%"},
        {"%3 stays", {"a"}, "%3 stays"},
        {"%%1", {"x"}, "%x"},
        {"", {"x"}, ""},
    };
    for (const FillInCase &each : cases)
        EXPECT_EQ(fillIn(each.pattern, each.values), each.filled) << each.pattern;
}

// Asks for every text the windows can show, noting which the translations lack.
class EveryText : public testing::Test {
protected:
    // The Wording gets a lambda as its translator, and every English text it looks up passes
    // through there. A text with no translation is noted, and russianText is still asked, so the
    // test can go on and gather more than the first gap. The lambda holds this, so the Wording
    // must not outlive the fixture.
    Wording recordingWording()
    {
        return Wording([this](const char *english) {
            if (!hasRussianText(english))
                m_untranslated.insert(english);
            return russianText(english);
        });
    }
    // A set of copies: a text asked for several times counts once, and the first in sorted order
    // is the one the failure names.
    std::set<std::string> m_untranslated;
};

// Only texts that are really asked for reach the set, so a new error, problem kind, sentence or
// caption is checked only once it is added to the lists here.
TEST_F(EveryText, HasItsRussianTranslation)
{
    const Wording wording = recordingWording();
    using Why = jobfault::BadFolder::Why;
    // Eleven errors that need one example each. BadFolder is worded by role and reason, so the
    // loops below add its 2 x 3 = 6 combinations, 17 errors in all.
    std::vector<JobError> errors = {jobfault::UnknownCodePage{"s"}, jobfault::MissingOrigList{"f"},
        jobfault::SourceIsTarget{"f"}, jobfault::WorkFolderBusy{"f"}, jobfault::CannotRead{"f", "r"},
        jobfault::CannotWrite{"f", "r"}, jobfault::NotUtf8{"f", 2}, jobfault::FileTooLarge{"f", 1 << 20},
        jobfault::DiskFull{"f", "r", 1}, jobfault::Unexpected{"r"}, jobfault::OrigListExists{"f"}};
    for (const FolderRole role : {FolderRole::Models, FolderRole::Textures})
        for (const Why why : {Why::EmptyName, Why::Missing, Why::NotAFolder})
            errors.push_back(jobfault::BadFolder{role, "f", why});
    for (const JobError &error : errors)
        EXPECT_FALSE(wording.error(error).empty());
    // Problems are given in bulk because their wording depends on how many there are of a kind: 21
    // is one more than the 20 told singly, so the line that closes a cut-off list is asked for
    // too.
    std::vector<Problem> problems;
    for (auto kind : {Problem::Kind::UnreadableModel, Problem::Kind::UnlistableFolder, Problem::Kind::FailedCopy,
             Problem::Kind::UnreadableSequence, Problem::Kind::UnencodableName})
        problems.insert(problems.end(), 21, Problem{kind, "f", "r"});
    // For each of the 5 kinds: one line to open, 20 for single problems and one for the remaining
    // problem, 22 lines each and 110 in all from 105 problems.
    EXPECT_EQ(wording.problems(problems).size(), 5u * (1 + 20 + 1));
    for (const std::string &line : {wording.passedOver(2), wording.framesFoundNowhere(2), wording.mapsFoundNowhere(2),
             wording.differingLeft(2, "b")})
        EXPECT_FALSE(line.empty());
    // No part is filled in this report, yet the counts of the copy, dry run and unused jobs must
    // still give a text from it.
    JobReport result;
    for (const std::string &text :
        {wording.searching(), wording.reading(1, 2), wording.done(kListJob.counts(wording, result), JobOutput::List),
            kCopyJob.counts(wording, result), kDryRunJob.counts(wording, result), kUnusedJob.counts(wording, result),
            wording.done("", JobOutput::Textures), wording.done(kOriginalsJob.counts(wording, result), JobOutput::List),
            wording.stopped(result, JobInput::Models), wording.stopped(result, JobInput::TexturesOnly),
            wording.failed(), wording.noModels("m"),
            wording.cannotOpen({{"a", Wording::Unopened::Is::File}, {"b", Wording::Unopened::Is::Folder}}),
            wording.notFound("f"), wording.caution({Caution::Kind::PathLikeOriginals, "f", 2, u"a/b"}),
            wording.caution({Caution::Kind::NoTextureFiles, "f", 0, {}})})
        EXPECT_FALSE(text.empty());
    // The form's captions and dialog titles; the program's name and OK are the same in every language.
    for (const char *caption : {caption::kError, caption::kChooseModels, caption::kChooseTextures, caption::kActions,
             caption::kListAction, caption::kCopyAction, caption::kBumpMaps, caption::kMakeOriginals,
             caption::kChooseGameTextures, caption::kReplaceList, caption::kReplaceListQuestion})
        EXPECT_FALSE(wording.text(caption).empty());
    // The message is evaluated only when the check fails, that is, when the set has an element.
    // Taking *begin() outside the check would dereference the end of an empty set.
    EXPECT_TRUE(m_untranslated.empty()) << "untranslated: " << *m_untranslated.begin();
}

TEST(WindowLanguage, IsTheSystemsWhenRussianOtherwiseEnglish)
{
    // The language part alone decides, with either separator after it: ru_UA is Russian and uk_UA
    // is English, though the country is the same. "rus" shows that merely beginning with ru is not
    // enough. An empty locale and C fall back to English.
    const std::pair<const char *, Language> cases[] = {{"ru_RU.UTF-8", Language::Russian}, {"ru-RU", Language::Russian},
        {"ru_UA", Language::Russian}, {"ru", Language::Russian}, {"en_US.UTF-8", Language::English},
        {"de-DE", Language::English}, {"uk_UA.UTF-8", Language::English}, {"C", Language::English},
        {"C.UTF-8", Language::English}, {"", Language::English}, {"rus", Language::English}};
    for (const auto &[locale, language] : cases)
        EXPECT_EQ(systemLanguage(locale), language) << locale;
}

TEST(WindowLanguage, IsNamedRuOrEn)
{
    // Unlike systemLanguage, this takes exactly two lower-case names and has no fallback: "en_US"
    // and "" give nullopt, so a caller can tell an unknown name from a choice of English.
    EXPECT_EQ(languageNamed("ru"), Language::Russian);
    EXPECT_EQ(languageNamed("en"), Language::English);
    for (const char *other : {"", "RU", "russian", "de", "en_US"})
        EXPECT_EQ(languageNamed(other), std::nullopt) << other;
}

TEST(WindowLanguage, TranslatesIntoRussianOnlyForRussian)
{
    // translationInto returns a function, which is called at once here. For English it hands the
    // text back unchanged, so the English captions serve both as the keys of the translation and
    // as what is shown.
    EXPECT_EQ(translationInto(Language::Russian)(caption::kListAction), "Вывести список текстур");
    EXPECT_EQ(translationInto(Language::English)(caption::kListAction), "List the textures");
    EXPECT_EQ(translationInto(Language::English)("Searching for models…"), "Searching for models…");
}

TEST(RussianWording, FillsInPathsAndNumbers)
{
    const Wording wording(russianText);
    EXPECT_EQ(wording.reading(3, 10), "Чтение моделей: 3 из 10");
    // The folder's own name contains %1 and must come out as it is: a value put into the text is
    // not searched for placeholders again.
    EXPECT_EQ(wording.error(jobfault::BadFolder{FolderRole::Models, "x%1", jobfault::BadFolder::Why::Missing}),
        "Папка x%1 не существует");
    const std::string missing = wording.error(jobfault::MissingOrigList{fs::path("w") / "OrigTextur.txt"});
    // The first line names the file without its folder. Were there no line break, find would give
    // npos and substr would take the whole text, so the comparison would fail on anything extra.
    EXPECT_EQ(missing.substr(0, missing.find('\n')), "Не найден OrigTextur.txt, работа прекращена.");
    // The first line, just checked in full, has no " w;", so the folder must be named further down
    // in the message.
    EXPECT_NE(missing.find(" w;"), std::string::npos) << missing;
    using Is = Wording::Unopened::Is;
    // The two kinds need separate sentences because the Russian pronoun follows the noun's gender:
    // его for a file, её for a folder. Several unopened paths are joined with a space, in the
    // order given.
    EXPECT_EQ(
        wording.cannotOpen({{fs::path("w") / "Spisok_Textur.txt", Is::File}, {fs::path("w") / "textures", Is::Folder}}),
        "Не удалось открыть Spisok_Textur.txt; откройте его сами. Не удалось открыть textures; откройте её сами.");
}

struct JobEndCase {
    // Becomes the end of the test's name through the lambda at the bottom of the suite, so it may
    // hold only letters, digits and underscores and must be unique within the suite. The names in
    // the other case structs follow the same rule.
    const char *name;
    JobReport result;
    const JobKind *kind;
    const char *status;
    // Empty when the job failed or was stopped. Otherwise the status ends in a colon and this path
    // is what follows it.
    fs::path written;
    std::optional<MessageKind> message;
    // Compared only when message is set, and only as the beginning of the text; rows without a
    // message leave it "".
    const char *messageStart;
    std::vector<std::string> warnings; // under the status
};

// The counts of a finished job, each with its unit: every use of a name apart
// from the distinct names, files apart from names.
struct CountsCase {
    const char *name;
    JobReport result;
    const JobKind *kind;
    const char *english;
    const char *russian;
};

// A job that read 3 models naming 160 textures, 84 of them distinct; one more
// model could not be read when unreadable says so.
JobReport readModels(int unreadable = 0)
{
    JobReport result;
    result.modelCount = 3;
    // Zero leaves the phrase about unreadable models out of the counts; 1 adds "1 models
    // unreadable" while the models read stay 3.
    result.unreadableModels = unreadable;
    result.textureNameCount = 160;
    result.distinctTextureNames = 84;
    return result;
}

// A copy of those models: 25 files copied (frames and bump maps among them),
// 2 present, 65 distinct names and 1 frame found nowhere, 1 file failed; with
// differing files updated and left when given.
JobReport copied(std::optional<int> updated = std::nullopt, int differing = 0)
{
    JobReport result = readModels();
    CopyPart &copy = result.partToFill<CopyPart>();
    copy.copiedFiles = 25;
    copy.presentFiles = 2;
    copy.missingNames = 65;
    copy.missingFrameNames = 1;
    copy.failedFiles = 1;
    // nullopt leaves the count of updated files out altogether, as in the Copy row; a value of 4
    // adds "4 files updated".
    copy.updatedFiles = updated;
    // The count shown is the length of this list, so the same name can be repeated. differing must
    // not be negative, as the cast would turn it into a huge size.
    copy.differing.assign(std::size_t(differing), "d.dds");
    // Only the dry run tells the bytes; the rows for a real copy are built with the same 4096 and
    // do not show it.
    copy.bytesToCopy = 4096;
    return result;
}

JobReport foundUnused()
{
    JobReport result = readModels();
    // The sizes are added up: 13 + 7 gives the 20 bytes expected. The model counts from readModels
    // are set too, and the unused job's text leaves them out.
    result.partToFill<UnusedPart>().unused = {{"a.dds", 13}, {"b.dds", 7}};
    return result;
}

class Counts : public testing::TestWithParam<CountsCase> { };

TEST_P(Counts, NameTheirUnits)
{
    // One report is worded twice, so the two languages are held to the same numbers. A Wording
    // made without a translator gives the English text.
    const CountsCase &c = GetParam();
    EXPECT_EQ(c.kind->counts(Wording(), c.result), c.english);
    EXPECT_EQ(c.kind->counts(Wording(russianText), c.result), c.russian);
}

// The kind of job chooses the words, not the report: copied(4) reads "25 files copied" and "4
// files updated" under kCopyJob, but "25 files to copy (4096 bytes)" and "4 files to update" under
// kDryRunJob. A semicolon sets off what is added only when it is not zero, the unreadable models
// and the differing files.
INSTANTIATE_TEST_SUITE_P(Wording, Counts,
    testing::Values(CountsCase{"List", readModels(), &kListJob, "3 models read, 160 texture names, 84 distinct",
                        "Моделей: 3, имён текстур: 160, различных: 84"},
        CountsCase{"ListWithAnUnreadableModel", readModels(1), &kListJob,
            "3 models read, 160 texture names, 84 distinct; 1 models unreadable",
            "Моделей: 3, имён текстур: 160, различных: 84; не прочитано моделей: 1"},
        CountsCase{"Copy", copied(), &kCopyJob,
            "3 models read, 160 texture names, 84 distinct; 25 files copied, 2 files already present, 65 distinct "
            "names missing, 1 distinct frames missing, 1 files failed",
            "Моделей: 3, имён текстур: 160, различных: 84; скопировано файлов: 25, уже было файлов: 2, не найдено "
            "различных имён: 65, не найдено различных кадров: 1, не скопировано файлов: 1"},
        CountsCase{"CopyUpdatingDifferingFiles", copied(4, 1), &kCopyJob,
            "3 models read, 160 texture names, 84 distinct; 25 files copied, 2 files already present, 65 distinct "
            "names missing, 1 distinct frames missing, 1 files failed, 4 files updated; 1 files differ from their "
            "source",
            "Моделей: 3, имён текстур: 160, различных: 84; скопировано файлов: 25, уже было файлов: 2, не найдено "
            "различных имён: 65, не найдено различных кадров: 1, не скопировано файлов: 1, обновлено файлов: 4; "
            "файлов, отличающихся от исходных: 1"},
        CountsCase{"DryRun", copied(4), &kDryRunJob,
            "3 models read, 160 texture names, 84 distinct; 25 files to copy (4096 bytes), 2 files already present, "
            "65 distinct names missing, 1 distinct frames missing, 1 files failed, 4 files to update",
            "Моделей: 3, имён текстур: 160, различных: 84; к копированию файлов: 25 (4096 байт), уже было файлов: 2, "
            "не найдено различных имён: 65, не найдено различных кадров: 1, не скопировано файлов: 1, к обновлению "
            "файлов: 4"},
        CountsCase{
            "Unused", foundUnused(), &kUnusedJob, "2 unused files, 20 bytes", "Неиспользуемых файлов: 2, 20 байт"}),
    [](const auto &row) { return std::string(row.param.name); });

// A job over two models; it ended as error and stopped say, passing over problems.
JobReport withModels(JobEnding ending = JobEnding::Finished, JobError error = {}, std::vector<Problem> problems = {})
{
    // The counts 2, 5 and 4 are those in the expected statuses below. The error matters only for a
    // job that failed; the finished and stopped rows leave it at its default and expect no sign of
    // it.
    JobReport result;
    result.ending = ending;
    result.error = std::move(error);
    result.problems = std::move(problems);
    result.modelCount = 2;
    result.textureNameCount = 5;
    result.distinctTextureNames = 4;
    return result;
}

// A copy stopped after it had copied files.
JobReport copiedThenStopped(int files)
{
    JobReport result = withModels(JobEnding::Stopped);
    // The number decides the sentence. With 3 files the status says they stay; with a copy part
    // but no copied files, as in the Stopped row of the command line, the text is that nothing was
    // changed.
    result.partToFill<CopyPart>().copiedFiles = files;
    return result;
}

// Used with all three endings: a finished job turns it into a warning, a failed one tells it in
// the message after the error, and a stopped one does not show it in the window.
const Problem kUnreadable{Problem::Kind::UnreadableModel, "a.ogf", "denied"};

JobReport withMissingFrame()
{
    JobReport result = withModels();
    // Both calls must reach the same part, since the row expects the count and the warning
    // together. The status takes its 1 from missingFrameNames; missingFrames holds the model, the
    // sequence and the frame.
    result.partToFill<CopyPart>().missingFrameNames = 1;
    result.partToFill<CopyPart>().missingFrames = {{"a.ogf", "fx", u"fx\\f2"}};
    return result;
}

JobReport withDifferingFiles()
{
    JobReport result = withModels();
    // updatedFiles stays unset, so the status has no count of updated files; the two names give
    // the 2 in both the status and the warning.
    result.partToFill<CopyPart>().differing = {"a.dds", "b.dds"};
    return result;
}

const JobError kBusy = jobfault::WorkFolderBusy{"w"};

class JobEnds : public testing::TestWithParam<JobEndCase> { };

TEST_P(JobEnds, ShowStatusWrittenPathAndMessage)
{
    const JobEndCase &c = GetParam();
    // The last argument is the caption of the choice that would replace differing files. It is
    // handed in so that the warning can quote it word for word, as the DifferingFiles row expects.
    const JobEnd end
        = jobEnd(newJobRecord(*c.kind, WorkFolder("w")), c.result, Wording(russianText), "Обновлять изменённые");
    EXPECT_EQ(end.status, c.status);
    EXPECT_EQ(end.written, c.written);
    EXPECT_EQ(end.warnings, c.warnings);
    // This has to stop the test: if only the job's end had a message, the lines below would read
    // an empty c.message.
    ASSERT_EQ(end.message.has_value(), c.message.has_value());
    if (end.message) {
        EXPECT_EQ(end.message->kind, *c.message);
        // rfind from position 0 can match only at the very start, so this asks whether the text
        // begins with messageStart. What follows, such as the list of problems, is left open.
        EXPECT_EQ(end.message->text.rfind(c.messageStart, 0), 0u) << end.message->text;
    }
}

// A status alone ends a job that finished or was stopped; only the failed row has a message, and
// its status just points there. The stopped rows differ in what they count: making the originals
// list reads no models, so its status has no number of models.
INSTANTIATE_TEST_SUITE_P(Wording, JobEnds,
    testing::Values(JobEndCase{"ListDone", withModels(), &kListJob,
                        "Моделей: 2, имён текстур: 5, различных: 4; список:", fs::path("w") / "Spisok_Textur.txt",
                        std::nullopt, "", {}},
        JobEndCase{"CopyDone", withModels(), &kCopyJob,
            "Моделей: 2, имён текстур: 5, различных: 4; скопировано файлов: 0, уже было файлов: 0, не найдено "
            "различных имён: 0, не найдено различных кадров: 0, не скопировано файлов: 0; текстуры:",
            fs::path("w") / "textures", std::nullopt, "", {}},
        JobEndCase{"FilesPassedOver", withModels(JobEnding::Finished, {}, {kUnreadable}), &kListJob,
            "Моделей: 2, имён текстур: 5, различных: 4; список:", fs::path("w") / "Spisok_Textur.txt", std::nullopt, "",
            {"Пропущено файлов: 1, они перечислены ниже, на странице «Проблемы»"}},
        JobEndCase{"MissingFrame", withMissingFrame(), &kCopyJob,
            "Моделей: 2, имён текстур: 5, различных: 4; скопировано файлов: 0, уже было файлов: 0, не найдено "
            "различных имён: 0, не найдено различных кадров: 1, не скопировано файлов: 0; текстуры:",
            fs::path("w") / "textures", std::nullopt, "",
            {"Кадров нигде не найдено, они пропущены в своих последовательностях: 1 (имена с отметкой «нет "
             "кадров»)"}},
        JobEndCase{"DifferingFiles", withDifferingFiles(), &kCopyJob,
            "Моделей: 2, имён текстур: 5, различных: 4; скопировано файлов: 0, уже было файлов: 0, не найдено "
            "различных имён: 0, не найдено различных кадров: 0, не скопировано файлов: 0; файлов, отличающихся от "
            "исходных: 2; текстуры:",
            fs::path("w") / "textures", std::nullopt, "",
            {"Файлов в textures, отличающихся от исходных и оставленных как есть: 2; отметьте «Обновлять "
             "изменённые», чтобы заменить их"}},
        JobEndCase{"Failed", withModels(JobEnding::Failed, kBusy, {kUnreadable}), &kCopyJob,
            "Работа не выполнена; подробности в сообщении.", fs::path(), MessageKind::Error,
            "В папке w уже идёт другая работа Kelvarn; повторите, когда она закончится\nЭти модели", {}},
        JobEndCase{"StoppedBeforeCopying", withModels(JobEnding::Stopped, {}, {kUnreadable}), &kListJob,
            "Работа остановлена, прочитано моделей: 2; ничего не изменено.", fs::path(), std::nullopt, "", {}},
        JobEndCase{"StoppedMakingTheOriginalsList", withModels(JobEnding::Stopped, {}, {}), &kOriginalsJob,
            "Работа остановлена; ничего не изменено.", fs::path(), std::nullopt, "", {}},
        JobEndCase{"StoppedHavingCopied", copiedThenStopped(3), &kCopyJob,
            "Работа остановлена, прочитано моделей: 2; скопированные файлы остаются (3), больше ничего не изменено.",
            fs::path(), std::nullopt, "", {}}),
    [](const auto &row) { return std::string(row.param.name); });

// A copy that went through with something of everything a job's end warns
// of, its problems of two kinds met in turn.
JobReport warningOfEverything(JobEnding ending = JobEnding::Finished, JobError error = {})
{
    const Problem failedCopy{Problem::Kind::FailedCopy, "t/b.dds", "no room"};
    // The failed copy stands between two unreadable models, so the expected lines would differ if
    // the problems were grouped by kind or if repeats were merged.
    JobReport result = withModels(ending, std::move(error), {kUnreadable, failedCopy, kUnreadable});
    result.cautions = {{Caution::Kind::NoTextureFiles, "t", 0, {}}};
    result.partToFill<CopyPart>().missingFrames = {{"a.ogf", "fx", u"fx\\f2"}};
    result.partToFill<CopyPart>().differing = {"act/d.dds"};
    return result;
}

struct EndLinesCase {
    const char *name;
    JobReport result;
    std::vector<std::string> lines; // "warning: " before the warnings
};

class CommandLineEnds : public testing::TestWithParam<EndLinesCase> { };

TEST_P(CommandLineEnds, TellProblemsAsMetThenTheErrorTheStopOrTheWarnings)
{
    // Every row uses the same copy job in w, so the lines can differ only through the report.
    const clltr job = newJobRecord(kCopyJob, WorkFolder("w"));
    std::vector<std::string> lines;
    for (const EndLine &line : endLines(job, GetParam().result, Wording()))
        lines.push_back((line.is == EndLine::Is::Warning ? "warning: " : "") + line.text);
    EXPECT_EQ(lines, GetParam().lines);
}

// How the three problems of warningOfEverything read, in the order they were met; the third
// repeats the first on purpose.
const std::string kProblemLines[]
    = {"Cannot read a.ogf: denied", "Cannot copy t/b.dds: no room", "Cannot read a.ogf: denied"};

// The problems come first whatever the ending. A finished job then gives its warnings: the
// caution, the missing frame, the differing file. After a failure or a stop one closing line takes
// their place. A report with no models gives a warning too, and it ends after "below " because no
// models folder was set here.
INSTANTIATE_TEST_SUITE_P(Wording, CommandLineEnds,
    testing::Values(EndLinesCase{"Finished", warningOfEverything(),
                        {kProblemLines[0], kProblemLines[1], kProblemLines[2],
                            "warning: The textures folder t holds no .dds or .seq file; is it the right folder?",
                            "warning: a.ogf: the sequence fx names the frame fx\\f2, found nowhere",
                            "warning: " + pathText(fs::path("w") / "textures" / "act/d.dds")
                                + " differs in size from its source and was left as it is"}},
        EndLinesCase{"Failed", warningOfEverything(JobEnding::Failed, kBusy),
            {kProblemLines[0], kProblemLines[1], kProblemLines[2],
                "Another Kelvarn job is working in w; try again when it has finished"}},
        EndLinesCase{"Stopped", warningOfEverything(JobEnding::Stopped),
            {kProblemLines[0], kProblemLines[1], kProblemLines[2],
                "The job was stopped after reading 2 models; nothing was changed."}},
        EndLinesCase{"NoModels", JobReport(), {"warning: no model files (*.ogf) were found below "}}),
    [](const auto &row) { return std::string(row.param.name); });
