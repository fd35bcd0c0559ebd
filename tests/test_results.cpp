// The results a window shows after a job, without a window: the rows of a
// copy, a dry run and a list, their states, counts, order, filter and sort,
// the models that name a texture, their wording, and a job of 100 000 names.
#include "ColumnWidths.h"
#include "CopyTextures.h"
#include "FileSizes.h"
#include "JobResults.h"
#include "ResultCells.h"
#include "ResultLines.h"
#include "ListTextures.h"
#include "ResultsWording.h"
#include "RussianText.h"
#include "TextFilter.h"
#include "platform/Unicode.h"
#include "text/NtfsOrder.h"
#include "support/DescriptorBytes.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include <chrono>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Expected names in these tests are narrow UTF-8 literals, so rows holding UTF-16 text go through
// here before a compare.
std::string utf8(const std::u16string &text)
{
    return toUtf8(text);
}

// A row as "name state size models [frame state, ...]", size and models "-" when not told.
std::string described(const TextureRow &row, const ResultsWording &wording)
{
    // A size the row does not tell becomes "-", so a row without a size and an empty file's "0"
    // stay apart in a failed compare.
    std::string text = utf8(row.name) + " " + wording.state(row.state) + " "
        + (row.size ? std::to_string(*row.size) : "-") + " " + std::to_string(row.models);
    // Frames follow in the row's own order with name and state only; a wrong size or file on a
    // frame does not show in this text.
    for (const TextureRow &frame : row.frames)
        text += " [" + utf8(frame.name) + " " + wording.state(frame.state) + "]";
    return text;
}

// Uses the default, English wording and keeps the order of the results, so comparing the returned
// list checks the order of the rows as well as their contents.
std::vector<std::string> describedRows(const JobResults &results)
{
    const ResultsWording wording;
    std::vector<std::string> rows;
    for (const TextureRow &row : results.textures())
        rows.push_back(described(row, wording));
    return rows;
}

// Just the names, in the order given, for checks where only the sorting matters.
std::vector<std::string> names(const std::vector<TextureRow> &rows)
{
    std::vector<std::string> names;
    for (const TextureRow &row : rows)
        names.push_back(utf8(row.name));
    return names;
}

} // namespace

// A small tree on disk in which the names of three models lead to different outcomes of one job.
// The tree is built anew for each test, but run() works on the real folders, so within one test a
// second run sees what the first one wrote.
class CopyResults : public testing::Test {
protected:
    // Holds the work, source, target and models folders that SetUp fills and that the expected
    // paths are built from.
    JobFolders folders;

    void SetUp() override
    {
        // orig\o has no file in the source; being listed here is what makes its row "original" and
        // not "missing".
        writeFile(folders.work / "OrigTextur.txt", "orig\\o\r\n");
        const std::filesystem::path &s = folders.source;
        writeFile(s / "act/a.dds", "aaa");
        // Two bytes, like the target's copy below but with other contents, so reading the target
        // afterwards tells whether it was replaced. The models write this name as act\b, which
        // also makes the lookup cross letter case.
        writeFile(s / "act/B.dds", "bb");
        // There before, at its source's size, and older: edited since, for an update.
        writeFile(folders.target / "act/B.dds", "BB");
        // The hour's difference is what tells the two files apart without reading them, since
        // their sizes are equal. With the default Keep the target still counts as present; with
        // Replace it is updated.
        std::filesystem::last_write_time(
            folders.target / "act/B.dds", std::filesystem::last_write_time(s / "act/B.dds") - std::chrono::hours(1));
        // The sequence names two frames and only fire01 gets a file, which gives "frames missing".
        // The file is 25 bytes: 3 for the first line and 11 for each frame line, line ends
        // included. That is the size its row shows.
        writeFile(s / "fx/fire.seq", "1\r\nfx\\fire01\r\nfx\\fire02\r\n");
        writeFile(s / "fx/fire01.dds", "f1");
        // A sequence with its one frame present, so it counts as copied. Its size is 3 + 12 = 15
        // bytes.
        writeFile(s / "fx/smoke.seq", "1\r\nfx\\smoke01\r\n");
        writeFile(s / "fx/smoke01.dds", "s1");
        writeFile(s / "bad/t.dds", "t");
        // With a plain file under this name the folder for bad/t.dds cannot be made, so the copy
        // of that one texture fails while the rest of the job goes on.
        writeFile(folders.target / "bad", "a file where a folder must go");
        // act\a stands twice in this model: the model has four names, yet it adds one, not two, to
        // the count of models using act\a.
        writeFile(folders.models / "m1.ogf", modelNaming({"act\\a", "missing\\x", "fx\\fire", "act\\a"}));
        // The second model to name act\a, which brings that row's count to 2.
        writeFile(folders.models / "m2.ogf", modelNaming({"act\\b", "orig\\o", "bad\\t", "act\\a"}));
        writeFile(folders.models / "m3.ogf", modelNaming({"fx\\smoke", "Act\\A2"}));
        writeFile(s / "act/A2.dds", "a2");
    }

    // Runs one job over the fixture's folders and turns its report into results. The default Keep
    // leaves a target file that differs from its source alone; pass Replace to have it updated.
    JobResults run(const JobKind &kind, DifferingTargets differing = DifferingTargets::Keep)
    {
        RecordingForm form;
        clltr job = folders.job(kind);
        // The tests read a row for each name, so the job is asked for that detail before it runs.
        job.Details = Detail::PerName;
        job.Differing = differing;
        JobReport report = CopyTextures(form, job);
        // Checked before the report is moved into the results; after the move its contents can no
        // longer be relied on. A failure here does not stop the test, so later mismatches may only
        // follow from it.
        EXPECT_TRUE(report.finished());
        return JobResults(job, std::move(report));
    }
};

// The three rows needing attention come first, in name order among themselves, then the others in
// name order. Sizes appear where a file was copied, so the failed and the already present rows
// show "-" although their source files exist. A sequence's size is that of its .seq file, without
// its frames.
TEST_F(CopyResults, CopyGivesEachNameItsStateFileSizeAndModelsAttentionFirst)
{
    const JobResults results = run(kCopyJob);
    EXPECT_EQ(describedRows(results),
        (std::vector<std::string>{
            "bad\\t failed - 1",
            "fx\\fire frames missing 25 1 [fx\\fire01 copied] [fx\\fire02 missing]",
            "missing\\x missing - 1",
            "act\\a copied 3 2",
            "Act\\A2 copied 2 1",
            "act\\b already present - 1",
            "fx\\smoke copied 15 1 [fx\\smoke01 copied]",
            "orig\\o original - 1",
        }));
    // Only top rows are counted: the three copied are act\a, Act\A2 and fx\smoke, while the copied
    // frames fire01 and smoke01 add nothing.
    const std::map<TextureState, int> expected{{TextureState::Missing, 1}, {TextureState::Failed, 1},
        {TextureState::FramesMissing, 1}, {TextureState::Copied, 3}, {TextureState::Present, 1},
        {TextureState::Original, 1}};
    // Goes through the whole table of states, so a state absent from the map above is checked to
    // be zero rather than passed over.
    for (const auto &[state, json, english, attention] : kTextureStates)
        EXPECT_EQ(results.count(state), expected.contains(state) ? expected.at(state) : 0) << english;
    // Index 3 is act\a, the first row after the three that need attention.
    const TextureRow &copied = results.textures()[3];
    // Compared as paths, since the text may hold either separator depending on the platform.
    EXPECT_EQ(std::filesystem::path(copied.fileText), std::filesystem::path("act") / "a.dds");
    EXPECT_EQ(results.fileOf(copied), folders.source / "act/a.dds");
    // A missing texture or frame is a state of its row and no problem; only the target that could
    // not be written is listed here.
    ASSERT_EQ(results.problems().size(), 1u);
    EXPECT_EQ(results.problems()[0].kind, Problem::Kind::BlockedTarget);
    EXPECT_EQ(results.problems()[0].path, folders.target / "bad/t.dds");
    EXPECT_FALSE(results.problems()[0].reason.empty());
}

