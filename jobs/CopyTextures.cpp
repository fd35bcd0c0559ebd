#include "CopyTextures.h"

#include "JobChecks.h"
#include "JobGuard.h"
#include "copy/Cautions.h"
#include "report/CopyPart.h"
#include "UnfinishedFiles.h"
#include "copy/CopyPlan.h"
#include "copy/CopyQueue.h"
#include "copy/CopyReport.h"
#include "copy/MissingReport.h"
#include "copy/SourceIndex.h"
#include "copy/TextureResolver.h"
#include "platform/FileFacts.h"
#include "scan/ModelFeed.h"
#include "text/NameText.h"
#include "text/TextFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// Resolves one model's names; returns those found nowhere.
std::vector<std::u16string> resolveModelTextures(const Model &model, TextureResolver &resolver, BumpMaps bump)
{
    std::vector<std::u16string> missing;
    for (const std::u16string &texture : model.names)
        if (!ResolveTexture(resolver, texture, bump))
            missing.push_back(texture);
    return missing;
}

// What became of each file a job reached, by path: the copy's own account
// of each file, or the dry run's plan.
class FileStates {
public:
    FileStates(const std::vector<PlannedFile> &files, FilesWritten written)
        : m_files(files)
        , m_written(written)
    {
    }

    // The state of a name that resolved as resolution.
    TextureState of(const Resolution &resolution) const
    {
        if (resolution.found == Resolution::File::None)
            return resolution.state;
        return ofFile(resolution.file);
    }

    // The state of a file reached.
    TextureState ofFile(const std::filesystem::path &file) const
    {
        // Every file reached comes to an end; one that did not was left by a stop.
        const PlannedFile *found = findByPath(m_files, file);
        return found ? textureState(found->state, m_written) : TextureState::Stopped;
    }

private:
    const std::vector<PlannedFile> &m_files;
    const FilesWritten m_written;
};

std::vector<FrameEntry> framesOf(
    const std::filesystem::path &sequence, const TextureResolver &resolver, const FileStates &states)
{
    std::vector<FrameEntry> frames;
    for (const TextureResolver::NameIndex frame : resolver.frames(sequence)) {
        const Resolution resolution = resolver.resolution(frame);
        frames.push_back({std::u16string(resolver.name(frame)), states.of(resolution), resolution.file});
    }
    return frames;
}

// The descriptor of a name's file, when descriptors are followed and it has one, with the maps it names.
std::optional<DescriptorEntry> descriptorOf(
    const Resolution &resolution, const TextureResolver &resolver, const FileStates &states)
{
    const DescriptorLinks *links = resolver.descriptors();
    const std::filesystem::path *descriptor = links ? links->descriptorOf(resolution.file) : nullptr;
    if (!descriptor)
        return std::nullopt;
    DescriptorEntry entry{*descriptor, states.ofFile(*descriptor), {}};
    for (const NamedMap &map : links->maps(*descriptor)) {
        const Resolution resolved = resolver.resolution(resolver.indexOf(map.name));
        entry.maps.push_back({map.role, map.name, states.of(resolved), resolved.file});
    }
    return entry;
}

// The per-model and per-name details, when asked for: kept for the report,
// or told to the form as they are found.
class DetailRecorder {
public:
    DetailRecorder(Detail detail, JobForm &form)
        : m_detail(detail)
        , m_form(form)
    {
    }

    // A model whose names the resolver has resolved.
    void model(const Model &model, const TextureResolver &resolver)
    {
        if (m_detail == Detail::Summary)
            return;
        if (m_detail == Detail::PerName)
            m_models.push_back(model);
        else
            m_form.tellModel(model);
        for (const std::u16string &name : model.names) {
            const TextureResolver::NameIndex index = resolver.indexOf(name);
            if (index >= m_seen.size())
                m_seen.resize(index + 1);
            if (!m_seen[index])
                m_names.push_back(index);
            m_seen[index] = true;
        }
    }

    // Fills the report (or tells the form) once the resolver has done its
    // work, each name in the state its file came to.
    void fill(JobReport &report, CopyPart &copy, const TextureResolver &resolver, const FileStates &states)
    {
        report.models = std::move(m_models);
        for (const TextureResolver::NameIndex name : m_names) {
            const Resolution resolution = resolver.resolution(name);
            TextureEntry texture{
                std::u16string(resolver.name(name)), states.of(resolution), resolution.file, std::nullopt};
            if (resolution.found == Resolution::File::Sequence)
                texture.frames = framesOf(resolution.file, resolver, states);
            if (resolution.found != Resolution::File::None)
                texture.descriptor = descriptorOf(resolution, resolver, states);
            if (m_detail == Detail::PerName)
                copy.textures.push_back(std::move(texture));
            else
                m_form.tellTexture(texture);
        }
    }

private:
    const Detail m_detail;
    JobForm &m_form;
    std::vector<Model> m_models;
    // Each name once, first named first, by the resolver's index of it.
    std::vector<TextureResolver::NameIndex> m_names;
    std::vector<bool> m_seen; // by the resolver's index: whether in m_names
};

