// Times ending a copy job that has a multi-gigabyte texture in flight: closing
// the window early in the copy (from the close to the window gone with the
// job stopped and its temporary file removed), and the Stop button with a
// gigabyte copied and while the copy is flushed (from the click to the job's
// end shown). Runs offscreen; prints the median and the slowest of a few runs
// in milliseconds.
#include "CopyTextures.h"
#include "FormServices.h"
#include "Unit1.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {


// The answers the folder dialogs give, in turn; every other service does nothing.
FormServices answering(std::vector<std::string> answers)
{
    FormServices services;
    services.chooseFolder = [answers, next = std::size_t(0)](QWidget *, const QString &) mutable {
        return next < answers.size() ? QString::fromStdString(answers[next++]) : QString();
    };
    services.showMessage = [](QWidget *, QMessageBox::Icon, const QString &, const QString &) {};
    services.openInShell = [](const QString &) { return true; };
    return services;
}

// The size of the copy's temporary file in folder; 0 while there is none.
std::uintmax_t temporarySize(const std::filesystem::path &folder)
{
    std::error_code failed;
    for (const auto &entry : std::filesystem::directory_iterator(folder, failed))
        if (entry.path().filename().string().starts_with(".kelvarn-"))
            return entry.file_size(failed);
    return 0;
}

std::size_t temporariesLeft(const std::filesystem::path &folder)
{
    std::error_code failed;
    std::size_t left = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder, failed))
        left += entry.path().filename().string().starts_with(".kelvarn-") ? 1u : 0u;
    return left;
}

// How a run ends the job, and when: once the copy's temporary file has this many bytes.
struct Ending {
    enum class By { Close, Stop } by;
    std::uintmax_t at;
    const char *what;
};

// One ending in mid-copy: its time in milliseconds, or a negative value when the copy ended first.
double endOnce(const Ending &ending, std::uintmax_t textureBytes, std::size_t &left)
{
    const QTemporaryDir scratch;
    const std::filesystem::path root = scratch.path().toStdString();
    for (const char *folder : {"models", "textures", "work"})
        std::filesystem::create_directories(root / folder);
    // A model naming the texture "big", as the copy's stop benchmark's.
    constexpr char kModel[] = "OGF\x04\x00\x01\x10\x00"
                              "big\x00models\\model_def_lplanes\x00\xff\xfe\x00\x00";
    std::ofstream(root / "models/m.ogf", std::ios::binary) << std::string(kModel, sizeof kModel - 1);
    std::ofstream(root / "work/OrigTextur.txt");
    std::ofstream(root / "textures/big.dds");
    std::filesystem::resize_file(root / "textures/big.dds", textureBytes); // sparse: made at once
    TForm1 form(answering({(root / "models").string(), (root / "textures").string()}),
        QString::fromStdString((root / "work").string()));
    form.show();
    form.setAction(kCopyJob);
    form.Button1->click();
    while (form.jobRunning() && temporarySize(root / "work/textures") < std::min(ending.at, textureBytes)) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!form.jobRunning())
        return -1;
    const auto start = std::chrono::steady_clock::now();
    if (ending.by == Ending::By::Close) {
        form.close();
    } else {
        form.Button2->click();
        while (form.jobRunning())
            QApplication::processEvents();
    }
    const double milliseconds
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    left += temporariesLeft(root / "work");
    return milliseconds;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const char *gib = std::getenv("BENCH_STOP_GIB");
    const std::uintmax_t textureBytes = std::uintmax_t(gib ? std::atoi(gib) : 4) << 30;
    const char *runsAsked = std::getenv("BENCH_RUNS");
    const int runs = runsAsked ? std::max(1, std::atoi(runsAsked)) : 5;
    const Ending endings[] = {
        {Ending::By::Close, std::uintmax_t(64) << 20, "window closed with a %d GiB copy in flight"},
        {Ending::By::Stop, std::uintmax_t(1) << 30, "Stop with a gigabyte of a %d GiB copy written"},
        {Ending::By::Stop, textureBytes, "Stop while a %d GiB copy is flushed"},
    };
    for (const Ending &ending : endings) {
        std::vector<double> times;
        std::size_t left = 0;
        for (int run = 0; run < runs; ++run)
            if (const double milliseconds = endOnce(ending, textureBytes, left); milliseconds >= 0)
                times.push_back(milliseconds);
        std::printf("  ");
        std::printf(ending.what, int(textureBytes >> 30));
        if (times.empty()) {
            std::printf(": every copy ended first\n");
            continue;
        }
        std::sort(times.begin(), times.end());
        std::printf(": median %.0f ms, slowest %.0f ms (%zu of %d runs mid-copy; %zu temporaries left)\n",
            times[times.size() / 2], times.back(), times.size(), runs, left);
    }
    return 0;
}
