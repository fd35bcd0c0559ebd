// The parts the copy action is built from: texture names as paths, the
// textures folder's index, sequence files, text files and the copy of one file. What needs POSIX
// (FIFOs, names differing only in case side by side) is in
// test_copy_parts_posix.cpp.
#include "text/NtfsOrder.h"
#include "copy/CopyDecision.h"
#include "copy/SequenceFile.h"
#include "copy/SourceIndex.h"
#include "platform/FileCopy.h"
#include "text/TextFile.h"
#include "text/TextureNames.h"
#include "support/CopyPartsTest.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include "support/Faults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <limits>
#include <span>
#include <thread>

using namespace std::string_literals;
using Lines = std::vector<std::u16string>;
using Files = std::map<std::string, std::string>;

struct RelativePathCase {
    const char *name;
    std::u16string texture;
    std::optional<std::u16string> path; // none when the name may not touch the disk
};

const RelativePathCase kRelativePaths[] = {
    {"WindowsSeparators", u"act\\act_a", u"act/act_a"},
    {"PosixSeparators", u"act/act_a", u"act/act_a"},
    {"LeadingSeparatorStaysInside", u"\\fx\\fire01", u"fx/fire01"},
    {"DoubledSeparatorsAndDots", u"act\\\\.\\act_a", u"act/act_a"},
    {"SpacesArePartOfNames", u"act\\Variation Mod\\gp5a", u"act/Variation Mod/gp5a"},
    {"CyrillicLetters", u"act\\\u0442\u0435\u043a", u"act/\u0442\u0435\u043a"},
    {"ParentFolder", u"..\\secret", std::nullopt},
    {"ParentFolderInside", u"act\\..\\..\\secret", std::nullopt},
    {"Drive", u"C:\\Windows\\win", std::nullopt},
    {"Stream", u"act\\a:stream", std::nullopt},
    {"UncShare", u"\\\\server\\share\\a", u"server/share/a"},
};

class RelativePaths : public testing::TestWithParam<RelativePathCase> { };