// The sequences whose frames, and descriptors whose maps, could not be read, by path.
std::vector<Problem> unreadableFiles(const TextureResolver &resolver)
{
    std::vector<Problem> problems = resolver.unreadableSequences();
    if (const DescriptorLinks *links = resolver.descriptors()) {
        const std::vector<Problem> descriptors = links->unreadable();
        problems.insert(problems.end(), descriptors.begin(), descriptors.end());
        std::sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) { return a.path < b.path; });
    }
    return problems;
}

// The unreadable sequences (and descriptors) that were copied: one that failed to copy is told once, as that.
std::vector<Problem> framesOfCopiedFiles(std::vector<Problem> unreadable, const std::set<std::filesystem::path> &failed,
    const std::filesystem::path &sourceDir)
{
    std::erase_if(unreadable,
        [&](const Problem &problem) { return failed.contains(problem.path.lexically_relative(sourceDir)); });
    return unreadable;
}

// A dry run's counts, the same as the copy's would be.
void tellPlan(CopyPart &copy, std::vector<PlannedFile> plan)
{
    for (const PlannedFile &file : plan) {
        const bool toWrite = file.state == PlannedFile::State::ToCopy || file.state == PlannedFile::State::ToUpdate;
        copy.copiedFiles += file.state == PlannedFile::State::ToCopy ? 1 : 0;
        if (file.state == PlannedFile::State::ToUpdate)
            ++*copy.updatedFiles; // set: only a job replacing differing files plans one
        copy.presentFiles += file.state == PlannedFile::State::Present ? 1 : 0;
        copy.bytesToCopy += toWrite ? file.file.size : 0;
        if (file.state == PlannedFile::State::DiffersFromSource)
            copy.differing.push_back(file.file.relative);
    }
    copy.plan = std::move(plan);
}

// The files a dry run found it could not copy, by relative path.
std::set<std::filesystem::path> failedInPlan(const std::vector<PlannedFile> &plan)
{
    std::set<std::filesystem::path> files;
    for (const PlannedFile &file : plan)
        if (file.state == PlannedFile::State::Unreadable || file.state == PlannedFile::State::Blocked)
            files.insert(file.file.relative);
    return files;
}

std::set<std::filesystem::path> failedInCopy(const std::map<std::filesystem::path, CopySide> &failed)
{
    std::set<std::filesystem::path> files;
    for (const auto &entry : failed)
        files.insert(entry.first);
    return files;
}

void showResults(JobForm &form, const WorkFolder &work, const MissingReport &missing)
{
    SystemError error;
    const std::optional<FileFacts> textures = lookAt(work.textures(), error);
    if (textures && textures->kind == FileKind::Folder)
        form.openInShell(work.textures());
    if (missing.hasModels())
        form.openInShell(work.missingReport());
}

