#include "ListTextures.h"

#include "JobGuard.h"
#include "scan/ModelFeed.h"
#include "text/NameText.h"
#include "text/TextFileWriter.h"

namespace {

const std::u16string kHashes(21, u'#');
const std::u16string kTexturesHeader = u"Textures-------------";
const std::u16string kDashes(21, u'-');

// One model's block of the list: its path, then its names numbered from 1.
void writeModel(TextFileWriter &list, const Model &model, const CodePage &codePage)
{
    list.writeLines({kHashes, relativePathText(model.relative, codePage), kTexturesHeader});
    for (std::size_t n = 0; n < model.names.size(); ++n)
        list.writeLine(numbered(n + 1, model.names[n]));
    list.writeLines({kDashes, kHashes, {}, {}, {}});
}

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
        writeModel(list, model, codePage);
    });
    if (!finished || (report.error = list.commit()))
        return;
    form.openInShell(job.Work.listFile());
}

} // namespace

JobReport ListTextures(JobForm &form, const clltr &job)
{
    return guardJob(form, job, WorkFolderUse::Writes,
        [&](const CodePage &codePage, JobReport &report) { writeList(form, job, codePage, report); });
}