TEST_F(CopyResults, DryRunTellsWhatTheCopyWouldDo)
{
    // With the blocking file gone, bad\t can be planned like any other name: it shows "would copy"
    // with its size of 1 byte and moves from the head of the list to its place in name order.
    std::filesystem::remove(folders.target / "bad");
    const JobResults results = run(kDryRunJob);
    EXPECT_EQ(describedRows(results),
        (std::vector<std::string>{
            "fx\\fire frames missing 25 1 [fx\\fire01 would copy] [fx\\fire02 missing]",
            "missing\\x missing - 1",
            "act\\a would copy 3 2",
            "Act\\A2 would copy 2 1",
            "act\\b already present - 1",
            "bad\\t would copy 1 1",
            "fx\\smoke would copy 15 1 [fx\\smoke01 would copy]",
            "orig\\o original - 1",
        }));
    // act\a, Act\A2, bad\t and fx\smoke. The fire sequence is not among them, though its one
    // existing frame would be copied.
    EXPECT_EQ(results.count(TextureState::WouldCopy), 4);
    EXPECT_EQ(results.count(TextureState::Copied), 0);
    // The dry run must leave the target as it was; act/a.dds is a file the real copy would have
    // created.
    EXPECT_FALSE(std::filesystem::exists(folders.target / "act/a.dds"));
}

// A file in the target that differs from its source, replaced or to be.
TEST_F(CopyResults, UpdatingTellsWhatItReplaces)
{
    // The dry run has to come first: once the copy has replaced B.dds, nothing is left that would
    // be updated.
    const std::pair<const JobKind *, const char *> kinds[] = {{&kDryRunJob, "would update"}, {&kCopyJob, "updated"}};
    for (const auto &[kind, state] : kinds) {
        const JobResults results = run(*kind, DifferingTargets::Replace);
        const std::vector<std::string> rows = describedRows(results);
        // The row now tells a size of 2, where under Keep it showed "-": the file is planned for
        // writing this time. Its place among the rows is not checked here, only that it is there.
        EXPECT_NE(std::find(rows.begin(), rows.end(), std::string("act\\b ") + state + " 2 1"), rows.end())
            << kind->name;
        // Each kind of job has its own state for a replacement, so the dry run must not report
        // "updated" nor the copy "would update".
        EXPECT_EQ(results.count(kind == &kCopyJob ? TextureState::Updated : TextureState::WouldUpdate), 1);
    }
    // Read after both runs, so it shows the effect of the copy: the source's lower-case bytes in
    // place of "BB".
    EXPECT_EQ(readFile(folders.target / "act/B.dds"), "bb");
}

// A sequence's row and its frame's, in every column: the frame tells no count of models.
TEST_F(CopyResults, CellsGiveEachColumnsText)
{
    const JobResults results = run(kCopyJob);
    const ResultsWording wording;
    // Second among the rows needing attention, after bad\t. The assertion on its name stops the
    // test if that order changes, before the cells are read from the wrong row.
    const TextureRow &fire = results.textures()[1];
    ASSERT_EQ(utf8(fire.name), "fx\\fire");
    std::vector<std::string> top;
    std::vector<std::string> frame;
    for (const TextureColumn column :
        {TextureColumn::Name, TextureColumn::State, TextureColumn::File, TextureColumn::Size, TextureColumn::Models}) {
        top.push_back(textureCell(fire, RowLevel::Top, column, wording));
        // frames[1] is fire02, the frame without a file, so its file and size cells are empty. Its
        // models cell is empty because the row is asked for as one below another.
        frame.push_back(textureCell(fire.frames[1], RowLevel::Below, column, wording));
    }
    // The file's text is taken from the row itself since its separator depends on the platform;
    // the other cells are fixed.
    EXPECT_EQ(top, (std::vector<std::string>{"fx\\fire", "frames missing", utf8(fire.fileText), "25 B", "1"}));
    EXPECT_EQ(frame, (std::vector<std::string>{"fx\\fire02", "missing", "", "", ""}));
    const ModelRow &model = results.models()[0];
    // Without an index the cell belongs to the model's own row, with one to that name below it.
    // The 4 counts names as the model holds them, the repeated act\a included.
    EXPECT_EQ(modelCell(model, std::nullopt, ModelColumn::Names, wording), "4");
    // Index 1 is the second name in m1.ogf. A name's row uses the path column for the name and
    // leaves the count column empty.
    EXPECT_EQ(modelCell(model, 1, ModelColumn::Path, wording), "missing\\x");
    EXPECT_EQ(modelCell(model, 1, ModelColumn::Names, wording), "");
    EXPECT_EQ(problemCell(results.problems()[0], ProblemColumn::Kind, wording), "not written");
}

// A flat list's lines (the Windows window's): rows with their frames or
// names below them, narrowed, sorted either way, and what a line gives.
TEST_F(CopyResults, LinesAreNarrowedSortedAndNameTheirFilesAndTextures)
{
    const JobResults results = run(kCopyJob);
    const ResultsWording wording;
    ResultLines lines(results, ResultsPage::Textures);
    // Holds the lines by reference, so each call shows the first column as the latest narrowing
    // and sorting left it.
    const auto firstColumn = [&lines, &wording] {
        std::vector<std::string> cells;
        for (const ResultLine &line : lines.lines())
            cells.push_back(lines.cell(line, 0, wording));
        return cells;
    };
    // The match ignores case, and a top row that is kept brings its frames along, the missing
    // fire02 included.
    lines.narrow(TextFilter(u"FIRE"), std::nullopt);
    EXPECT_EQ(firstColumn(), (std::vector<std::string>{"fx\\fire", "fx\\fire01", "fx\\fire02"}));
    // This replaces the earlier narrowing rather than adding to it. The state is asked of the top
    // rows: fx\fire stays out although its frame fire01 was copied.
    lines.narrow(TextFilter(), TextureState::Copied);
    EXPECT_EQ(firstColumn(), (std::vector<std::string>{"act\\a", "Act\\A2", "fx\\smoke", "fx\\smoke01"}));
    // Sorting keeps the narrowing and moves a row together with its frames: by size the top rows
    // are 15, 3 and 2 bytes, and smoke01 stays directly below fx\smoke.
    lines.sortBy(int(TextureColumn::Size), SortOrder::Descending);
    EXPECT_EQ(firstColumn(), (std::vector<std::string>{"fx\\smoke", "fx\\smoke01", "act\\a", "Act\\A2"}));
    const ResultLine &frame = lines.lines()[1];
    EXPECT_EQ(utf8(lines.name(frame)), "fx\\smoke01");
    EXPECT_EQ(utf8(lines.texture(frame)), "fx\\smoke"); // a frame asks for its sequence's models
    EXPECT_EQ(lines.folder(frame).path, folders.target / "fx"); // the copy's
    EXPECT_EQ(lines.folder(frame).whose, FolderOf::Copy);

    ResultLines models(results, ResultsPage::Models);
    models.sortBy(int(ModelColumn::Names), SortOrder::Descending);
    // Three models plus the names below them, repeats included: 4 in m1.ogf, 4 in m2.ogf and 2 in
    // m3.ogf.
    ASSERT_EQ(models.lines().size(), 3u + 4 + 4 + 2);
    // m1.ogf and m2.ogf both hold four names. Equal rows keep their order, so m1.ogf is first and
    // the line after it is its first name, act\a.
    EXPECT_EQ(models.cell(models.lines()[0], 1, wording), "4");
    EXPECT_EQ(utf8(models.texture(models.lines()[0])), ""); // a model names no one texture
    EXPECT_EQ(utf8(models.texture(models.lines()[1])), "act\\a");
    const ResultLines problems(results, ResultsPage::Problems);
    ASSERT_EQ(problems.lines().size(), 1u);
    // The problem's path is bad/t.dds in the target; the folder given is that path's parent.
    EXPECT_EQ(problems.folder(problems.lines()[0]).path, folders.target / "bad");
}

