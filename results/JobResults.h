#pragma once

#include "ResultRows.h"
#include "clltr.h"
#include "report/CopyPart.h"
#include "report/JobReport.h"
#include "text/CodePage.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The columns of a copy's or a dry run's texture rows.
enum class TextureColumn { Name, State, File, Size, Models };

// What a finished job found, as rows a results view shows, whatever window
// shows them: the texture names of a copy or a dry run (those needing
// attention first, then the rest in name order) with their frames, the
// models with their names, the problems, the count of names in each state,
// and which models name a texture. Built once when the job ends; nothing in
// it changes afterwards.
class JobResults {
public:
    // report must hold the job's per-name details (Detail::PerName).
    JobResults(const clltr &job, JobReport report);

    // Whether the job resolved names to files (a copy or a dry run): then it has texture rows.
    bool resolvesNames() const { return m_resolvesNames; }
    const std::vector<TextureRow> &textures() const { return m_textures; }
    const std::vector<ModelRow> &models() const { return m_models; }
    const std::vector<ProblemRow> &problems() const { return m_problems; }
    // How many texture names (not frames) are in state.
    int count(TextureState state) const { return m_counts[std::size_t(state)]; }
    // The models that name texture, in the order they were read.
    std::vector<const ModelRow *> modelsUsing(std::u16string_view texture) const;

    // Where a texture row's file is: below the textures folder of the job.
    std::filesystem::path fileOf(const TextureRow &row) const { return m_texturesDir / row.file; }
    // Where a model is.
    std::filesystem::path fileOf(const ModelRow &row) const { return m_modelsDir / row.relative; }

private:
    void addModels(std::vector<Model> models, const CodePage &codePage);
    void addTextures(const JobReport &report, const CodePage &codePage);
    // The models that name a texture also reach its descriptor and the maps it names.
    void addReachedThrough(const TextureEntry &texture, const std::vector<TextureRow> &below);
    void addProblems(const std::vector<Problem> &problems, const CodePage &codePage);

    std::filesystem::path m_modelsDir;
    std::filesystem::path m_texturesDir;
    bool m_resolvesNames;
    std::vector<ModelRow> m_models;
    std::vector<TextureRow> m_textures;
    std::vector<ProblemRow> m_problems;
    std::array<int, kTextureStates.size()> m_counts{};
    std::unordered_map<std::u16string, std::vector<std::size_t>> m_users; // a name's models, by index
};

// Whether texture row a comes before b when sorted by column, ascending;
// rows equal there go in name order.
bool textureRowBefore(const TextureRow &a, const TextureRow &b, TextureColumn column);
