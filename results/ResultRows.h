#pragma once

#include "report/TextureState.h"
#include "report/Problems.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One distinct texture name of a copy or a dry run, or one frame of a
// sequence. Texts are UTF-16, paths with the platform's separators.
struct TextureRow {
    std::u16string name;
    TextureState state;
    // An image or a sequence: below the textures folder; empty otherwise. Its
    // text only, as a path of 100 000 rows would hold each of its parts again.
    std::filesystem::path::string_type file;
    std::u16string fileText;
    std::optional<std::uint64_t> size; // copied or to copy: the file's size
    int models = 0; // how many models name it (a frame: those that name it themselves)
    // A sequence's frames, in its canonical order; then, with descriptors,
    // the name's descriptor and the maps it names.
    std::vector<TextureRow> frames;
    std::u16string filterKey; // the name and the file in upper case, the name first
    TextureState fileState = TextureState::Missing; // what became of its own file: a sequence's, whatever its frames

    // The name in upper case (name order ignores letter case): the start of its filter key.
    std::u16string_view sortKey() const { return std::u16string_view(filterKey).substr(0, name.size()); }
};

// Whether a model was read, or passed over as a problem.
enum class ModelRead { Whole, Unreadable };

// One model of the job with its names in file order.
struct ModelRow {
    std::filesystem::path::string_type relative; // below the models folder: its text, as a texture's file
    std::u16string path;
    std::vector<std::u16string> names;
    std::u16string filterKey; // the path and the names in upper case
    ModelRead read = ModelRead::Whole;
    std::vector<TextureState> nameStates; // a copy's or a dry run's: each name's state, as names; else empty
    std::uint32_t states = 0; // the states its names are in, a bit each (stateBit)
};

constexpr std::uint32_t stateBit(TextureState state)
{
    return std::uint32_t(1) << unsigned(state);
}

// One problem of the job: a file passed over.
struct ProblemRow {
    Problem::Kind kind;
    std::filesystem::path path;
    std::u16string pathText;
    std::u16string reason;
    std::u16string filterKey; // the path and the reason in upper case
};