// "Open the folder" opens the copy's where it stands in textures/ after the
// job, the source's where it does not (failed, or a dry run's), and nothing
// for a name without a file.
TEST_F(CopyResults, AFolderIsTheCopysTheSourcesOrNone)
{
    // Collects the folder of each row and each frame under its name, so the expectations below can
    // ask for either alike.
    const auto folders_ = [](const JobResults &results) {
        std::map<std::string, RowFolder> found;
        for (const TextureRow &row : results.textures()) {
            found[utf8(row.name)] = folderOf(results, row);
            for (const TextureRow &frame : row.frames)
                found[utf8(frame.name)] = folderOf(results, frame);
        }
        return found;
    };
    const RowFolder wouldCopy = folders_(run(kDryRunJob)).at("fx\\smoke"); // before the copy, which copies it
    EXPECT_EQ(wouldCopy.path, folders.source / "fx");
    EXPECT_EQ(wouldCopy.whose, FolderOf::Source);
    const auto copied = folders_(run(kCopyJob));
    const std::tuple<const char *, std::filesystem::path, FolderOf> expected[] = {
        {"act\\a", folders.target / "act", FolderOf::Copy},
        {"act\\b", folders.target / "act", FolderOf::Copy}, // there before
        {"fx\\fire", folders.target / "fx", FolderOf::Copy}, // copied, a frame missing
        {"fx\\fire02", {}, FolderOf::File},
        {"bad\\t", folders.source / "bad", FolderOf::Source},
        {"missing\\x", {}, FolderOf::File},
        {"orig\\o", {}, FolderOf::File},
    };
    // at() throws for a name the results do not have, so a lost row fails the test instead of
    // comparing equal to an empty folder.
    for (const auto &[name, path, whose] : expected) {
        EXPECT_EQ(copied.at(name).path, path) << name;
        EXPECT_EQ(copied.at(name).whose, whose) << name;
    }
}

TEST_F(CopyResults, ModelsNamingATextureAreFoundByItsName)
{
    const JobResults results = run(kCopyJob);
    // Gives the paths of the models found, in the order modelsUsing returns them.
    const auto paths = [&](std::u16string_view name) {
        std::vector<std::string> found;
        for (const ModelRow *model : results.modelsUsing(name))
            found.push_back(utf8(model->path));
        return found;
    };
    EXPECT_EQ(paths(u"act\\a"), (std::vector<std::string>{"m1.ogf", "m2.ogf"})); // named twice in m1: once
    EXPECT_EQ(paths(u"missing\\x"), std::vector<std::string>{"m1.ogf"});
    EXPECT_TRUE(paths(u"ACT\\A").empty()); // names are exact
    EXPECT_TRUE(paths(u"fx\\fire01").empty()); // a frame: named by its sequence only
    // A model's file is found under the models folder, unlike a texture row's, which is found
    // under the source.
    EXPECT_EQ(results.fileOf(*results.modelsUsing(u"act\\b")[0]), folders.models / "m2.ogf");
}

// After a copy each model's names carry their states, the model its worst;
// the state narrows the models to those with a name in it; the counts of a
// page's states follow the typed filter; a narrowed page says how many of its
// rows show.
TEST_F(CopyResults, ModelsTellTheirNamesStatesAndNarrowToOne)
{
    const JobResults results = run(kCopyJob);
    const ResultsWording wording;
    // The first entry is the model's own state and the rest are those of its names in the model's
    // order, so each expected list is one longer than the model's names.
    const auto states = [&wording](const ModelRow &model) {
        std::vector<std::string> cells{modelCell(model, std::nullopt, ModelColumn::State, wording)};
        for (std::size_t name = 0; name < model.names.size(); ++name)
            cells.push_back(modelCell(model, name, ModelColumn::State, wording));
        return cells;
    };
    ASSERT_EQ(results.models().size(), 3u);
    // m1.ogf has both a missing name and one with frames missing; the missing one is the worse and
    // becomes the model's state. The repeated act\a has its state told both times.
    EXPECT_EQ(states(results.models()[0]),
        (std::vector<std::string>{"missing", "copied", "missing", "frames missing", "copied"}));
    // A failed name outweighs the present, original and copied ones, so the model is marked
    // failed.
    EXPECT_EQ(states(results.models()[1]),
        (std::vector<std::string>{"failed", "already present", "original", "failed", "copied"}));
    EXPECT_EQ(states(results.models()[2]), (std::vector<std::string>{"copied", "copied", "copied"}));
    EXPECT_EQ(columnTitles(results, ResultsPage::Models, wording).back(), "State");

    ResultLines models(results, ResultsPage::Models);
    // One name in the state is enough to keep the model, and it is then shown with all four of its
    // names, not just the missing one.
    models.narrow(TextFilter(), TextureState::Missing);
    ASSERT_EQ(models.lines().size(), 1u + 4);
    EXPECT_EQ(models.cell(models.lines()[0], 0, wording), "m1.ogf");
    EXPECT_EQ(models.shownRows(), 1u);
    EXPECT_EQ(models.rowCount(), 3u);
    // The worst state sorts lowest, so descending order puts the best first. The sort is set while
    // the page is narrowed and must still hold after the next line shows all models again.
    models.sortBy(int(ModelColumn::State), SortOrder::Descending);
    models.narrow(TextFilter(), std::nullopt);
    EXPECT_EQ(models.cell(models.lines()[0], 0, wording), "m3.ogf"); // copied only: the best

    // A model counts once in each state that one of its names has, so the counts can add up to
    // more than the rows: all three models have a copied name, and m1.ogf is counted under missing
    // as well.
    const StateCounts everyModel = results.countStates(ResultsPage::Models, TextFilter());
    EXPECT_EQ(everyModel.rows, 3);
    EXPECT_EQ(everyModel.inState[std::size_t(TextureState::Missing)], 1);
    EXPECT_EQ(everyModel.inState[std::size_t(TextureState::Copied)], 3);
    EXPECT_EQ(everyModel.inState[std::size_t(TextureState::Failed)], 1);
    // Two rows match, fx\fire and fx\smoke. The missing frame fire02 adds nothing to the missing
    // count, since the texture page counts its top rows.
    const StateCounts fx = results.countStates(ResultsPage::Textures, TextFilter(u"fx"));
    EXPECT_EQ(fx.rows, 2);
    EXPECT_EQ(fx.inState[std::size_t(TextureState::FramesMissing)], 1);
    EXPECT_EQ(fx.inState[std::size_t(TextureState::Copied)], 1);
    EXPECT_EQ(fx.inState[std::size_t(TextureState::Missing)], 0);
    EXPECT_EQ(results.countStates(ResultsPage::Problems, TextFilter(u"nothing like it")).rows, 0);

    // With two numbers the first is the rows shown and the second all rows. When they are equal
    // the title falls back to the plain count, as in the next line.
    EXPECT_EQ(wording.page(ResultsPage::Textures, 2, 8), "Textures (2 of 8 shown)");
    EXPECT_EQ(wording.page(ResultsPage::Textures, 8, 8), "Textures (8 distinct)");
    EXPECT_EQ(ResultsWording(russianText).page(ResultsPage::Models, 1, 3), "Модели (показано 1 из 3)");
}

