#pragma once

#include "ResultRows.h"
#include "clltr.h"
#include "report/CopyPart.h"
#include "report/JobReport.h"
#include "text/CodePage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextFilter;
enum class ResultsPage;

// How many top rows of a page a typed filter lets through, and how many of
// them are in each state (a model: with a name in it).
struct StateCounts {
    ResultsPage page{}; // whose rows they count: names or models
    int rows = 0;
    std::array<int, kTextureStates.size()> inState{};
};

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
    JobResults(const JobResults &) = delete; // it holds views of its own texts
    JobResults &operator=(const JobResults &) = delete;

    // Whether the job resolved names to files (a copy or a dry run): then it has texture rows.
    bool resolvesNames() const { return m_resolvesNames; }
    const std::vector<TextureRow> &textures() const { return m_textures; }
    const std::vector<ModelRow> &models() const { return m_models; }
    const std::vector<ProblemRow> &problems() const { return m_problems; }
    // How many texture names (not frames) are in state.
    int count(TextureState state) const { return m_counts[std::size_t(state)]; }
    // The rows of page that filter lets through, counted in each state.
    StateCounts countStates(ResultsPage page, const TextFilter &filter) const;
    // The models that name texture, in the order they were read.
    std::vector<const ModelRow *> modelsUsing(std::u16string_view texture) const;

    // Where a texture row's file is: below the textures folder of the job.
    std::filesystem::path fileOf(const TextureRow &row) const { return m_texturesDir / row.file; }
    // Where its copy is, or would be: below textures/ in the work folder.
    std::filesystem::path copyOf(const TextureRow &row) const { return m_copiesDir / row.file; }
    // Where a model is.
    std::filesystem::path fileOf(const ModelRow &row) const { return m_modelsDir / row.relative; }

private:
    // What the rows are made with of a name the models name.
    struct NameUse {
        std::u16string_view name; // a view of the first model's name
        int models = 0; // how many name it
        std::size_t lastModel = 0; // the last one counted
        std::optional<TextureState> state; // its texture row's, after a copy or a dry run
    };
    // Every name the models name, once, numbered in the order first named;
    // looked up by its text once per model naming it and once for its texture
    // row, by its number after. Hashed in one table of slots rather than a
    // node per name, which cost as much to make and free again as to search.
    struct NameUses {
        // Room for names many names.
        explicit NameUses(std::size_t names);

        // The number of name, a view of a model's name: the next one when it is new.
        std::uint32_t numberOf(std::u16string_view name);
        // The use of name; none when no model names it. A copy lists its
        // names in the order first named: then each is the next, unhashed.
        NameUse *find(std::u16string_view name);

        std::vector<NameUse> uses; // by number
        std::vector<std::uint32_t> named; // the numbers of each model's names, model after model

    private:
        static constexpr std::uint32_t kNone = UINT32_MAX;
        struct Slot {
            std::size_t hash = 0;
            std::uint32_t number = kNone;
        };
        // The slot of name, or the free one where it would go.
        Slot &slotOf(std::size_t hash, std::u16string_view name);

        std::vector<Slot> m_slots; // a power of two of them, at most half taken
        std::size_t m_next = 0; // the use the next texture row most likely has: the one after the last found
    };

    void addModels(std::vector<Model> models, const CodePage &codePage, NameUses &names);
    void addTextures(JobReport &report, const CodePage &codePage, NameUses &names);
    void sortShown();
    void addNameStates(const NameUses &names);
    void addProblems(const std::vector<Problem> &problems, const CodePage &codePage);

    std::filesystem::path m_modelsDir;
    std::filesystem::path m_texturesDir;
    std::filesystem::path m_copiesDir;
    bool m_resolvesNames;
    std::vector<ModelRow> m_models;
    std::vector<TextureRow> m_textures;
    std::vector<ProblemRow> m_problems;
    std::array<int, kTextureStates.size()> m_counts{};
    // A descriptor's row and its maps' by name: the names whose descriptor reaches them (few).
    std::unordered_map<std::u16string, std::vector<std::u16string>> m_reachedThrough;
};

// Whether texture row a comes before b when sorted by column, ascending;
// rows equal there go in name order.
bool textureRowBefore(const TextureRow &a, const TextureRow &b, TextureColumn column);
