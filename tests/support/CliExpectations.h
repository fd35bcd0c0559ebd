#pragma once

// What kelvarn-cli says, in one place: its summary lines and the parts of its
// messages the tests look for.
#include <filesystem>
#include <optional>
#include <string>

inline bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

namespace cli {

enum Status { Done = 0, Failed = 1, WrongUsage = 2, DoneWithProblems = 3, ClosedOutput = 141 };

// "N models read, N texture names, N distinct": every use of a name, then each name once.
inline std::string modelsRead(int models, int names, int distinct)
{
    return std::to_string(models) + " models read, " + std::to_string(names) + " texture names, "
        + std::to_string(distinct) + " distinct";
}

inline std::string listSummary(int models, int names, int distinct, const std::filesystem::path &listFile)
{
    return modelsRead(models, names, distinct) + ", written to " + listFile.string() + "\n";
}

struct CopyCounts {
    int models, names, distinct, copied, present, missing, failed;
    int missingFrames = 0;
    std::optional<int> updated = std::nullopt; // told by a copy with --update only
    std::optional<int> missingMaps = std::nullopt; // told by a copy with --descriptors only
};

inline std::string copyCounts(const CopyCounts &c)
{
    return std::to_string(c.copied) + " files copied, " + std::to_string(c.present) + " files already present, "
        + std::to_string(c.missing) + " distinct names missing, " + std::to_string(c.missingFrames)
        + " distinct frames missing, " + std::to_string(c.failed) + " files failed"
        + (c.missingMaps ? ", " + std::to_string(*c.missingMaps) + " maps missing" : std::string())
        + (c.updated ? ", " + std::to_string(*c.updated) + " files updated" : std::string());
}

// A copy's summary, naming where it wrote in work: textures/, and No_Textur.txt when names are missing.
inline std::string copySummary(const CopyCounts &c, const std::filesystem::path &work)
{
    const std::string missing
        = c.missing > 0 ? ", missing names to " + (work / "No_Textur.txt").make_preferred().string() : "";
    return modelsRead(c.models, c.names, c.distinct) + "; " + copyCounts(c) + ", written to "
        + (work / "textures").make_preferred().string() + missing + "\n";
}

// The line after a usage error that names the help to read: the program's,
// or that of the command given.
inline std::string programHint()
{
    return "Run \"kelvarn-cli --help\" for the commands.\n";
}

inline std::string commandHint(const std::string &command)
{
    return "Run \"kelvarn-cli " + command + " --help\" for " + command + "'s options.\n";
}

// A usage error as kelvarn-cli tells it: one line of what was wrong, then the hint.
inline bool isUsageError(const std::string &err, const std::string &hint)
{
    const std::size_t lineEnd = err.find('\n');
    return err.starts_with("kelvarn-cli: ") && lineEnd != std::string::npos && err.substr(lineEnd + 1) == hint;
}

// Parts of messages on standard error.
inline const char *const kDoesNotExist = "does not exist";
inline const char *const kNotAFolder = "is not a folder";
inline const char *const kOrigListName = "OrigTextur.txt";
inline const char *const kAcceptedCodePageExample = "windows-1251"; // one of the accepted names listed
inline const char *const kWorkFolderBusy = "Another Kelvarn job is working in";

} // namespace cli