TEST_P(RelativePaths, NamesStayInsideTheFolder)
{
    EXPECT_EQ(textureRelativePath(GetParam().texture), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(TextureNames, RelativePaths, testing::ValuesIn(kRelativePaths), rowName<RelativePathCase>);

struct FrameCase {
    const char *name;
    std::u16string line;
    std::u16string frame;
};

const FrameCase kFrames[] = {
    {"NoExtension", u"ui\\ui_deadpda8", u"ui\\ui_deadpda8"},
    {"TgaExtension", u"fx\\fx_stalker_001.tga", u"fx\\fx_stalker_001"},
    {"BareNameWithExtension", u"fire_01.dds", u"fire_01"},
    {"TwoLetterExtensionKept", u"fx\\a.tg", u"fx\\a.tg"},
    {"JustAnExtension", u".dds", u""},
};

class FrameNames : public testing::TestWithParam<FrameCase> { };

TEST_P(FrameNames, ExtensionOfThreeIsDropped)
{
    EXPECT_EQ(frameTextureName(GetParam().line), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(TextureNames, FrameNames, testing::ValuesIn(kFrames), rowName<FrameCase>);

TEST(TextureNames, FolderParts)
{
    EXPECT_EQ(textureFolder(u"fx\\fire"), u"fx");
    EXPECT_EQ(textureFolder(u"a/b\\c"), u"a/b");
    EXPECT_EQ(textureFolder(u"fire"), u"");
    EXPECT_TRUE(namesAFolder(u"ui\\ui_a"));
    EXPECT_TRUE(namesAFolder(u"ui/ui_a"));
    EXPECT_FALSE(namesAFolder(u"ui_a"));
}

TEST(SourceIndex, MatchesAnyCase)
{
    TempFolder dir;
    for (const char *name : {"act/a.dds", "Fx/Fire.dds", ".hidden/x.dds", "act/.y.dds",
             "\xd0\xa2\xd0\x95\xd0\x9a/\xd0\xaf.dds"}) // "ТЕК/Я.dds"
        writeFile(dir.path(), name, "x");
    std::vector<Problem> problems;
    const SourceIndex index(dir.path(), cp1251(), {}, [&](Problem p) { problems.push_back(std::move(p)); });
    EXPECT_FALSE(index.stopped());
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(index.find(u"act/a.dds"), std::filesystem::path("act/a.dds"));
    EXPECT_EQ(index.find(u"ACT/A.DDS"), std::filesystem::path("act/a.dds"));
    EXPECT_EQ(index.find(u"fx/fire.dds"), std::filesystem::path("Fx/Fire.dds"));
    EXPECT_EQ(index.find(u"\u0442\u0435\u043a/\u044f.dds"), utf8Name("\xd0\xa2\xd0\x95\xd0\x9a/\xd0\xaf.dds"));
    EXPECT_FALSE(index.find(u"fx/fire.seq"));
    EXPECT_FALSE(index.find(u".hidden/x.dds"));
    EXPECT_FALSE(index.find(u"act/.y.dds"));
}

TEST(NtfsOrder, UpperCaseUnitsThenTheExactName)
{
    const std::vector<std::u16string> sorted{
        u"A", u"a", u"B", u"Z", u"_", u"\u00c4", u"\u0401", u"\u0451", u"\u042f", u"\u044f"};
    // Listed by key, ties by the exact name.
    const auto before = [](std::u16string_view a, std::u16string_view b) {
        return std::pair(ntfsKey(a), a) < std::pair(ntfsKey(b), b);
    };
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(before(sorted[i], sorted[i + 1]));
        EXPECT_FALSE(before(sorted[i + 1], sorted[i]));
    }
    EXPECT_EQ(ntfsKey(u"abz\u044f\u00e4"), u"ABZ\u042f\u00c4"); // "z", the last letter, too
}

struct SequenceCase {
    const char *name;
    Lines lines;
    Lines normal;
};

const SequenceCase kSequences[] = {
    {"NumberLineFirstRepeatsOnce", {u"05", u"fx\\b", u"fx\\a", u"fx\\b", u"fx\\a"}, {u"05", u"fx\\a", u"fx\\b"}},
    {"EndsTrimmedInnerBlanksKept", {u" \tact\\Variation Mod\\gp5a \t", u"act\\Variation Mod\\gp5a"},
        {u"act\\Variation Mod\\gp5a"}},
    {"LetterCaseCollapsesToTheFirst", {u"1", u"FX\\Fire", u"fx\\fire"}, {u"1", u"FX\\Fire"}},
    {"BlankLinesVanish", {u" ", u"\t", u"", u" \t "}, {}},
    {"NoNumberLine", {u"b", u"a"}, {u"a", u"b"}},
};

class SequenceLines : public testing::TestWithParam<SequenceCase> { };

TEST_P(SequenceLines, Normalised)
{
    EXPECT_EQ(NormalizeSequenceFile(GetParam().lines), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(SequenceFile, SequenceLines, testing::ValuesIn(kSequences), rowName<SequenceCase>);

struct TextCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

const TextCase kTexts[] = {
    {"CodePageAllBreaks", "a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
    {"FinalBreakAddsNoLine", "a\r\n\r\n", {u"a", u""}},
    {"CodePageLetters", "\xf5\xe0", {u"\u0445\u0430"}},
    {"ZeroEndsTheText", "a\nb\0c\nd"s, {u"a", u"b"}},
    {"Utf8Mark", "\xEF\xBB\xBF\xd1\x85\r\ny", {u"\u0445", u"y"}},
    {"Utf8MarkMalformed", "\xEF\xBB\xBFok\n\xC3", {}},
    {"Utf16Le", "\xFF\xFEx\0\n\0\x45\x04"s, {u"x", u"\u0445"}},
    {"Utf16Be", "\xFE\xFF\0x\0\r\0\n\x04\x45"s, {u"x", u"\u0445"}},
    {"Utf16LeOddLength", "\xFF\xFEx\0\n\0y\0z"s, {u"x", u"y"}},
    {"Utf16BeOddLength", "\xFE\xFF\0x\0"s, {u"x"}},
    {"Utf16ZeroEndsTheText", "\xFF\xFEx\0\0\0y\0"s, {u"x"}},
    {"Empty", "", {}},
};

class TextLines : public testing::TestWithParam<TextCase> { };

TEST_P(TextLines, MarksBreaksAndCodePage)
{
    EXPECT_EQ(textLines(GetParam().bytes, cp1251()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(TextFile, TextLines, testing::ValuesIn(kTexts), rowName<TextCase>);

const TextFileFault kTextFileFaults[] = {
    {"Missing", [](const std::filesystem::path &) {}, "CannotRead"},
    {"Folder", [](const std::filesystem::path &p) { std::filesystem::create_directory(p); }, "CannotRead"},
    {"OneByteOverTheLimit", [](const std::filesystem::path &p) { writeSparseFile(p, kMaxTextFileBytes + 1); },
        "FileTooLarge"},
    {"FourGigabytes", [](const std::filesystem::path &p) { writeSparseFile(p, std::uint64_t(4) << 30); },
        "FileTooLarge"},
    {"Utf8MarkOverOtherBytes", [](const std::filesystem::path &p) { writeFile(p, "\xEF\xBB\xBFok\r\n\xE0\r\n"); },
        "NotUtf8"},
};

// The first line that is not UTF-8 after the UTF-8 mark, lines broken as
// textLines breaks them; none without the mark or when the text is UTF-8.
struct BadLineCase {
    const char *name;
    std::string bytes;
    std::optional<std::size_t> line;
};

const BadLineCase kBadLines[] = {
    {"Valid", "\xEF\xBB\xBF\xd1\x85\r\ny", std::nullopt},
    {"NoMarkIsTheCodePages", "\xE0\r\n", std::nullopt},
    {"FirstLine", "\xEF\xBB\xBF\xC3", 1},
    {"AfterCrLf", "\xEF\xBB\xBFok\r\nok\r\n\xFF\r\nok", 3},
    {"AfterCrAndLf",
        "\xEF\xBB\xBF"
        "a\rb\nc\n\n\xC3(",
        5},
    {"TruncatedAtTheEnd",
        "\xEF\xBB\xBF"
        "a\n\xD1",
        2},
    {"SequenceCutByABreak",
        "\xEF\xBB\xBF"
        "a\n\xD1\n\x85",
        2},
    {"EncodedSurrogate", "\xEF\xBB\xBF\xED\xA0\x80", 1},
};

class FirstLineNotUtf8 : public testing::TestWithParam<BadLineCase> { };

TEST_P(FirstLineNotUtf8, IsFound)
{
    EXPECT_EQ(firstLineNotUtf8(GetParam().bytes), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(TextFile, FirstLineNotUtf8, testing::ValuesIn(kBadLines), rowName<BadLineCase>);

// Never waits on a special file and never reads past the limit: an error names the file.
TEST_P(TextFileFaults, RefusedWithAnErrorNamingTheFile)
{
    TempFolder dir;
    const std::filesystem::path path = dir / "OrigTextur.txt";
    GetParam().make(path);
    const TextFile text = readTextFile(path, cp1251());
    EXPECT_EQ(faultName(text.error), GetParam().kind);
    EXPECT_EQ(faultPath(text.error), path);
    EXPECT_TRUE(text.lines.empty());
    EXPECT_NE(describe(text.error).find(pathText(path)), std::string::npos) << describe(text.error);
}

INSTANTIATE_TEST_SUITE_P(TextFile, TextFileFaults, testing::ValuesIn(kTextFileFaults), rowName<TextFileFault>);

TEST(TextFile, AFileOfTheLargestSizeIsRead)
{
    TempFolder dir;
    std::string bytes(kMaxTextFileBytes, 'a');
    bytes[1] = '\n';
    writeFile(dir / "big.txt", bytes);
    const TextFile text = readTextFile(dir / "big.txt", cp1251());
    ASSERT_FALSE(text.error) << describe(text.error);
    ASSERT_EQ(text.lines.size(), 2u);
    EXPECT_EQ(text.lines[1].size(), kMaxTextFileBytes - 2);
}

// A stop reaches a copy in hand between its pieces: however large the file,
// the copy ends soon and leaves neither the target nor its temporary file.
TEST(FileCopy, AStopEndsACopyInHandAndLeavesNothing)
{
    TempFolder folder;
    writeSparseFile(folder / "large.dds", std::uintmax_t(2) << 30);
    const std::filesystem::path target = folder / "copies" / "large.dds";
    std::stop_source stop;
    std::atomic<bool> ended = false;
    std::jthread stopper([&] {
        // Once the copy has made its folder and its temporary file in it.
        std::error_code missing;
        while (!ended
            && !(std::filesystem::exists(target.parent_path())
                && !std::filesystem::is_empty(target.parent_path(), missing)))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stop.request_stop();
    });
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    const CopyOutcome outcome = PendingCopy::fill(
        folder / "large.dds", {folder / "copies", "large.dds"}, Placing::New, stop.get_token(), pending, failure);
    ended = true;
    EXPECT_EQ(outcome, CopyOutcome::Stopped) << failure.error.reason;
    EXPECT_EQ(filesBelow(target.parent_path()), (std::map<std::string, std::string>{}));
}

// A stop reaches a flush in hand too: it gives up, and the copy, never to be
// placed, leaves nothing once dropped.
TEST(FileCopy, AStopEndsAFlushInHandAndLeavesNothing)
{
    TempFolder folder;
    writeFile(folder / "a.dds", std::string(std::size_t(1) << 20, 'a'));
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    ASSERT_EQ(PendingCopy::fill(folder / "a.dds", {folder / "copies", "a.dds"}, Placing::New, {}, pending, failure),
        CopyOutcome::Copied)
        << failure.error.reason;
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(PendingCopy::flushTogether({&*pending, 1}, stop.get_token()));
    pending.reset();
    EXPECT_EQ(filesBelow(folder / "copies"), (std::map<std::string, std::string>{}));
}

// A file larger than the pieces a copy flushes as it goes comes out whole,
// each of its megabytes in its place, its progress told up to its size.
TEST(FileCopy, ALargeFileFlushedAsItIsWrittenIsCopiedWhole)
{
    TempFolder folder;
    std::string bytes;
    for (char megabyte = 0; megabyte < 70; ++megabyte)
        bytes += std::string(std::size_t(1) << 20, char('0' + megabyte));
    writeFile(folder / "large.dds", bytes);
    std::uint64_t told = 0;
    const auto tell = [&](std::uint64_t copied, std::uint64_t) {
        EXPECT_GT(copied, told);
        told = copied;
    };
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    ASSERT_EQ(PendingCopy::fill(folder / "large.dds", {folder / "copies", "large.dds"}, Placing::New, {}, pending,
                  failure, {.wayChecked = {}, .afterPiece = tell}),
        CopyOutcome::Copied)
        << failure.error.reason;
    ASSERT_TRUE(PendingCopy::flushTogether({&*pending, 1}, {}));
    ASSERT_EQ(pending->place(failure), CopyOutcome::Copied) << failure.error.reason;
    EXPECT_EQ(told, bytes.size());
    EXPECT_TRUE(readFile(folder / "copies" / "large.dds") == bytes); // megabytes: not printed
}

// A source an editor is still saving while it is copied: once its copy has
// read a piece, its first MiB is written again and its time moved on, after
// as many pieces as changes says.
struct ChangingSourceCase {
    const char *name;
    int changes;
    CopyOutcome outcome;
};

const ChangingSourceCase kChangingSources[] = {
    {"ChangedOnceIsCopiedAgain", 1, CopyOutcome::Copied},
    {"StillChangingFails", std::numeric_limits<int>::max(), CopyOutcome::Failed},
};

class ChangingSources : public testing::TestWithParam<ChangingSourceCase> { };

constexpr std::size_t kMiB = std::size_t(1) << 20;

// Rewrites the first MiB of file with the next letter and moves its time a minute on.
void saveAgain(const std::filesystem::path &file, char letter)
{
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(file);
    {
        std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
        bytes.write(std::string(kMiB, letter).data(), std::streamsize(kMiB));
        ASSERT_TRUE(bytes.good()) << file;
    }
    std::filesystem::last_write_time(file, time + std::chrono::minutes(1));
}

// No copy is left claiming the source's new time over its old first part:
// the source is copied again, or the copy fails on its side and leaves nothing.
TEST_P(ChangingSources, AreCopiedWholeOrFail)
{
    TempFolder folder;
    const std::filesystem::path source = folder / "saving.dds";
    writeFile(source, std::string(9 * kMiB, 'a')); // several pieces on every platform
    int changes = 0;
    const auto editor = [&](std::uint64_t, std::uint64_t) {
        if (changes < GetParam().changes)
            saveAgain(source, char('b' + changes++));
    };
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    const CopyOutcome filled = PendingCopy::fill(source, {folder / "copies", "saving.dds"}, Placing::New, {}, pending,
        failure, {.wayChecked = {}, .afterPiece = editor});
    ASSERT_EQ(filled, GetParam().outcome) << failure.error.reason;
    const std::filesystem::path target = folder / "copies" / "saving.dds";
    if (filled == CopyOutcome::Failed) {
        EXPECT_EQ(failure.side, CopySide::Source);
        EXPECT_EQ(
            describe(copyProblem(failure)), "Cannot copy " + pathText(source) + ": it changed while it was copied");
        EXPECT_FALSE(pending);
        EXPECT_EQ(filesBelow(target.parent_path()), (std::map<std::string, std::string>{}));
        return;
    }
    ASSERT_TRUE(pending);
    ASSERT_TRUE(PendingCopy::flushTogether({&*pending, 1}, {}));
    ASSERT_EQ(pending->place(failure), CopyOutcome::Copied) << failure.error.reason;
    EXPECT_TRUE(readFile(target) == readFile(source)); // megabytes: not printed
    EXPECT_EQ(std::filesystem::last_write_time(target), std::filesystem::last_write_time(source));
}

INSTANTIATE_TEST_SUITE_P(FileCopy, ChangingSources, testing::ValuesIn(kChangingSources), rowName<ChangingSourceCase>);

// A copy's last step keeps to its placing: a new copy never replaces a file
// that came to its place while it was being made (that file stays, the copy
// is dropped); an update replaces it.
struct MeanwhileCase {
    const char *name;
    Placing placing;
    CopyOutcome outcome;
    const char *left; // what the target holds after
};

const MeanwhileCase kMeanwhile[] = {
    {"NewKeepsIt", Placing::New, CopyOutcome::AlreadyPresent, "came meanwhile"},
    {"ReplaceReplacesIt", Placing::Replace, CopyOutcome::Updated, "source"},
};

class FileThatCameMeanwhile : public testing::TestWithParam<MeanwhileCase> { };

TEST_P(FileThatCameMeanwhile, IsTreatedAsThePlacingSays)
{
    const MeanwhileCase &c = GetParam();
    TempFolder folder;
    writeFile(folder / "a.dds", "source");
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    ASSERT_EQ(PendingCopy::fill(folder / "a.dds", {folder / "copies", "act/a.dds"}, c.placing, {}, pending, failure),
        CopyOutcome::Copied)
        << failure.error.reason;
    writeFile(folder / "copies/act/a.dds", "came meanwhile");
    ASSERT_TRUE(PendingCopy::flushTogether({&*pending, 1}, {}));
    EXPECT_EQ(pending->place(failure), c.outcome) << failure.error.reason;
    pending.reset();
    EXPECT_EQ(filesBelow(folder / "copies"), (std::map<std::string, std::string>{{"act/a.dds", c.left}}));
}

INSTANTIATE_TEST_SUITE_P(FileCopy, FileThatCameMeanwhile, testing::ValuesIn(kMeanwhile), rowName<MeanwhileCase>);

// A folder on a copy's way swapped for something else once it has been
// looked at and before the copy is written (a link put in its place, or a
// folder standing in for one where the system makes no links): the copy goes
// into the folder that was looked at, wherever it has been moved, or fails;
// nothing reaches what stands at its place now.
struct SwapCase {
    const char *name;
    // Puts the stand-in at place; false where the system cannot make it.
    std::function<bool(const std::filesystem::path &place, const std::filesystem::path &outside)> standIn;
};

const SwapCase kSwaps[] = {
    {"ForAnotherFolder",
        [](const std::filesystem::path &place, const std::filesystem::path &) {
            return std::filesystem::create_directory(place);
        }},
    {"ForALinkOutside",
        [](const std::filesystem::path &place, const std::filesystem::path &outside) {
            std::error_code linked;
            std::filesystem::create_directory_symlink(outside, place, linked);
            return !linked && std::filesystem::is_symlink(place);
        }},
};

class FolderSwappedMidCopy : public testing::TestWithParam<SwapCase> { };

TEST_P(FolderSwappedMidCopy, IsNeverWrittenThrough)
{
    TempFolder folder;
    const std::filesystem::path outside = folder / "outside";
    std::filesystem::create_directories(outside);
    if (!GetParam().standIn(folder / "probe", outside))
        GTEST_SKIP() << "this system makes no symbolic links here (Wine)";
    writeFile(folder / "a.dds", "source");
    std::filesystem::create_directories(folder / "copies/act");
    const CopyHooks swap{.wayChecked =
                             [&] {
                                 std::filesystem::rename(folder / "copies/act", folder / "copies/moved");
                                 ASSERT_TRUE(GetParam().standIn(folder / "copies/act", outside));
                             },
        .afterPiece = {}};
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    CopyOutcome outcome = PendingCopy::fill(
        folder / "a.dds", {folder / "copies", "act/a.dds"}, Placing::New, {}, pending, failure, swap);
    if (outcome == CopyOutcome::Copied) {
        ASSERT_TRUE(PendingCopy::flushTogether({&*pending, 1}, {}));
        outcome = pending->place(failure);
        pending.reset();
    }
    EXPECT_EQ(filesBelow(outside), Files{});
    EXPECT_EQ(filesBelow(folder / "copies/act"), Files{});
    if (outcome == CopyOutcome::Failed) {
        EXPECT_EQ(failure.side, CopySide::Target);
        return;
    }
    EXPECT_EQ(outcome, CopyOutcome::Copied) << failure.error.reason;
    EXPECT_EQ(filesBelow(folder / "copies/moved"), (Files{{"a.dds", "source"}}));
}

INSTANTIATE_TEST_SUITE_P(FileCopy, FolderSwappedMidCopy, testing::ValuesIn(kSwaps), rowName<SwapCase>);
