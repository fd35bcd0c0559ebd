#include "JobResults.h"

#include "report/CopyPart.h"
#include "CopyTextures.h"
#include "TextFilter.h"
#include "platform/Unicode.h"
#include "text/NtfsOrder.h"
#include "text/NameText.h"

#include "ResultsWording.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

// A text from the system (a reason): UTF-8 as it should be, else in the code page.
std::u16string systemText(std::string_view bytes, const CodePage &codePage)
{
    if (auto text = decodeUtf8(bytes))
        return std::move(*text);
    return codePage.decode(bytes);
}

// The size of each file a job copied or would copy, by path.
class FileSizes {
public:
    explicit FileSizes(const std::vector<PlannedFile> &plan)
        : m_plan(plan)
    {
    }

    std::optional<std::uint64_t> of(const std::filesystem::path &file) const
    {
        const PlannedFile *found = findByPath(m_plan, file);
        if (!found || (found->state != PlannedFile::State::ToCopy && found->state != PlannedFile::State::ToUpdate))
            return std::nullopt;
        return found->file.size;
    }

private:
    const std::vector<PlannedFile> &m_plan;
};

TextureRow textureRow(std::u16string name, std::filesystem::path file, const CodePage &codePage)
{
    TextureRow row{std::move(name), TextureState::Missing, std::move(file), {}, std::nullopt, 0, {}, {}, {},
        TextureState::Missing};
    row.fileText = nameText(row.file, codePage);
    row.sortKey = ntfsKey(row.name);
    row.filterKey = filterKey({row.name, row.fileText});
    return row;
}

// A sequence is as bad as its worst frame: failed, then with frames missing.
TextureState sequenceState(TextureState own, const std::vector<TextureRow> &frames)
{
    const auto any = [&frames](TextureState state) {
        return std::any_of(frames.begin(), frames.end(), [state](const TextureRow &f) { return f.state == state; });
    };
    if (own == TextureState::Failed || any(TextureState::Failed))
        return TextureState::Failed;
    return any(TextureState::Missing) ? TextureState::FramesMissing : own;
}

bool nameBefore(const TextureRow &a, const TextureRow &b)
{
    return std::tie(a.sortKey, a.name) < std::tie(b.sortKey, b.name);
}

// Those needing attention first, then the rest, each in name order.
bool shownBefore(const TextureRow &a, const TextureRow &b)
{
    if (needsAttention(a.state) != needsAttention(b.state))
        return needsAttention(a.state);
    return nameBefore(a, b);
}

} // namespace

JobResults::JobResults(const clltr &job, JobReport report)
    : m_modelsDir(job.ModelsDir)
    , m_texturesDir(job.SourceTexturesDir)
    , m_copiesDir(job.Work.textures())
    , m_resolvesNames(job.Kind == &kCopyJob || job.Kind == &kDryRunJob)
{
    const CodePage codePage = CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
    addModels(std::move(report.models), codePage);
    if (m_resolvesNames) {
        addTextures(report, codePage);
        addNameStates();
    }
    addProblems(report.problems, codePage);
}

void JobResults::addModels(std::vector<Model> models, const CodePage &codePage)
{
    m_models.reserve(models.size());
    for (Model &model : models) {
        ModelRow row{std::move(model.relative), {}, std::move(model.names), {},
            model.problem ? ModelRead::Unreadable : ModelRead::Whole, {}, 0};
        row.path = nameText(row.relative, codePage);
        std::u16string key = filterKey({row.path});
        for (const std::u16string &name : row.names) {
            key += filterKey({name});
            std::vector<std::size_t> &users = m_users[name];
            if (users.empty() || users.back() != m_models.size()) // a name twice in one model counts once
                users.push_back(m_models.size());
        }
        row.filterKey = std::move(key);
        m_models.push_back(std::move(row));
    }
}

