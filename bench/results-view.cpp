// Times the window's results view on a copy of 100,000 distinct texture
// names: from the job's report reaching the window to its rows painted, and
// then narrowing them with the filter. Runs offscreen; prints the median of
// a few runs in milliseconds.
#include "report/CopyPart.h"
#include "CopyTextures.h"
#include "FormServices.h"
#include "JobResults.h"
#include "ResultsView.h"
#include "Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kNames = 100000;
constexpr int kNamesPerModel = 5;
constexpr int kRuns = 5;

std::u16string ascii(const std::string &text)
{
    return std::u16string(text.begin(), text.end());
}

// A copy's report as a job hands it over: every name its own file, one in ten found nowhere.
JobReport copyReport()
{
    JobReport report;
    CopyPart &copy = report.partToFill<CopyPart>();
    for (int model = 0; model < kNames / kNamesPerModel; ++model) {
        Model read{{}, "level/model_" + std::to_string(model) + ".ogf", {}, std::nullopt};
        for (int i = 0; i < kNamesPerModel; ++i) {
            const int n = model * kNamesPerModel + i;
            read.names.push_back(ascii("act\\texture_" + std::to_string(n)));
            const bool missing = n % 10 == 0;
            const std::filesystem::path file = missing
                ? std::filesystem::path()
                : std::filesystem::path("act/texture_" + std::to_string(n) + ".dds");
            copy.textures.push_back(
                {read.names.back(), missing ? TextureState::Missing : TextureState::Copied, file, {}});
            if (!missing)
                copy.plan.push_back({{file, 4096}, PlannedFile::State::ToCopy});
        }
        report.models.push_back(std::move(read));
    }
    sortByPath(copy.plan);
    report.textureNameCount = kNames;
    return report;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QTemporaryDir work;
    clltr job = newJobRecord(kCopyJob, WorkFolder(work.path().toStdString()));
    job.ModelsDir = "/mods/models";
    job.SourceTexturesDir = "/mods/textures";
    const JobReport report = copyReport();
    std::vector<double> built;
    std::vector<double> shown;
    std::vector<double> filtered;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        const JobResults rows(job, report); // the part without Qt
        built.push_back(millisecondsSince(start));

        TForm1 form(FormServices::desktop(), work.path());
        form.show();
        QApplication::processEvents();
        start = std::chrono::steady_clock::now();
        form.showResults(job, report);
        form.grab(); // paints the form with the rows on screen
        shown.push_back(millisecondsSince(start));
        start = std::chrono::steady_clock::now();
        form.Results->Filter->setText(QStringLiteral("texture_4242"));
        QApplication::processEvents();
        form.grab();
        filtered.push_back(millisecondsSince(start));
    }
    std::printf("  results view: %d names on screen %5.0f ms (of which their rows %4.0f ms), filtered %4.0f ms; "
                "median of %d\n",
        kNames, median(shown), median(built), median(filtered), kRuns);
    return 0;
}
