#include "WorkFolder.h"

#include "platform/AtomicFile.h"

namespace {

// True when a file can be made in folder (tried, not guessed from permissions).
bool canWriteIn(const std::filesystem::path &folder)
{
    AtomicFile probe(folder / "Kelvarn write test");
    SystemError error;
    return probe.open(error); // dropped uncommitted: nothing stays
}

} // namespace

std::filesystem::path chooseWorkFolder(
    const std::filesystem::path &programFolder, const std::filesystem::path &documentsFolder)
{
    if (canWriteIn(programFolder))
        return programFolder;
    if (documentsFolder.empty()) // unknown: never a folder relative to wherever the program was started
        return {};
    const std::filesystem::path own = documentsFolder / "Kelvarn";
    std::error_code error;
    std::filesystem::create_directories(own, error);
    return !error && canWriteIn(own) ? own : std::filesystem::path();
}
