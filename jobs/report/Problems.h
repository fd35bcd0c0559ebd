#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>

// A file a job passed over, the job going on without it: what could not be
// done, on which file or folder, and the system's reason.
struct Problem {
    enum class Kind {
        UnreadableModel, // a model file that could not be read in full: it gave no names
        UnlistableFolder, // a folder that could not be listed: nothing below it was seen
        FailedCopy, // a texture file that could not be copied (or, in a dry run, read)
        UnreadableSequence, // a sequence whose frames could not be read: they were not followed
        UnreadableDescriptor, // a texture descriptor that could not be read at all: its maps were not followed
        BlockedTarget, // a copy's target that could not be written: a file or link on its way, no write access
        LinkOutside, // a link in the textures folder leading out of it, not followed; reason: where it leads
        UnencodableName, // a texture file whose name the code page cannot hold, left out; reason: the code page
    };
    Kind kind;
    std::filesystem::path path;
    std::string reason;
};

// Which of a job's folders a check is about.
enum class FolderRole { Models, Textures };

// Why a job could not start or could not go on. Each kind carries what its
// message needs and nothing else.
namespace jobfault {
struct UnknownCodePage {
    std::string name;
};
// A folder given as an empty name, one that does not exist or is no folder.
struct BadFolder {
    enum class Why { EmptyName, Missing, NotAFolder };
    FolderRole role;
    std::filesystem::path folder;
    Why why;
};
// The list of original textures the copy needs is not there.
struct MissingOrigList {
    std::filesystem::path file;
};
// The textures folder chosen is the one the textures are copied into.
struct SourceIsTarget {
    std::filesystem::path folder;
};
// The list of original textures to be made is there already, and is kept.
struct OrigListExists {
    std::filesystem::path file;
};
// Another job holds the work folder.
struct WorkFolderBusy {
    std::filesystem::path folder;
};
struct CannotRead {
    std::filesystem::path file;
    std::string reason;
};
struct CannotWrite {
    std::filesystem::path file;
    std::string reason;
};
// A text file whose byte-order mark says UTF-8 but whose text is not: the
// first line (counted from 1) that is not.
struct NotUtf8 {
    std::filesystem::path file;
    std::size_t line;
};
struct FileTooLarge {
    std::filesystem::path file;
    std::uint64_t limitBytes;
};
// The disk the textures are copied to has no room left (full, over quota,
// or read-only): the copy ended there, the files copied before staying.
struct DiskFull {
    std::filesystem::path folder;
    std::string reason;
    int filesCopied;
};
// Out of memory, mostly: what the runtime said.
struct Unexpected {
    std::string what;
};
} // namespace jobfault

// No error, or why the job failed.
class JobError {
public:
    using Fault
        = std::variant<std::monostate, jobfault::UnknownCodePage, jobfault::BadFolder, jobfault::MissingOrigList,
            jobfault::OrigListExists, jobfault::SourceIsTarget, jobfault::WorkFolderBusy, jobfault::CannotRead,
            jobfault::CannotWrite, jobfault::NotUtf8, jobfault::FileTooLarge, jobfault::DiskFull, jobfault::Unexpected>;

    JobError() = default;
    template <typename Kind>
    requires(!std::is_same_v<Kind, JobError> && std::is_constructible_v<Fault, Kind>)
        JobError(Kind fault) // implicit: a fault is an error
        : m_fault(std::move(fault))
    {
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(m_fault); }
    template <typename Kind> bool is() const { return std::holds_alternative<Kind>(m_fault); }
    const Fault &fault() const { return m_fault; }

private:
    Fault m_fault;
};
