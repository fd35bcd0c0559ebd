#pragma once

#include "Resolution.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// How much a job tells of its work beyond the counts.
enum class Detail { Summary, PerName };
// Whether the copy action copies, or only finds out what it would do.
enum class CopyMode { Copy, DryRun };

struct CopyOptions {
    CopyMode mode = CopyMode::Copy;
    Detail detail = Detail::Summary;
};

// A model and the texture names read from it.
struct ModelEntry {
    std::filesystem::path relative;
    std::vector<std::u16string> names;
};

// How one distinct texture name of the models came out.
struct TextureEntry {
    std::u16string name;
    Resolution resolution;
    std::vector<std::u16string> frames; // a sequence's frames, as resolved
    bool failed = false; // its file could not be copied (or read)
};

// A file below the textures folder with its size.
struct SizedFile {
    std::filesystem::path relative;
    std::uint64_t size = 0;
};

// What a dry run found for one file the copy would reach.
struct PlannedFile {
    enum class State { ToCopy, Present, Unreadable };
    SizedFile file;
    State state;
};

// The details a job gives on request: per model and per name, the dry run's
// plan, the unused textures.
struct JobDetails {
    std::vector<ModelEntry> models;
    std::vector<TextureEntry> textures; // in the order the models first name them
    std::vector<PlannedFile> plan; // dry run: by path
    std::vector<std::u16string> missing; // distinct names found nowhere, first seen first
    std::vector<SizedFile> unused; // by path
};
