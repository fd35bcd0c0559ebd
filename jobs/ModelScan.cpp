/*
 * Finds model files below a folder and reads the texture names out of them. The walk picks files
 * by extension and hands on their relative paths; ModelReader then passes a file piece by piece
 * through a scanner and decodes the names found. Trouble with a folder or file is returned as a
 * FileProblem, so the caller can go on with the rest.
 */
#include "ModelScan.h"

#include "Ascii.h"
#include "FolderWalk.h"
#include "TextureNameScan.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Models are read in pieces of this size, whatever their own size.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

// True for a name ending in ".ogf" in any letter case.
bool isModelFileName(const std::filesystem::path &name)
{
    const auto &native = name.native();
    constexpr std::string_view kExtension = ".ogf";
    if (native.size() < kExtension.size())
        return false;
    // Compares only the last four characters. Clearing bit 0x20 turns a lower-case ASCII letter
    // into its capital, 'o' 0x6F into 'O' 0x4F, so the extension above must stay in lower case.
    return std::equal(kExtension.begin(), kExtension.end(), native.end() - kExtension.size(),
        [](char wanted, auto actual) { return actual == wanted || actual == (wanted & ~0x20); });
}

} // namespace

bool findModelFiles(const std::filesystem::path &dir, const CodePage &codePage, std::stop_token stop,
    const std::function<void(std::filesystem::path)> &found, const std::function<void(FileProblem)> &problem)
{
    return walkFolders(
        dir, codePage, stop,
        [&found](const std::filesystem::path &relative, const FolderListing &listing) {
            for (const std::filesystem::path &name : listing.files)
                if (isModelFileName(name))
                    found(relative / name);
        },
        problem);
}

std::vector<FileProblem> FindModelFiles(const std::filesystem::path &dir, clltr &job)
{
    std::vector<FileProblem> problems;
    const std::optional<CodePage> codePage = CodePage::named(job.CodePage);
    // An unknown code page ends the call before the walk: job.Models stays as it was and no
    // problem is told.
    if (!codePage)
        return problems;
    (void)findModelFiles(
        dir, *codePage, {}, [&](std::filesystem::path relative) { job.Models.push_back(dir / relative); },
        [&problems](FileProblem problem) { problems.push_back(std::move(problem)); });
    return problems;
}

ModelReader::ModelReader(const CodePage &codePage)
    : m_codePage(codePage)
    , m_buffer(kPieceBytes, '\0')
{
}

Model ModelReader::read(std::filesystem::path path, std::filesystem::path relative, std::stop_token stop)
{
    Model model{std::move(path), std::move(relative), {}, std::nullopt};
    // Drops the names gathered so far, so that a model with a problem never shows a partial list.
    const auto fail = [&model](std::string reason) {
        model.names.clear();
        model.problem = FileProblem{FileProblem::Kind::UnreadableModel, model.path, std::move(reason)};
        return std::move(model);
    };
    SystemError error;
    std::optional<InputFile> file = InputFile::open(model.path, error);
    if (!file)
        return fail(error.reason);
    // One scanner serves the whole file, because a piece may end in the middle of a name.
    TextureNameScanner scanner;
    const auto addName = [&](std::string_view name) { model.names.push_back(m_codePage.decode(name)); };
    // Bounded by the size taken at opening: a file of 2.5 MiB takes at least three reads, and an
    // empty one gives no names and no problem.
    for (std::uint64_t left = file->size(); left > 0;) {
        if (stop.stop_requested())
            return fail("stopped");
        const std::optional<std::size_t> got
            = file->read(m_buffer.data(), std::min<std::uint64_t>(left, kPieceBytes), error);
        if (!got)
            return fail(error.reason);
        // With bytes still due, a read of nothing would leave the count unchanged and the loop
        // would never end.
        if (*got == 0)
            return fail("the file got shorter while it was read");
        if (!scanner.scan(std::string_view(m_buffer.data(), *got), addName))
            return fail(fmt::format("a texture name is longer than {} bytes", TextureNameScanner::kMaxNameBytes));
        // Takes off what was really read, which may be less than was asked for.
        left -= *got;
    }
    return model;
}

void ReadModelTextures(clltr &job, const Model &model)
{
    job.Textures.clear();
    for (std::size_t n = 0; n < model.names.size(); ++n)
        job.Textures.push_back(
            job.Numbered == NameNumbering::Numbered ? numbered(n + 1, model.names[n]) : model.names[n]);
}
