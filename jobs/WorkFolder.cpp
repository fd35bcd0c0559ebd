#include "WorkFolder.h"

#include "platform/AtomicFile.h"

namespace {

const char kOwnFolderName[] = "Kelvarn";

// True when a file can be made in folder (tried, not guessed from permissions).
bool canWriteIn(const std::filesystem::path &folder)
{
    AtomicFile probe(folder / "Kelvarn write test");
    SystemError error;
    return probe.open(error); // dropped uncommitted: nothing stays
}

// Kelvarn's own folder in the documents folder, made when missing; empty when
// it cannot be made or written.
std::filesystem::path ownFolderIn(const std::filesystem::path &documents)
{
    if (documents.empty()) // unknown: never a folder relative to wherever the program was started
        return {};
    const std::filesystem::path own = documents / kOwnFolderName;
    std::error_code error;
    std::filesystem::create_directories(own, error);
    return !error && canWriteIn(own) ? own : std::filesystem::path();
}

std::filesystem::path homeItself(WorkFolderHome home, const WorkFolderPlaces &places)
{
    if (home == WorkFolderHome::ProgramFolder)
        return places.program;
    return places.documents.empty() ? std::filesystem::path() : places.documents / kOwnFolderName;
}

} // namespace

std::filesystem::path chooseWorkFolder(WorkFolderHome home, const WorkFolderPlaces &places)
{
    if (!places.given.empty())
        return places.given;
    if (home == WorkFolderHome::ProgramFolder && canWriteIn(places.program))
        return places.program;
    if (std::filesystem::path own = ownFolderIn(places.documents); !own.empty())
        return own;
    return homeItself(home, places);
}