void copyAll(JobForm &form, const clltr &job, const CodePage &codePage, JobReport &report)
{
    CopyPart &copy = report.partToFill<CopyPart>();
    if ((report.error = copyJobError(job)))
        return;
    const TextFile origList = readTextFile(job.OrigListFileName, codePage);
    if ((report.error = origList.error))
        return;
    if (std::optional<Caution> paths = pathLikeOriginals(job.OrigListFileName, origList.lines))
        report.cautions.push_back(std::move(*paths));
    const std::stop_token stop = form.stopToken();
    const bool dryRun = job.Kind == &kDryRunJob;
    const std::filesystem::path target = job.Work.textures();
    if (!dryRun)
        removeUnfinishedFiles(target, Reach::AllBelow, stop);
    std::vector<Problem> sourceProblems;
    const SourceIndex source(job.SourceTexturesDir, codePage, stop,
        [&sourceProblems](Problem problem) { sourceProblems.push_back(std::move(problem)); });
    // A dry run only plans: no copying threads are started for it. A copy
    // whose names are to be told keeps what became of each file.
    CopyPlan plan(job.SourceTexturesDir, target, job.Differing);
    std::optional<CopyQueue> copies;
    if (!dryRun)
        copies.emplace(job.SourceTexturesDir, target, job.Differing,
            job.Details == Detail::Summary ? FileRecords::CountsOnly : FileRecords::EachFile, stop);
    TextureResolver resolver(
        source, job.SourceTexturesDir, origList.lines, codePage, [&](const std::filesystem::path &relative) {
            if (copies)
                copies->add(relative);
            else
                plan.add(relative);
        });
    if (job.Descriptors == DescriptorFiles::Include)
        resolver.followDescriptors(job.Bump);
    MissingReport missing(job.Work.missingReport(), codePage, dryRun ? ReportWriting::CountOnly : ReportWriting::Write);
    DetailRecorder details(job.Details, form);
    const bool finished
        = !source.stopped() && readEachModel(form, job.ModelsDir, codePage, report, [&](const Model &model) {
              const std::vector<std::u16string> missingNames = resolveModelTextures(model, resolver, job.Bump);
              details.model(model, resolver);
              for (auto &[sequence, frame] : resolver.takeMissingFrames())
                  copy.missingFrames.push_back({model.relative, std::move(sequence), std::move(frame)});
              if (DescriptorLinks *links = resolver.descriptors())
                  for (auto &[descriptor, map] : links->takeMissingMaps())
                      copy.missingMaps.push_back({model.relative, std::move(descriptor), std::move(map)});
              if (!missingNames.empty() && !report.error)
                  report.error = missing.add(relativePathText(model.relative, codePage), missingNames);
          });
    CopyTally tally
        = copies ? copies->finish([&form](const CopyProgress &progress) { form.showCopying(progress); }) : CopyTally{};
    // Told however the job ends: what was copied stays.
    copy.copiedFiles = tally.copied;
    copy.presentFiles = tally.alreadyPresent;
    copy.differing = tally.differing;
    if (job.Differing == DifferingTargets::Replace)
        copy.updatedFiles = tally.updated; // a dry run's: counted from its plan
    if (tally.noRoom && !report.error)
        report.error = jobfault::DiskFull{target, tally.noRoom->reason, tally.copied};
    if (report.error)
        return;
    if (!finished || stop.stop_requested()) {
        report.ending = JobEnding::Stopped;
        // The window shows what the job did before the stop: the names met, each in the state its file reached.
        if (job.Details == Detail::PerName) {
            details.fill(report, copy, resolver, FileStates(tally.files, FilesWritten::Yes));
            copy.plan = std::move(tally.files); // with the sizes of the files copied before the stop
        }
        return;
    }
    report.problems.insert(report.problems.end(), sourceProblems.begin(), sourceProblems.end());
    if (std::optional<Caution> empty = noTextureFiles(job.SourceTexturesDir, source))
        report.cautions.push_back(std::move(*empty));
    // A file is counted once, under what happened to it: a sequence copied whose
    // frames could not be read is copied, its frames a problem of their own.
    const std::vector<Problem> failures = dryRun ? plan.failures() : tally.failures;
    std::vector<PlannedFile> files = dryRun ? plan.files() : std::move(tally.files); // sorted once
    const std::set<std::filesystem::path> failed = dryRun ? failedInPlan(files) : failedInCopy(tally.failedFiles);
    const std::vector<Problem> unreadableFrames
        = framesOfCopiedFiles(unreadableFiles(resolver), failed, job.SourceTexturesDir);
    report.problems.insert(report.problems.end(), failures.begin(), failures.end());
    report.problems.insert(report.problems.end(), unreadableFrames.begin(), unreadableFrames.end());
    copy.failedFiles = int(failures.size());
    copy.missingNames = int(missing.distinctNameCount());
    copy.missing = missing.takeDistinctNames();
    copy.missingFrameNames = resolver.missingFrameNameCount();
    if (const DescriptorLinks *links = resolver.descriptors())
        copy.missingMapNames = links->missingMapNameCount();
    details.fill(report, copy, resolver, FileStates(files, dryRun ? FilesWritten::PlannedOnly : FilesWritten::Yes));
    if (dryRun)
        tellPlan(copy, std::move(files));
    else if (job.Details == Detail::PerName)
        copy.plan = std::move(files);
    if ((report.error = missing.commit()) || dryRun)
        return;
    showResults(form, job.Work, missing);
}

std::filesystem::path targetFolder(const clltr &job)
{
    return job.Work.textures();
}

} // namespace

JobReport CopyTextures(JobForm &form, const clltr &job)
{
    const WorkFolderUse use = job.Kind == &kDryRunJob ? WorkFolderUse::None : WorkFolderUse::Writes;
    return guardJob(
        form, job, use, [&](const CodePage &codePage, JobReport &report) { copyAll(form, job, codePage, report); });
}

const JobKind kCopyJob{
    .name = "copy",
    .run = CopyTextures,
    .counts = copyCounts,
    .sections = copySections,
    .figures = copyFigures,
    .startError = modelsFolderError,
    .output = JobOutput::Textures,
    .outputPlace = targetFolder,
    .countedWarnings = copyWarningsCounted,
    .eachWarning = copyWarningsEach,
};

const JobKind kDryRunJob{
    .name = "dry-run",
    .run = CopyTextures,
    .counts = dryRunCounts,
    .sections = dryRunSections,
    .figures = dryRunFigures,
    .startError = modelsFolderError,
    .countedWarnings = copyWarningsCounted,
    .eachWarning = copyWarningsEach,
};
