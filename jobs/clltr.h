#pragma once

#include "JobKind.h"
#include "WorkFolder.h"

#include <filesystem>
#include <string>

enum class BumpMaps { Skip, Include };

// Whether a copy takes each texture file's descriptor (NAME.thm beside it)
// too, and the maps the descriptors name.
enum class DescriptorFiles { Skip, Include };

// What a copy does with a file already in the target that differs from its
// source (in size or modification time): leaves it, or replaces it.
enum class DifferingTargets { Keep, Replace };

// What a job that makes a list (the list of original textures) does with one
// already there: keeps it (and makes none), or replaces it.
enum class ExistingList { Keep, Replace };

// How much a job tells beyond its counts and problems: nothing more; every
// model and name's fate, in its report; or every model and name's fate
// handed to its form as they are found and kept nowhere, so that memory does
// not grow with the tree (the JSON report written as the job goes).
enum class Detail { Summary, PerName, PerNameToForm };

// One job: what to do, on which folders, with which options, and where its
// results go. A fresh record is made for every run; nothing in it changes
// while the job runs.
struct clltr {
    const JobKind *Kind = nullptr; // what the job does: a kind its job defines (kListJob, kCopyJob, …)
    std::filesystem::path ModelsDir; // root of the model search
    std::filesystem::path SourceTexturesDir; // folder the textures are copied from
    WorkFolder Work; // the list, the missing-textures report and the textures copied
    std::filesystem::path OrigListFileName; // list of original textures read by the copy, or made
    BumpMaps Bump = BumpMaps::Skip; // the bump-map variants of every name too
    DescriptorFiles Descriptors = DescriptorFiles::Skip;
    DifferingTargets Differing = DifferingTargets::Keep;
    Detail Details = Detail::Summary;
    ExistingList Existing = ExistingList::Keep; // the list the job makes, when it makes one
    std::string CodePage = "windows-1251"; // 8-bit code page of names and text files
};

// A record of kind whose results go to work, the list of original textures
// being the work folder's.
clltr newJobRecord(const JobKind &kind, const WorkFolder &work);
