/*
 * Turns a JobError into plain values that a test can compare. Both faultName and faultPath visit
 * the variant that error.fault() returns, the first for a fixed string and the second for a path.
 * The describe overloads hand an error or a problem to a fresh Wording, for messages people read.
 * Nothing here keeps state, so the calls may come in any order.
 */
#pragma once

// What the tests check of a job's error: its kind by name, and the file or
// folder it names; and the English of errors and problems, for failure output.
#include "present/Wording.h"

#include <filesystem>
#include <string>

inline std::string faultName(const JobError &error)
{
    using namespace jobfault;
    // There is no catch-all overload, so a fault kind added to the variant stops this from
    // compiling until it gets a name here. An error without a fault holds std::monostate and gives
    // "None".
    struct Name {
        std::string operator()(std::monostate) const { return "None"; }
        std::string operator()(const UnknownCodePage &) const { return "UnknownCodePage"; }
        std::string operator()(const BadFolder &fault) const
        {
            // BadFolder is the one kind that splits into several names, by its reason. NotAFolder
            // leaves the switch for the return below, so the function returns a string on every
            // path.
            switch (fault.why) {
            case BadFolder::Why::EmptyName:
                return "EmptyFolderName";
            case BadFolder::Why::Missing:
                return "MissingFolder";
            case BadFolder::Why::NotAFolder:
                break;
            }
            return "NotAFolder";
        }
        std::string operator()(const MissingOrigList &) const { return "MissingOrigList"; }
        std::string operator()(const OrigListExists &) const { return "OrigListExists"; }
        std::string operator()(const SourceIsTarget &) const { return "SourceIsTarget"; }
        std::string operator()(const WorkFolderBusy &) const { return "WorkFolderBusy"; }
        std::string operator()(const CannotRead &) const { return "CannotRead"; }
        std::string operator()(const CannotWrite &) const { return "CannotWrite"; }
        std::string operator()(const NotUtf8 &) const { return "NotUtf8"; }
        std::string operator()(const FileTooLarge &) const { return "FileTooLarge"; }
        std::string operator()(const DiskFull &) const { return "DiskFull"; }
        std::string operator()(const Unexpected &) const { return "Unexpected"; }
    };
    return std::visit(Name{}, error.fault());
}

namespace faults {
using namespace jobfault;
// Picks whichever member the fault keeps its path in, folder or file, so tests need not know
// which.
struct Path {
    std::filesystem::path operator()(const BadFolder &fault) const { return fault.folder; }
    std::filesystem::path operator()(const MissingOrigList &fault) const { return fault.file; }
    std::filesystem::path operator()(const SourceIsTarget &fault) const { return fault.folder; }
    std::filesystem::path operator()(const WorkFolderBusy &fault) const { return fault.folder; }
    std::filesystem::path operator()(const CannotRead &fault) const { return fault.file; }
    std::filesystem::path operator()(const CannotWrite &fault) const { return fault.file; }
    std::filesystem::path operator()(const NotUtf8 &fault) const { return fault.file; }
    std::filesystem::path operator()(const FileTooLarge &fault) const { return fault.file; }
    std::filesystem::path operator()(const DiskFull &fault) const { return fault.folder; }
    // Takes the kinds without an overload above, such as std::monostate or UnknownCodePage, and
    // gives an empty path. The exact overloads win over this template. A new kind that carries a
    // path compiles without one, but then yields an empty path.
    template <typename Other> std::filesystem::path operator()(const Other &) const { return {}; }
};
} // namespace faults

// The file or folder the error names; empty when it names none.
inline std::filesystem::path faultPath(const JobError &error)
{
    return std::visit(faults::Path{}, error.fault());
}

inline std::string describe(const JobError &error)
{
    return Wording().error(error);
}

inline std::string describe(const Problem &problem)
{
    return Wording().problem(problem);
}
