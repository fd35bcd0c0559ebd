/*
 * Words paths, job errors and file problems as one-line English messages for the user. Both
 * describe functions format the path first with pathText and then choose the sentence by kind, so
 * what a kind stores in subject and reason must fit its sentence here.
 */
#include "Messages.h"

#include "platform/Unicode.h"

#include <fmt/format.h>

std::string pathText(const std::filesystem::path &path)
{
#ifdef _WIN32
    // Windows paths are made of 16-bit wchar_t units, a type distinct from char16_t, so they are
    // copied unit by unit before the conversion.
    const std::wstring &native = path.native();
    return toUtf8(std::u16string(native.begin(), native.end()));
#else
    return path.native(); // the name's own bytes, whatever they are
#endif
}

std::string describe(const JobError &error)
{
    const std::string file = pathText(error.file);
    switch (error.kind) {
    case JobError::Kind::None:
        return {};
    // Here reason carries the accepted names, not a system message.
    case JobError::Kind::UnknownCodePage:
        return fmt::format("Unknown or multi-byte code page: {}; use an 8-bit one: {}", error.subject, error.reason);
    // The subject says which folder is meant and the file is its path: "models" and /m give "The
    // models folder /m does not exist".
    case JobError::Kind::MissingFolder:
        return fmt::format("The {} folder {} does not exist", error.subject, file);
    case JobError::Kind::NotAFolder:
        return fmt::format("The {} folder {} is not a folder", error.subject, file);
    case JobError::Kind::EmptyFolderName:
        return fmt::format("The {} folder is given as an empty name", error.subject);
    // The path is split in two: /work/OrigTextur.txt reads "OrigTextur.txt not found in /work".
    case JobError::Kind::MissingOrigList:
        return fmt::format("{} not found in {}: the copy action needs the list of original textures there "
                           "(an empty file is enough to start), or give one with --orig FILE",
            pathText(error.file.filename()), pathText(error.file.parent_path()));
    case JobError::Kind::SourceIsTarget:
        return fmt::format(
            "The textures folder {} is the folder the textures are copied into; choose another one", file);
    case JobError::Kind::WorkFolderBusy:
        return fmt::format("Another Kelvarn job is working in {}; try again when it has finished", file);
    case JobError::Kind::CannotRead:
        return fmt::format("Cannot read {}: {}", file, error.reason);
    case JobError::Kind::CannotWrite:
        return fmt::format("Cannot write {}: {}", file, error.reason);
    // The reason is the size limit, worded to follow "larger than".
    case JobError::Kind::FileTooLarge:
        return fmt::format("Cannot read {}: it is larger than {}", file, error.reason);
    case JobError::Kind::Unexpected:
        return fmt::format("The job failed: {}", error.reason);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string describe(const FileProblem &problem)
{
    const std::string file = pathText(problem.file);
    switch (problem.kind) {
    case FileProblem::Kind::UnreadableModel:
        return fmt::format("Cannot read {}: {}", file, problem.reason);
    case FileProblem::Kind::UnlistableFolder:
        return fmt::format("Cannot list folder {}: {}", file, problem.reason);
    case FileProblem::Kind::FailedCopy:
        return fmt::format("Cannot copy {}: {}", file, problem.reason);
    }
    return {};
}