void JobResults::addTextures(const JobReport &report, const CodePage &codePage)
{
    const FileSizes sizes(copyPart(report).plan);
    m_textures.reserve(copyPart(report).textures.size());
    for (const TextureEntry &entry : copyPart(report).textures) {
        TextureRow row = textureRow(entry.name, entry.file, codePage);
        row.state = entry.state;
        row.fileState = entry.state;
        row.size = sizes.of(entry.file);
        if (const auto users = m_users.find(entry.name); users != m_users.end())
            row.models = int(users->second.size());
        if (entry.frames) {
            for (const FrameEntry &frame : *entry.frames) {
                TextureRow &added = row.frames.emplace_back(textureRow(frame.name, frame.file, codePage));
                added.state = frame.state;
                added.fileState = frame.state;
                added.size = sizes.of(frame.file);
            }
            row.state = sequenceState(row.state, row.frames);
        }
        ++m_counts[std::size_t(row.state)];
        m_textures.push_back(std::move(row));
    }
    std::sort(m_textures.begin(), m_textures.end(), shownBefore);
}

// Each model's names with the states their texture rows are in.
void JobResults::addNameStates()
{
    std::unordered_map<std::u16string_view, TextureState> states;
    states.reserve(m_textures.size());
    for (const TextureRow &row : m_textures) // no longer moved: views of their names hold
        states.emplace(row.name, row.state);
    for (ModelRow &model : m_models) {
        model.nameStates.reserve(model.names.size());
        for (const std::u16string &name : model.names) {
            const auto found = states.find(name);
            // Every name a copy read has its row; Missing only were one left out.
            const TextureState state = found == states.end() ? TextureState::Missing : found->second;
            model.nameStates.push_back(state);
            model.states |= stateBit(state);
        }
    }
}

void JobResults::addProblems(const std::vector<Problem> &problems, const CodePage &codePage)
{
    for (const Problem &problem : problems) {
        ProblemRow row{
            problem.kind, problem.path, nameText(problem.path, codePage), systemText(problem.reason, codePage), {}};
        row.filterKey = filterKey({row.pathText, row.reason});
        m_problems.push_back(std::move(row));
    }
}

StateCounts JobResults::countStates(ResultsPage page, const TextFilter &filter) const
{
    StateCounts counts;
    switch (page) {
    case ResultsPage::Textures:
        for (const TextureRow &row : m_textures)
            if (filter.matches(row.filterKey)) {
                ++counts.rows;
                ++counts.inState[std::size_t(row.state)];
            }
        break;
    case ResultsPage::Models:
        for (const ModelRow &row : m_models)
            if (filter.matches(row.filterKey)) {
                ++counts.rows;
                for (std::uint32_t states = row.states; states != 0; states &= states - 1)
                    ++counts.inState[std::size_t(std::countr_zero(states))];
            }
        break;
    case ResultsPage::Problems:
        counts.rows = int(std::count_if(m_problems.begin(), m_problems.end(),
            [&filter](const ProblemRow &row) { return filter.matches(row.filterKey); }));
        break;
    }
    return counts;
}

std::vector<const ModelRow *> JobResults::modelsUsing(std::u16string_view texture) const
{
    std::vector<const ModelRow *> users;
    if (const auto found = m_users.find(std::u16string(texture)); found != m_users.end())
        for (const std::size_t index : found->second)
            users.push_back(&m_models[index]);
    return users;
}

bool textureRowBefore(const TextureRow &a, const TextureRow &b, TextureColumn column)
{
    switch (column) {
    case TextureColumn::Name:
        break;
    case TextureColumn::State:
        return a.state != b.state ? a.state < b.state : nameBefore(a, b);
    case TextureColumn::File:
        return a.fileText != b.fileText ? a.fileText < b.fileText : nameBefore(a, b);
    case TextureColumn::Size:
        return a.size != b.size ? a.size < b.size : nameBefore(a, b);
    case TextureColumn::Models:
        return a.models != b.models ? a.models < b.models : nameBefore(a, b);
    }
    return nameBefore(a, b);
}
