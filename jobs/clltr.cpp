#include "clltr.h"

clltr newJobRecord(const std::filesystem::path &workDir, const std::string &codePage)
{
    clltr job;
    job.TargetTexturesDir = workDir / "textures";
    job.ListFileName = workDir / "Spisok_Textur.txt";
    job.OrigListFileName = workDir / "OrigTextur.txt";
    job.MissingFileName = workDir / "No_Textur.txt";
    job.CodePage = codePage;
    return job;
}