// A model that could not be read says so where its count of names would be;
// a list names no states.
TEST(ListResults, AnUnreadableModelIsMarked)
{
    JobReport report;
    // The report is filled by hand, so no files are needed. The first model was read and has one
    // name; the second carries a problem instead of names.
    report.models.push_back({"/m/a.ogf", "a.ogf", {u"act\\a"}, std::nullopt});
    report.models.push_back(
        {"/m/b.ogf", "b.ogf", {}, Problem{Problem::Kind::UnreadableModel, "/m/b.ogf", "Permission denied"}});
    const JobResults results(newJobRecord(kListJob, WorkFolder("w")), std::move(report));
    const ResultsWording wording;
    EXPECT_EQ(modelCell(results.models()[0], std::nullopt, ModelColumn::Names, wording), "1");
    EXPECT_EQ(modelCell(results.models()[1], std::nullopt, ModelColumn::Names, wording), "not read");
    EXPECT_EQ(ResultsWording(russianText).unreadable(), "не прочитана");
    // In a list job no texture was looked for, so a name's state cell is empty and, as checked
    // below, the state column is left out of the titles altogether.
    EXPECT_EQ(modelCell(results.models()[0], 0, ModelColumn::State, wording), "");
    EXPECT_EQ(columnTitles(results, ResultsPage::Models, wording).size(), 2u);
}

// With descriptors, a name shows its descriptor and the maps it names below
// it, as a sequence its frames; one with a map missing needs attention, and
// the models that name it reach them.
TEST(DescriptorResults, ANameShowsItsDescriptorAndMapsBelowIt)
{
    // Two textures share the map detail\d and one of them also names a map that does not exist,
    // which separates what is shared from what is missing.
    JobFolders folders;
    // An empty list: no name in this test can count as original.
    writeFile(folders.work / "OrigTextur.txt", "");
    writeFile(folders.source / "act/a.dds", "aaa");
    // Of the three places for names one is empty and gets no row; gone\n has no file anywhere in
    // the source and is what makes act\a need attention.
    writeFile(folders.source / "act/a.thm", descriptorNaming({"detail\\d", "", "gone\\n"}));
    writeFile(folders.source / "act/b.dds", "bb");
    writeFile(folders.source / "act/b.thm", descriptorNaming({"detail\\d", "", ""}));
    writeFile(folders.source / "detail/d.dds", "dddd");
    writeFile(folders.models / "m1.ogf", modelNaming({"act\\a"}));
    writeFile(folders.models / "m2.ogf", modelNaming({"act\\b"}));
    // Names the shared map directly, which gives detail\d a row of its own besides its places
    // below act\a and act\b.
    writeFile(folders.models / "m3.ogf", modelNaming({"detail\\d"}));
    RecordingForm form;
    clltr job = folders.job(kCopyJob);
    job.Details = Detail::PerName;
    // Without this choice the rows below a texture would not be what is tested here; it must be
    // set before the copy runs.
    job.Descriptors = DescriptorFiles::Include;
    const JobResults results(job, CopyTextures(form, job));
    // The sizes 3 and 2 are those of the .dds files alone. act\a comes first for its missing map;
    // the copied descriptor and map below it do not change that.
    EXPECT_EQ(describedRows(results),
        (std::vector<std::string>{
            "act\\a maps missing 3 1 [act\\a.thm copied] [detail\\d copied] [gone\\n missing]",
            "act\\b copied 2 1 [act\\b.thm copied] [detail\\d copied]",
            "detail\\d copied 4 1",
        }));
    EXPECT_EQ(results.count(TextureState::MapsMissing), 1);
    const auto paths = [&](std::u16string_view name) {
        std::vector<std::string> found;
        for (const ModelRow *model : results.modelsUsing(name))
            found.push_back(utf8(model->path));
        return found;
    };
    // A descriptor or map leads to the models naming the texture it belongs to, unlike a
    // sequence's frame, for which no models are found.
    EXPECT_EQ(paths(u"act\\a.thm"), std::vector<std::string>{"m1.ogf"});
    EXPECT_EQ(paths(u"gone\\n"), std::vector<std::string>{"m1.ogf"});
    // m1.ogf and m2.ogf reach the map through the descriptors of act\a and act\b, m3.ogf by naming
    // it.
    EXPECT_EQ(paths(u"detail\\d"), (std::vector<std::string>{"m1.ogf", "m2.ogf", "m3.ogf"}));
    EXPECT_EQ(results.textures()[2].models, 1); // its own row counts the models that name it
}

TEST(ListResults, GiveTheModelsWithTheirNamesInFileOrder)
{
    JobFolders folders;
    // The order b, a, b is neither sorted nor free of repeats, so sorting the names or dropping
    // the second b would show.
    writeFile(folders.models / "sub/m.ogf", modelNaming({"b", "a", "b"}));
    writeFile(folders.models / "n.ogf", modelNaming({"a"}));
    RecordingForm form;
    clltr job = folders.job(kListJob);
    job.Details = Detail::PerName;
    const JobResults results(job, ListTextures(form, job));
    ASSERT_EQ(results.models().size(), 2u);
    EXPECT_EQ(results.models()[0].path, u"n.ogf");
    EXPECT_EQ(std::filesystem::path(results.models()[1].path), std::filesystem::path("sub") / "m.ogf");
    EXPECT_EQ(results.models()[1].names, (std::vector<std::u16string>{u"b", u"a", u"b"}));
    // A list gives no texture rows, yet the models can still be looked up by name below, from the
    // names they hold.
    EXPECT_TRUE(results.textures().empty());
    EXPECT_EQ(results.modelsUsing(u"a").size(), 2u);
    // sub/m.ogf names b twice and is found once.
    EXPECT_EQ(results.modelsUsing(u"b").size(), 1u);
}

// One text typed into the filter, the key of a row it is held against, and whether the row stays.
struct FilterCase {
    const char *name;
    std::u16string typed;
    std::u16string key; // what filterKey makes of name and path
    bool matches;
};

class Filter : public testing::TestWithParam<FilterCase> { };

TEST_P(Filter, MatchesNamesAndPathsIgnoringLetterCase)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(TextFilter(c.typed).matches(c.key), c.matches);
}

