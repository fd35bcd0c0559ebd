/*
 * Words paths, errors and problems as English text. Both describe overloads pass their paths
 * through pathText and add the system's reason unchanged; the one for errors picks its wording by
 * the type the JobError holds, the one for problems by the kind. No state is kept between calls,
 * and the texts end without a full stop or line break, which is left to the caller.
 */
#include "report/Messages.h"

#include "platform/CodePageTable.h"
#include "platform/Unicode.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// Joins several lambdas into one callable by inheriting from them. The using line puts their call
// operators into one overload set; without it a call would be ambiguous between the bases.
template <typename... Kinds> struct Overloaded : Kinds... {
    using Kinds::operator()...;
};

const char *roleName(FolderRole role)
{
    return role == FolderRole::Models ? "models" : "textures";
}

std::string badFolder(const jobfault::BadFolder &fault)
{
    switch (fault.why) {
    case jobfault::BadFolder::Why::EmptyName:
        return fmt::format("The {} folder is given as an empty name", roleName(fault.role));
    case jobfault::BadFolder::Why::Missing:
        return fmt::format("The {} folder {} does not exist", roleName(fault.role), pathText(fault.folder));
    case jobfault::BadFolder::Why::NotAFolder:
        break;
    }
    // NotAFolder leaves the switch and ends here, so the function returns a value after it without
    // needing a default case.
    return fmt::format("The {} folder {} is not a folder", roleName(fault.role), pathText(fault.folder));
}

} // namespace

std::string pathText(const std::filesystem::path &path)
{
#ifdef _WIN32
    // The native name is UTF-16 in 16-bit wchar_t units, so it is copied unit by unit and
    // converted once, without passing through the system's narrow code page, which could lose
    // characters.
    const std::wstring &native = path.native();
    return toUtf8(std::u16string(native.begin(), native.end()));
#else
    return path.native(); // the name's own bytes, whatever they are
#endif
}

std::string describe(const JobError &error)
{
    using namespace jobfault;
    // std::visit needs the same return type from each lambda, hence the explicit std::string() for
    // monostate, the state of a default JobError: no error gives an empty text.
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [](const UnknownCodePage &fault) {
                return fmt::format("Unknown or multi-byte code page: {}; use an 8-bit one: {}", fault.name,
                    fmt::join(eightBitCodePageNames(), ", "));
            },
            [](const BadFolder &fault) { return badFolder(fault); },
            [](const MissingOrigList &fault) {
                // The file's name and its folder are told apart: for work/list.txt the text begins
                // "list.txt not found in work".
                return fmt::format("{} not found in {}: the copy action needs the list of original textures there "
                                   "(an empty file is enough to start), or give one with --orig FILE",
                    pathText(fault.file.filename()), pathText(fault.file.parent_path()));
            },
            [](const SourceIsTarget &fault) {
                return fmt::format("The textures folder {} is the folder the textures are copied into; choose "
                                   "another one",
                    pathText(fault.folder));
            },
            [](const WorkFolderBusy &fault) {
                return fmt::format(
                    "Another Kelvarn job is working in {}; try again when it has finished", pathText(fault.folder));
            },
            [](const CannotRead &fault) {
                return fmt::format("Cannot read {}: {}", pathText(fault.file), fault.reason);
            },
            [](const CannotWrite &fault) {
                return fmt::format("Cannot write {}: {}", pathText(fault.file), fault.reason);
            },
            [](const FileTooLarge &fault) {
                // Shifting by 20 divides by 1048576 and rounds down: a limit of 67108864 bytes is
                // told as 64 MiB.
                return fmt::format(
                    "Cannot read {}: it is larger than {} MiB", pathText(fault.file), fault.limitBytes >> 20);
            },
            [](const Unexpected &fault) { return fmt::format("The job failed: {}", fault.what); },
        },
        error.fault());
}

std::string describe(const Problem &problem)
{
    const std::string path = pathText(problem.path);
    switch (problem.kind) {
    case Problem::Kind::UnreadableModel:
        return fmt::format("Cannot read {}: {}", path, problem.reason);
    case Problem::Kind::UnlistableFolder:
        return fmt::format("Cannot list folder {}: {}", path, problem.reason);
    case Problem::Kind::FailedCopy:
        return fmt::format("Cannot copy {}: {}", path, problem.reason);
    case Problem::Kind::UnreadableSequence:
        break;
    }
    return fmt::format("Cannot read the frames of {}: {}", path, problem.reason);
}
