#pragma once

#include "JobResults.h"
#include "report/TextureState.h"
#include "report/Problems.h"
#include "present/Wording.h"

#include <cstdint>
#include <string>

// The columns of the models and of the problems.
// A model's State: its names' worst (the first in kTextureStates); only after a copy or a dry run.
enum class ModelColumn { Path, Names, State };
enum class ProblemColumn { Kind, Path, Reason };

// Whose folder a row's "open the folder" opens: a texture's copy's or its source's, or the row's own file's.
enum class FolderOf { Copy, Source, File };

// The parts of the results, one page each.
enum class ResultsPage { Textures, Models, Problems };

// Every text of the results view, once, in English or in the language
// translation gives (UTF-8): column titles, states, problem kinds, the page
// titles with their counts and the view's commands.
class ResultsWording {
public:
    explicit ResultsWording(Translation translation = english);

    std::string state(TextureState state) const;
    // A state with the count of the page's rows in it (names, or models), for the state filter.
    std::string stateCount(ResultsPage page, TextureState state, int count) const;
    // Every state, with the count of the page's rows in all.
    std::string allStates(ResultsPage page, int count) const;
    // The page's title with its rows' count, or how many of them are shown when a filter narrows them.
    std::string page(ResultsPage page, std::size_t shown, std::size_t rows) const;
    // What a model that could not be read says in place of its count of names.
    std::string unreadable() const;
    // A file's size in the unit that suits it: bytes, then KB, MB and GB of 1024 each.
    std::string size(std::uint64_t bytes) const;
    std::string column(TextureColumn column) const;
    std::string column(ModelColumn column) const;
    std::string column(ProblemColumn column) const;
    std::string problemKind(Problem::Kind kind) const;
    // A page's title with the count of its rows: distinct names, models or problems.
    std::string page(ResultsPage page, std::size_t rows) const;
    std::string filterHint() const;
    std::string openFolder(FolderOf whose) const;
    std::string copyNames() const;
    // The heading of the models that name texture.
    std::string modelsUsing(const std::u16string &texture, std::size_t count) const;

private:
    std::string text(const char *english, std::initializer_list<std::string> values = {}) const;

    Translation m_translation;
};
