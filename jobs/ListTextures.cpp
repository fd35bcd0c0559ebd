/*
 * Writes the list of texture names while the models are being read, and describes this job as a
 * JobKind. ListTextures hands writeList to guardJob, which supplies the code page and the report;
 * writeList feeds each model to the file and, if the record asks, to the report or the form.
 * Errors travel back in report.error.
 */
#include "ListTextures.h"

#include "JobChecks.h"
#include "JobGuard.h"
#include "present/JsonReportWriter.h"
#include "present/ModelText.h"
#include "present/Wording.h"
#include "scan/ModelFeed.h"
#include "text/TextFileWriter.h"

namespace {

// Writes the list, model by model, as the models are read.
void writeList(JobForm &form, const clltr &job, const CodePage &codePage, JobReport &report)
{
    TextFileWriter list(job.Work.listFile(), codePage);
    if ((report.error = list.open()))
        return;
    // Each model's block goes out as soon as it is read: memory stays flat on big trees.
    const bool finished = readEachModel(form, job.ModelsDir, codePage, report, [&](const Model &model) {
        if (job.Details == Detail::PerName)
            report.models.push_back(model);
        else if (job.Details == Detail::PerNameToForm)
            form.tellModel(model);
        writeModelBlock(list, model, codePage);
    });
    // Commit comes only after the last model; a stopped or failed read returns without it. The
    // shell is asked to open the list only once the commit has succeeded.
    if (!finished || (report.error = list.commit()))
        return;
    form.openInShell(job.Work.listFile());
}

std::string listCounts(const Wording &wording, const JobReport &report)
{
    return wording.modelsRead(report) + wording.unreadableModels(report);
}

void listSections(JsonReportWriter &out, const JobReport &report)
{
    out.models(report.models);
}

nlohmann::ordered_json noFigures(const JobReport &)
{
    // An empty object, since a default-constructed JSON value would be null.
    return nlohmann::ordered_json::object();
}

std::filesystem::path writtenList(const clltr &job)
{
    return job.Work.listFile();
}

} // namespace

JobReport ListTextures(JobForm &form, const clltr &job)
{
    return guardJob(form, job, WorkFolderUse::Writes,
        [&](const CodePage &codePage, JobReport &report) { writeList(form, job, codePage, report); });
}

// The members not named here keep their defaults: the input is a models folder, and there are no
// warnings of its own.
const JobKind kListJob{
    .name = "list",
    .run = ListTextures,
    .counts = listCounts,
    .sections = listSections,
    .figures = noFigures,
    .startError = modelsFolderError,
    .output = JobOutput::List,
    .outputPlace = writtenList,
};
