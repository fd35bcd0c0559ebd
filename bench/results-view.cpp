// Times the window's results view on a copy of 100,000 distinct texture
// names: from the job's report reaching the window to its rows painted, then
// a keystroke in the filter to the view painted again; and the memory the
// window holds with them. Runs offscreen or on an X server (QT_QPA_PLATFORM);
// prints the median of a few runs in milliseconds.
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
#include <fstream>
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

// The filter box given text, as a keystroke gives it, until the view is painted again.
double keystroke(TForm1 &form, const QString &text)
{
    const auto start = std::chrono::steady_clock::now();
    form.Results->Filter->setText(text);
    QApplication::processEvents();
    form.grab();
    return millisecondsSince(start);
}

// The memory the process holds now, as the system counts it (VmRSS).
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QTemporaryDir work;
    clltr job = newJobRecord(kCopyJob, WorkFolder(work.path().toStdString()));
    job.ModelsDir = "/mods/models";
    job.SourceTexturesDir = "/mods/textures";
    std::vector<double> built;
    std::vector<double> shown;
    std::vector<double> filtered;
    std::vector<double> narrowed; // one more letter typed, then taken back
    for (int run = 0; run < kRuns; ++run) {
        // The job hands its report over, moved: made afresh for each run, untimed.
        JobReport report = copyReport();
        auto start = std::chrono::steady_clock::now();
        {
            const JobResults rows(job, std::move(report)); // the part without Qt
            built.push_back(millisecondsSince(start));
        }
        TForm1 form(FormServices::desktop(), work.path());
        form.show();
        QApplication::processEvents();
        report = copyReport();
        start = std::chrono::steady_clock::now();
        form.showResults(job, std::move(report));
        form.grab(); // paints the form with the rows on screen
        shown.push_back(millisecondsSince(start));
        filtered.push_back(keystroke(form, QStringLiteral("texture_4")));
        narrowed.push_back(
            std::max(keystroke(form, QStringLiteral("texture_42")), keystroke(form, QStringLiteral("texture_4"))));
        if (run + 1 == kRuns)
            std::printf("  results view: %d names on screen %5.0f ms (of which their rows %4.0f ms), a filter's "
                        "keystroke %4.0f ms (the next %4.0f ms); the window holds %4.0f MB; median of %d\n",
                kNames, median(shown), median(built), median(filtered), median(narrowed), residentMegabytes(), kRuns);
    }
    return 0;
}
