#pragma once

#include "report/JobReport.h"
#include "report/NameList.h"
#include "report/TextureState.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The copy's and the dry run's part of their report: what became of each
// name and file, and the counts.

// One frame a sequence names, as it resolved.
struct FrameEntry {
    std::u16string name; // the texture name it resolved as
    TextureState state;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
};

// A frame a sequence names that was found nowhere: the sequence leaves it
// out. Told once per sequence, with the model that reached the sequence.
struct MissingFrame {
    std::filesystem::path model; // below the models folder
    std::filesystem::path sequence; // below the textures folder
    std::u16string frame; // the texture name it was looked for as
};

// A texture a descriptor names, by the part it plays.
enum class MapRole { Detail, Bump, BumpVariant, Normal };

// A texture a descriptor names, as it resolved.
struct MapEntry {
    MapRole role;
    std::u16string name;
    TextureState state;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
};

// A texture file's descriptor (NAME.thm beside it), what became of it, and the maps it names.
struct DescriptorEntry {
    std::filesystem::path file; // below the textures folder
    TextureState state;
    std::vector<MapEntry> maps; // in the order the descriptor's chunks give them
};

// A map a descriptor names that was found nowhere. Told once per
// descriptor, with the model that reached it.
struct MissingMap {
    std::filesystem::path model; // below the models folder
    std::filesystem::path descriptor; // below the textures folder
    std::u16string map; // the texture name it was looked for as
};

// What became of one distinct texture name of the models.
struct TextureEntry {
    std::u16string name;
    TextureState state; // its own file's: a sequence's frames have theirs
    std::filesystem::path file; // an image or a sequence: where it came from, below the textures folder
    std::optional<std::vector<FrameEntry>> frames; // a sequence's frames, in its canonical order
    std::optional<DescriptorEntry> descriptor = std::nullopt; // with descriptors: its file's, when it has one
};

// What a dry run found for one file the copy would reach; for a copy, what
// became of it (ToCopy: copied now; ToUpdate: present, differing from its
// source, and replaced; DiffersFromSource: in the target at another size
// than its source's, left as it is; Unreadable: its source could not be
// read; Blocked: its target could not be written).
struct PlannedFile {
    enum class State { ToCopy, ToUpdate, Present, DiffersFromSource, Unreadable, Blocked };
    SizedFile file;
    State state;
};

// Sorts files by path, the order every list of them is kept in.
inline void sortByPath(std::vector<PlannedFile> &files)
{
    std::sort(files.begin(), files.end(),
        [](const PlannedFile &a, const PlannedFile &b) { return a.file.relative < b.file.relative; });
}

// The file at relative in files sorted by path; nullptr when it is not there.
inline const PlannedFile *findByPath(const std::vector<PlannedFile> &files, const std::filesystem::path &relative)
{
    const auto found = std::lower_bound(files.begin(), files.end(), relative,
        [](const PlannedFile &file, const std::filesystem::path &key) { return file.file.relative < key; });
    return found != files.end() && found->file.relative == relative ? &*found : nullptr;
}

// Whether a job's files were copied or only planned (a dry run).
enum class FilesWritten { Yes, PlannedOnly };

// The state of a name whose file came to state in a job that wrote its
// files or only planned them.
constexpr TextureState textureState(PlannedFile::State state, FilesWritten written)
{
    const bool planned = written == FilesWritten::PlannedOnly;
    switch (state) {
    case PlannedFile::State::ToCopy:
        break;
    case PlannedFile::State::ToUpdate:
        return planned ? TextureState::WouldUpdate : TextureState::Updated;
    case PlannedFile::State::Present:
        return TextureState::Present;
    case PlannedFile::State::DiffersFromSource:
        return TextureState::DiffersFromSource;
    case PlannedFile::State::Unreadable:
    case PlannedFile::State::Blocked:
        return TextureState::Failed;
    }
    return planned ? TextureState::WouldCopy : TextureState::Copied;
}

// A copy's (or a dry run's) own figures and details.
struct CopyPart {
    int copiedFiles = 0; // files copied now (dry run: to copy)
    int presentFiles = 0; // files in the target before the job
    std::optional<int> updatedFiles; // a copy that replaces differing files: those replaced (dry run: to replace)
    int missingNames = 0; // distinct names found nowhere
    int missingFrameNames = 0; // distinct frame names found nowhere
    int failedFiles = 0; // files that could not be copied or read
    std::uint64_t bytesToCopy = 0; // dry run: the size of the files it would copy
    std::vector<TextureEntry> textures; // per name: in the order the models first name them
    std::vector<PlannedFile> plan; // per name, and a dry run: every file reached, by path
    NameList missing; // distinct names found nowhere, first seen first
    std::vector<MissingFrame> missingFrames; // in the order met
    std::optional<int> missingMapNames; // with descriptors: distinct names of maps found nowhere
    std::vector<MissingMap> missingMaps; // in the order met
    std::vector<std::filesystem::path> differing; // files in the target differing from their source, by path
};

// A copy's or a dry run's part of report (an empty one for another job's).
inline const CopyPart &copyPart(const JobReport &report)
{
    return report.part<CopyPart>();
}