// filterKey keeps its texts apart, so "aact", the end of act\a run into the start of act/a.dds,
// must not match. Cutting a key to 5 units leaves act\a alone, for typed texts exactly as long and
// one longer. "aab" is found in "aaab" only from the second unit. U+0141 and U+0441 share the low
// byte 0x41, so a search looking at low bytes must still tell them apart. The typed texts of 301
// units are longer than one byte can count.
INSTANTIATE_TEST_SUITE_P(Rows, Filter,
    testing::Values(FilterCase{"nothing typed", u"", filterKey({u"act\\a"}), true},
        FilterCase{"part of the name", u"ct\\", filterKey({u"act\\a", u"act/a.dds"}), true},
        FilterCase{"other case", u"ACT\\A", filterKey({u"act\\a"}), true},
        FilterCase{"Cyrillic in other case", u"WPN_Х", filterKey({u"wpn\\wpn_хol"}), true},
        FilterCase{"the path", u".DDS", filterKey({u"act\\a", u"act/a.dds"}), true},
        FilterCase{"not there", u"fx", filterKey({u"act\\a", u"act/a.dds"}), false},
        FilterCase{"from one text into the next", u"aact", filterKey({u"act\\a", u"act/a.dds"}), false},
        FilterCase{"the whole key", u"act\\a", filterKey({u"act\\a"}).substr(0, 5), true},
        FilterCase{"longer than the key", u"act\\aa", filterKey({u"act\\a"}).substr(0, 5), false},
        FilterCase{"at the end after a near miss", u"aab", filterKey({u"aaab"}), true},
        FilterCase{"a unit sharing its low byte", u"\u0441a", filterKey({u"\u0141a\u0441a"}), true},
        FilterCase{"longer than the longest shift", std::u16string(300, u'x') + u"y",
            filterKey({std::u16string(400, u'x') + u"y"}), true},
        FilterCase{
            "long and not there", std::u16string(300, u'x') + u"y", filterKey({std::u16string(400, u'x')}), false}),
    [](const testing::TestParamInfo<FilterCase> &row) {
        // GoogleTest accepts only letters, digits and underscores in the name of a parameterized
        // case, so the spaces of the readable names are replaced.
        std::string name = row.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(TextureSort, EachColumnSortsThenNameOrderIgnoringCase)
{
    const auto row = [](std::u16string name, TextureState state, std::u16string file, std::optional<std::uint64_t> size,
                         int models) {
        // The values go in by position, so the order of the row's fields matters here. The key
        // made by ntfsKey is what comparing by name without case relies on; a row made without it
        // would not sort by its name.
        TextureRow made{name, state, {}, file, size, models, {}, ntfsKey(name), {}};
        return made;
    };
    // "A" and "a" are equal but for case, and two rows have no size, so each column has ties or
    // gaps to settle.
    const std::vector<TextureRow> rows{row(u"b", TextureState::Copied, u"z.dds", 5, 1),
        row(u"A", TextureState::Missing, u"", std::nullopt, 3), row(u"a", TextureState::Copied, u"y.dds", 9, 1),
        row(u"c", TextureState::Present, u"a.dds", std::nullopt, 2)};
    // Ties in a column fall back to name order: by models, a and b both have 1, then come c with 2
    // and A with 3. An untold size sorts before any number, giving A and c, then b with 5 and a
    // with 9. An empty file text likewise comes first.
    const std::map<TextureColumn, std::vector<std::string>> expected{
        {TextureColumn::Name, {"A", "a", "b", "c"}},
        {TextureColumn::State, {"A", "a", "b", "c"}},
        {TextureColumn::File, {"A", "c", "a", "b"}},
        {TextureColumn::Size, {"A", "c", "b", "a"}},
        {TextureColumn::Models, {"a", "b", "c", "A"}},
    };
    for (const auto &[column, order] : expected) {
        // A fresh copy for each column, so that one column's order does not carry over into the
        // next.
        std::vector<TextureRow> sorted = rows;
        std::sort(sorted.begin(), sorted.end(),
            [by = column](const TextureRow &x, const TextureRow &y) { return textureRowBefore(x, y, by); });
        EXPECT_EQ(names(sorted), order) << int(column);
    }
}

// The models and problems of a job, in the order met, as their pages sort them.
class ModelAndProblemSort : public testing::Test {
protected:
    // Static, as it is called to initialize the member below and needs nothing of the fixture.
    static JobReport report()
    {
        JobReport report;
        // Only the number of names matters for sorting, so each model gets the same name that many
        // times.
        const auto model = [&report](std::filesystem::path relative, std::size_t names) {
            report.models.push_back({relative, relative, std::vector<std::u16string>(names, u"t"), {}});
        };
        model("b.ogf", 1);
        model("A.ogf", 3);
        model("_x.ogf", 2);
        model("a2.ogf", 3);
        // Written as UTF-16 so that the path does not depend on the platform's narrow encoding.
        model(u"Я.ogf", 1);
        // Two problems share a kind, and two reasons differ only in the case of their first
        // letter, so both columns have ties.
        report.problems
            = {{Problem::Kind::FailedCopy, "t/b.dds", "no room"}, {Problem::Kind::UnreadableModel, "m/Z.ogf", "Denied"},
                {Problem::Kind::UnreadableModel, "m/a.ogf", "bad header"},
                {Problem::Kind::UnlistableFolder, "m/sub", "denied"}};
        return report;
    }

    const JobResults results{newJobRecord(kListJob, WorkFolder("w")), report()};
};

// The column is a plain number because the models and the problems pages each have their own
// column type.
struct RowOrderCase {
    const char *name;
    ResultsPage page;
    int column;
    SortOrder order;
    std::vector<std::string> rows; // their names (a model's path, a problem's path) as sorted
};

// Joins the fixture holding the results with the parameter that tells how to sort them.
class RowOrders : public ModelAndProblemSort, public testing::WithParamInterface<RowOrderCase> { };

// The order both windows sort by: name order ignoring case (so "_" after the
// letters, Cyrillic after Latin), counts by value, kinds as listed; rows equal
// in the column keep the order met, whichever way.
TEST_P(RowOrders, SortByTheColumnInNameOrderIgnoringCase)
{
    const RowOrderCase &c = GetParam();
    ResultLines lines(results, c.page);
    lines.sortBy(c.column, c.order);
    std::vector<std::string> rows;
    // Lines with a child are the names below a model; they are left out so that only the sorted
    // rows are compared.
    for (const ResultLine &line : lines.lines())
        if (!line.child)
            rows.push_back(utf8(lines.name(line)));
    // Where paths use backslashes they are turned round, so one list of expected rows serves on
    // each platform.
    for (std::string &row : rows)
        std::replace(row.begin(), row.end(), '\\', '/');
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Results, RowOrders,
    testing::Values(RowOrderCase{"ModelPaths", ResultsPage::Models, int(ModelColumn::Path), SortOrder::Ascending,
                        {"A.ogf", "a2.ogf", "b.ogf", "_x.ogf", "Я.ogf"}},
        RowOrderCase{"ModelPathsDescending", ResultsPage::Models, int(ModelColumn::Path), SortOrder::Descending,
            {"Я.ogf", "_x.ogf", "b.ogf", "a2.ogf", "A.ogf"}},
        RowOrderCase{"ModelNames", ResultsPage::Models, int(ModelColumn::Names), SortOrder::Ascending,
            {"b.ogf", "Я.ogf", "_x.ogf", "A.ogf", "a2.ogf"}},
        RowOrderCase{"ModelNamesDescending", ResultsPage::Models, int(ModelColumn::Names), SortOrder::Descending,
            {"A.ogf", "a2.ogf", "_x.ogf", "b.ogf", "Я.ogf"}},
        RowOrderCase{"ProblemKinds", ResultsPage::Problems, int(ProblemColumn::Kind), SortOrder::Ascending,
            {"m/Z.ogf", "m/a.ogf", "m/sub", "t/b.dds"}},
        RowOrderCase{"ProblemPaths", ResultsPage::Problems, int(ProblemColumn::Path), SortOrder::Ascending,
            {"m/a.ogf", "m/sub", "m/Z.ogf", "t/b.dds"}},
        RowOrderCase{"ProblemReasons", ResultsPage::Problems, int(ProblemColumn::Reason), SortOrder::Ascending,
            {"m/a.ogf", "m/Z.ogf", "m/sub", "t/b.dds"}}),
    [](const auto &row) { return std::string(row.param.name); });

// A report as a copy of n names over n / 10 models would give, a tenth of the names missing.
JobReport copyReportOfNames(int n)
{
    JobReport report;
    CopyPart &copy = report.partToFill<CopyPart>();
    for (int i = 0; i < n; ++i) {
        // Numbered downwards, so the results have to sort the names themselves to pass the order
        // checks.
        const std::string name = "tex\\t" + std::to_string(n - i);
        const bool missing = i % 10 == 0;
        const std::filesystem::path file = missing ? "" : "tex/t" + std::to_string(n - i) + ".dds";
        // Copying char by char into UTF-16 works because these names are plain ASCII.
        copy.textures.push_back({std::u16string(name.begin(), name.end()),
            missing ? TextureState::Missing : TextureState::Copied, file, std::nullopt});
        // A missing name has no file, so nothing is planned for it.
        if (!missing)
            copy.plan.push_back({{file, std::uint64_t(i)}, PlannedFile::State::ToCopy});
        // True for i = 0 too, so there is a model before the next statement takes the last one.
        // Each model then collects ten names.
        if (i % 10 == 0)
            report.models.push_back({"m" + std::to_string(i) + ".ogf", "m" + std::to_string(i) + ".ogf", {}, {}});
        report.models.back().names.push_back(copy.textures.back().name);
    }
    // The files were added by falling number, so the plan is put in path order before it is handed
    // over.
    sortByPath(copy.plan);
    return report;
}

// Names sharing long starts, apart only further on, in letter case, or in
// length, still come in name order, those needing attention first.
TEST(CopyOrder, NamesSharingTheirStartsComeInNameOrder)
{
    // fire_lon and fire_long are starts of the longer names and come before them. The two names
    // ending in long_a are equal but for case and appear with the capitals first, which is also
    // the order they are listed in. fire_gone leads only because it is missing.
    const std::vector<std::u16string> names{u"fx\\fire_long_b", u"fx\\FIRE_LONG_a", u"fx\\fire_long_a", u"fx\\fire_lon",
        u"fx\\fire_long", u"fx\\fire_loNG_a2", u"fx\\fire_gone"};
    JobReport report;
    CopyPart &copy = report.partToFill<CopyPart>();
    Model model{{}, "m.ogf", {}, std::nullopt};
    for (const std::u16string &name : names) {
        const bool gone = name.ends_with(u"gone");
        // The copied names share one file, and nothing is planned, so only their state and name
        // can decide the order.
        copy.textures.push_back({name, gone ? TextureState::Missing : TextureState::Copied,
            gone ? std::filesystem::path() : std::filesystem::path("fx/t.dds"), std::nullopt});
        model.names.push_back(name);
    }
    report.models.push_back(model);
    const JobResults results(newJobRecord(kCopyJob, WorkFolder("w")), std::move(report));
    std::vector<std::u16string> shown;
    for (const TextureRow &row : results.textures())
        shown.push_back(row.name);
    EXPECT_EQ(shown,
        (std::vector<std::u16string>{u"fx\\fire_gone", u"fx\\fire_lon", u"fx\\fire_long", u"fx\\FIRE_LONG_a",
            u"fx\\fire_long_a", u"fx\\fire_loNG_a2", u"fx\\fire_long_b"}));
}

TEST(LargeResults, AHundredThousandNamesAreRowsCountedAndFiltered)
{
    constexpr int kNames = 100'000;
    clltr job = newJobRecord(kCopyJob, WorkFolder("w"));
    const JobResults results(job, copyReportOfNames(kNames));
    ASSERT_EQ(results.textures().size(), std::size_t(kNames));
    EXPECT_EQ(results.count(TextureState::Missing), kNames / 10);
    EXPECT_EQ(results.count(TextureState::Copied), kNames - kNames / 10);
    // The missing names needing attention must fill exactly the first tenth of the rows; the
    // copied ones after them are checked for name order below.
    EXPECT_TRUE(std::all_of(results.textures().begin(), results.textures().begin() + kNames / 10,
        [](const TextureRow &row) { return row.state == TextureState::Missing; }));
    EXPECT_TRUE(std::is_sorted(results.textures().begin() + kNames / 10, results.textures().end(),
        [](const TextureRow &a, const TextureRow &b) { return textureRowBefore(a, b, TextureColumn::Name); }));
    const TextFilter filter(u"T99");
    const auto matching = std::count_if(results.textures().begin(), results.textures().end(),
        [&filter](const TextureRow &row) { return filter.matches(row.filterKey); });
    // A row is counted once even when both its name and its file's path match. The highest number,
    // 100000, does not begin with 99, so nothing follows the five-digit names.
    EXPECT_EQ(matching, 1 + 10 + 100 + 1000); // t99, t99x, t99xx, t99xxx
    // t1 is the last name made and sits in the last model only.
    EXPECT_EQ(results.modelsUsing(u"tex\\t1").size(), 1u);
}

// Thousands of names, each named by three models (one of them twice), listed
// by the copy in another order than first named: each row counts its
// models, and each model's names carry their rows' states.
TEST(LargeResults, EveryNameCountsTheModelsNamingItAndGivesThemItsState)
{
    constexpr int kNames = 3000;
    const auto name = [](int n) {
        const std::string digits = std::to_string(n);
        return u"tex\\n" + std::u16string(digits.begin(), digits.end());
    };
    // Every seventh name is missing, so neighbouring names in a model often differ in state and a
    // state given to the wrong name shows.
    const auto stateOf = [](int n) { return n % 7 == 0 ? TextureState::Missing : TextureState::Copied; };
    JobReport report;
    CopyPart &copy = report.partToFill<CopyPart>();
    for (int m = 0; m < kNames; ++m) {
        report.models.push_back({{}, "m" + std::to_string(m) + ".ogf", {}, std::nullopt});
        // Name n is held by models n, n - 1 and n - 2, wrapping round at the ends: name 0 by
        // models 0, 2999 and 2998. The repeated m must not raise that count to four.
        for (const int n : {m, (m + 1) % kNames, m, (m + 2) % kNames})
            report.models.back().names.push_back(name(n));
    }
    // The copy lists the names from last to first, so a row's position here says nothing about
    // where a model first named it.
    for (int n = kNames - 1; n >= 0; --n)
        copy.textures.push_back({name(n), stateOf(n), std::filesystem::path(), std::nullopt});
    const JobResults results(newJobRecord(kCopyJob, WorkFolder("w")), std::move(report));
    ASSERT_EQ(results.textures().size(), std::size_t(kNames));
    EXPECT_TRUE(std::all_of(
        results.textures().begin(), results.textures().end(), [](const TextureRow &row) { return row.models == 3; }));
    ASSERT_EQ(results.models().size(), std::size_t(kNames));
    for (int m = 0; m < kNames; ++m) {
        // One state for each name, the repeat included. Model 6 names 6, 7, 6 and 8, so it expects
        // copied, missing, copied, copied.
        const std::vector<TextureState> expected{
            stateOf(m), stateOf((m + 1) % kNames), stateOf(m), stateOf((m + 2) % kNames)};
        EXPECT_EQ(results.models()[std::size_t(m)].nameStates, expected) << "model " << m;
    }
}

// A number of bytes and its wording in both languages; the Russian text has its own unit letters
// and a decimal comma.
struct SizeCase {
    const char *name;
    std::uint64_t bytes;
    const char *english;
    const char *russian;
};

class SizeWording : public testing::TestWithParam<SizeCase> { };

// A size in the unit that suits it, tenths below ten of it, in either language.
TEST_P(SizeWording, SaysASizeInItsUnit)
{
    EXPECT_EQ(ResultsWording().size(GetParam().bytes), GetParam().english);
    EXPECT_EQ(ResultsWording(russianText).size(GetParam().bytes), GetParam().russian);
}

// The unit is chosen before rounding: one byte below a megabyte is 1023.999 KB and reads "1024
// KB", not "1.0 MB". 1586 bytes are 1.549 KB and read "1.5 KB"; from ten of a unit the tenths go.
// Gigabytes are the largest unit, so 5 << 40 bytes read "5120 GB".
INSTANTIATE_TEST_SUITE_P(Sizes, SizeWording,
    testing::Values(SizeCase{"Nothing", 0, "0 B", "0 Б"}, SizeCase{"LastByte", 1023, "1023 B", "1023 Б"},
        SizeCase{"OneKilobyte", 1024, "1.0 KB", "1,0 КБ"}, SizeCase{"TenthsRounded", 1536 + 50, "1.5 KB", "1,5 КБ"},
        SizeCase{"TenKilobytesWhole", 10 * 1024, "10 KB", "10 КБ"},
        SizeCase{"JustBelowAMegabyte", 1024 * 1024 - 1, "1024 KB", "1024 КБ"},
        SizeCase{"Megabytes", 300u * 1024 * 1024, "300 MB", "300 МБ"},
        SizeCase{"TwoGigabytes", 2147483648u, "2.0 GB", "2,0 ГБ"},
        SizeCase{"TerabytesInGigabytes", 5ull << 40, "5120 GB", "5120 ГБ"}),
    [](const testing::TestParamInfo<SizeCase> &row) { return row.param.name; });

// The width each column wants, the room for all of them together, and the widths they get.
struct WidthCase {
    const char *name;
    std::vector<int> wanted;
    int room;
    std::vector<int> widths;
};

class ColumnFit : public testing::TestWithParam<WidthCase> { };

// Columns as wide as their texts where they fit; else the widest cut to one
// width and the narrow ones whole.
TEST_P(ColumnFit, CutsTheWidestColumnsOnly)
{
    EXPECT_EQ(fittedWidths(GetParam().wanted, GetParam().room), GetParam().widths);
}

// In "WidestCut" the narrow columns keep 50 and 30 of the 200, leaving 120 for the widest. In
// "TwoWideCutAlike" 280 - 80 = 200 is left and the columns wanting 300 and 400 get 100 each.
// "JustFit" sums to exactly the room and is not cut, and with no room each width is 0.
INSTANTIATE_TEST_SUITE_P(Widths, ColumnFit,
    testing::Values(WidthCase{"AllFit", {100, 50, 30}, 200, {100, 50, 30}},
        WidthCase{"JustFit", {100, 50, 30}, 180, {100, 50, 30}},
        WidthCase{"WidestCut", {300, 50, 30}, 200, {120, 50, 30}},
        WidthCase{"TwoWideCutAlike", {300, 50, 400, 30}, 280, {100, 50, 100, 30}},
        WidthCase{"NoRoomAtAll", {300, 50}, 0, {0, 0}}),
    [](const testing::TestParamInfo<WidthCase> &row) { return row.param.name; });

TEST(ColumnSample, MeasuresAFewHundredRowsSpreadOverAll)
{
    // Few rows are measured completely, in order.
    EXPECT_EQ(sampledRows(3), (std::vector<std::size_t>{0, 1, 2}));
    const std::vector<std::size_t> sample = sampledRows(100'000);
    // The exact number is left open; what counts is that it stays small however many rows there
    // are, starts at the first and reaches close to the last.
    EXPECT_LE(sample.size(), 300u);
    EXPECT_GE(sample.size(), 100u);
    EXPECT_EQ(sample.front(), 0u);
    EXPECT_GT(sample.back(), 99'000u);
    EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
}

// The input is just how many rows stand below each top row, and the output names each measured
// line by its top row and, for a row below, its index there.
struct LinesCase {
    const char *name;
    std::vector<std::size_t> children; // of each top row
    std::vector<SampledLine> lines;
};

class LineSample : public testing::TestWithParam<LinesCase> { };

// A tree's top rows and the rows below them, all of them while they are few.
TEST_P(LineSample, MeasuresTheRowsBelowTheRowsToo)
{
    EXPECT_EQ(sampledLines(GetParam().children), GetParam().lines);
}

// Top rows come first and the rows below them after, not mixed as in the tree: with counts 0, 2,
// 0, 1 the four top rows are followed by {1, 0}, {1, 1} and {3, 0}.
INSTANTIATE_TEST_SUITE_P(Trees, LineSample,
    testing::Values(LinesCase{"NoRows", {}, {}}, LinesCase{"NoneBelow", {0, 0}, {{0, std::nullopt}, {1, std::nullopt}}},
        LinesCase{"SomeBelow", {0, 2, 0, 1},
            {{0, std::nullopt}, {1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}, {1, 0}, {1, 1}, {3, 0}}},
        LinesCase{"BelowTheLastOnly", {0, 0, 3},
            {{0, std::nullopt}, {1, std::nullopt}, {2, std::nullopt}, {2, 0}, {2, 1}, {2, 2}}}),
    [](const testing::TestParamInfo<LinesCase> &row) { return row.param.name; });

// Many rows below many rows: a few hundred of those, spread from the first row's to the last's.
TEST(ColumnSample, MeasuresAFewHundredOfManyRowsBelow)
{
    // Every seventh row gets three below it: 14 286 rows with 42 858 below them, far more than may
    // be measured.
    std::vector<std::size_t> children(100'000, 0);
    for (std::size_t row = 0; row < children.size(); row += 7)
        children[row] = 3;
    const std::vector<SampledLine> lines = sampledLines(children);
    std::vector<SampledLine> below;
    // The child is optional, and the test is whether it is there, not its value, so an index of 0
    // counts too.
    std::copy_if(
        lines.begin(), lines.end(), std::back_inserter(below), [](const SampledLine &line) { return line.child; });
    EXPECT_GE(below.size(), 100u);
    EXPECT_LE(below.size(), 300u);
    // A row that is no multiple of 7 has nothing below it, so a line naming a child there fails,
    // as does an index above 2.
    for (const SampledLine &line : below)
        EXPECT_LT(*line.child, children[line.row]) << line.row;
    EXPECT_EQ(below.front(), (SampledLine{0, 0}));
    // The last row with any below it is 99 995, so the sample has to reach nearly that far.
    EXPECT_GT(below.back().row, 99'000u);
}

// A file's size is found by its path only where the job copied or would copy it.
TEST(FileSizesTest, FindsTheSizeOfEachFileToCopyOrUpdate)
{
    std::vector<PlannedFile> plan;
    // Each file's size is its own number, so a size found for the wrong path cannot go unnoticed.
    for (int file = 0; file < 5000; ++file)
        plan.push_back({{std::filesystem::path("act") / ("t" + std::to_string(file) + ".dds"), std::uint64_t(file)},
            file % 3 == 0 ? PlannedFile::State::ToUpdate : PlannedFile::State::ToCopy});
    // These two have sizes in the plan but are not going to be written, and the lookups below must
    // not find them.
    plan.push_back({{"fx/present.dds", 7}, PlannedFile::State::Present});
    plan.push_back({{"fx/differs.dds", 8}, PlannedFile::State::DiffersFromSource});
    const FileSizes sizes(plan);
    for (int file = 0; file < 5000; ++file)
        ASSERT_EQ(sizes.of(plan[std::size_t(file)].file.relative.native()), std::uint64_t(file)) << file;
    // Nothing is found for a file left as it is, a path not in the plan, a path differing only in
    // letter case, or an empty plan.
    EXPECT_EQ(sizes.of(std::filesystem::path("fx/present.dds").native()), std::nullopt);
    EXPECT_EQ(sizes.of(std::filesystem::path("fx/differs.dds").native()), std::nullopt);
    EXPECT_EQ(sizes.of(std::filesystem::path("act/t5000.dds").native()), std::nullopt);
    EXPECT_EQ(sizes.of(std::filesystem::path("act/T1.dds").native()), std::nullopt);
    EXPECT_EQ(FileSizes({}).of(std::filesystem::path("act/t1.dds").native()), std::nullopt);
}

TEST(ResultsWordingTest, EveryTextHasItsRussianTranslation)
{
    std::set<std::string> untranslated;
    // The wording passes each English text through this function, which notes those without a
    // translation on the way. The set is held by reference, so it fills while the texts below are
    // made.
    const ResultsWording wording([&untranslated](const char *english) {
        if (!hasRussianText(english))
            untranslated.insert(english);
        return russianText(english);
    });
    // Each text has to be asked for once, or its translation goes unchecked. The four sizes reach
    // the four units in turn; the last needs the wider type because 5 << 30 does not fit an int.
    std::vector<std::string> texts{wording.allStates(ResultsPage::Textures, 1),
        wording.allStates(ResultsPage::Models, 1), wording.filterHint(), wording.openFolder(FolderOf::Copy),
        wording.openFolder(FolderOf::Source), wording.openFolder(FolderOf::File), wording.copyNames(),
        wording.modelsUsing(u"a", 2), wording.size(1), wording.size(5 << 10), wording.size(5 << 20),
        wording.size(5ull << 30)};
    for (const TextureStateRow &row : kTextureStates) {
        texts.push_back(wording.stateCount(ResultsPage::Textures, row.state, 1));
        texts.push_back(wording.stateCount(ResultsPage::Models, row.state, 1));
    }
    for (const auto column :
        {TextureColumn::Name, TextureColumn::State, TextureColumn::File, TextureColumn::Size, TextureColumn::Models})
        texts.push_back(wording.column(column));
    for (const auto column : {ModelColumn::Path, ModelColumn::Names, ModelColumn::State})
        texts.push_back(wording.column(column));
    for (const auto column : {ProblemColumn::Kind, ProblemColumn::Path, ProblemColumn::Reason})
        texts.push_back(wording.column(column));
    for (const auto kind : {Problem::Kind::UnreadableModel, Problem::Kind::UnlistableFolder, Problem::Kind::FailedCopy,
             Problem::Kind::UnreadableSequence, Problem::Kind::UnencodableName})
        texts.push_back(wording.problemKind(kind));
    for (const auto page : {ResultsPage::Textures, ResultsPage::Models, ResultsPage::Problems}) {
        texts.push_back(wording.page(page, 3));
        texts.push_back(wording.page(page, 1, 3));
    }
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string &text) { return text.empty(); }));
    // The first entry is read only when the check fails, and then the set is not empty.
    EXPECT_TRUE(untranslated.empty()) << "untranslated: " << *untranslated.begin();
    EXPECT_EQ(ResultsWording(russianText).modelsUsing(u"wpn\\wpn_хol", 2), "Модели, где есть wpn\\wpn_хol: 2");
}

// The counts of the results, each with its unit: the state box and the
// texture page count distinct names (the rows), never files.
struct ResultsCount {
    const char *name;
    // A plain function pointer, which the lambdas in the table can become because they capture
    // nothing.
    std::string (*text)(const ResultsWording &wording);
    const char *english;
    const char *russian;
};

// The unit does not bend with the number, hence "1 models". The Russian texts put the number last,
// after the unit, so they too read the same for any count. The texture page says "distinct" where
// the state box says "names", both counting rows.
const ResultsCount kResultsCounts[] = {
    {"State", [](const ResultsWording &w) { return w.stateCount(ResultsPage::Textures, TextureState::Copied, 15); },
        "copied: 15 names", "скопирована, имён: 15"},
    {"MissingState",
        [](const ResultsWording &w) { return w.stateCount(ResultsPage::Textures, TextureState::Missing, 4); },
        "missing: 4 names", "не найдена, имён: 4"},
    {"AllStates", [](const ResultsWording &w) { return w.allStates(ResultsPage::Textures, 84); },
        "all states: 84 names", "все состояния, имён: 84"},
    {"ModelsState", [](const ResultsWording &w) { return w.stateCount(ResultsPage::Models, TextureState::Missing, 1); },
        "missing: 1 models", "не найдена, моделей: 1"},
    {"TexturesPage", [](const ResultsWording &w) { return w.page(ResultsPage::Textures, 84); },
        "Textures (84 distinct)", "Текстуры (различных: 84)"},
    {"ModelsPage", [](const ResultsWording &w) { return w.page(ResultsPage::Models, 3); }, "Models (3)", "Модели (3)"},
    {"ProblemsPage", [](const ResultsWording &w) { return w.page(ResultsPage::Problems, 1); }, "Problems (1)",
        "Проблемы (1)"},
};

class ResultsCounts : public testing::TestWithParam<ResultsCount> { };

// The same call is made with both wordings, so an entry's two texts cannot drift apart in what
// they count.
TEST_P(ResultsCounts, NameTheirUnits)
{
    EXPECT_EQ(GetParam().text(ResultsWording()), GetParam().english);
    EXPECT_EQ(GetParam().text(ResultsWording(russianText)), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(ResultsWordingTest, ResultsCounts, testing::ValuesIn(kResultsCounts),
    [](const testing::TestParamInfo<ResultsCount> &row) { return std::string(row.param.name); });
