#include "JobResults.h"

#include "report/CopyPart.h"
#include "CopyTextures.h"
#include "TextFilter.h"
#include "platform/Unicode.h"
#include "text/NtfsOrder.h"
#include "text/NameText.h"

#include <algorithm>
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
    TextureRow row{std::move(name), TextureState::Missing, std::move(file), {}, std::nullopt, 0, {}, {}, {}};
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

// A name with a descriptor is as bad as the worst of it and its maps: failed,
// then (unless worse already) with maps missing.
TextureState describedState(TextureState own, const std::vector<TextureRow> &rows)
{
    const auto any = [&rows](TextureState state) {
        return std::any_of(rows.begin(), rows.end(), [state](const TextureRow &r) { return r.state == state; });
    };
    if (any(TextureState::Failed))
        return TextureState::Failed;
    return any(TextureState::Missing) && !needsAttention(own) ? TextureState::MapsMissing : own;
}

// The models of both, each once, in the order they were read.
std::vector<std::size_t> joined(const std::vector<std::size_t> &a, const std::vector<std::size_t> &b)
{
    std::vector<std::size_t> both;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

// A name's descriptor (named as the name with ".thm") and the maps it names, as rows below it.
std::vector<TextureRow> descriptorRows(
    const std::u16string &name, const DescriptorEntry &descriptor, const FileSizes &sizes, const CodePage &codePage)
{
    std::vector<TextureRow> rows;
    TextureRow &file = rows.emplace_back(textureRow(name + u".thm", descriptor.file, codePage));
    file.state = descriptor.state;
    file.size = sizes.of(descriptor.file);
    for (const MapEntry &map : descriptor.maps) {
        TextureRow &added = rows.emplace_back(textureRow(map.name, map.file, codePage));
        added.state = map.state;
        added.size = sizes.of(map.file);
    }
    return rows;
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
    , m_resolvesNames(job.Kind == &kCopyJob || job.Kind == &kDryRunJob)
{
    const CodePage codePage = CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
    addModels(std::move(report.models), codePage);
    if (m_resolvesNames)
        addTextures(report, codePage);
    addProblems(report.problems, codePage);
}

void JobResults::addModels(std::vector<Model> models, const CodePage &codePage)
{
    m_models.reserve(models.size());
    for (Model &model : models) {
        ModelRow row{std::move(model.relative), {}, std::move(model.names), {}};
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
        row.size = sizes.of(entry.file);
        if (const auto users = m_users.find(entry.name); users != m_users.end())
            row.models = int(users->second.size());
        if (entry.frames) {
            for (const FrameEntry &frame : *entry.frames) {
                TextureRow &added = row.frames.emplace_back(textureRow(frame.name, frame.file, codePage));
                added.state = frame.state;
                added.size = sizes.of(frame.file);
            }
            row.state = sequenceState(row.state, row.frames);
        }
        if (entry.descriptor) {
            std::vector<TextureRow> below = descriptorRows(row.name, *entry.descriptor, sizes, codePage);
            row.state = describedState(row.state, below);
            row.frames.insert(
                row.frames.end(), std::make_move_iterator(below.begin()), std::make_move_iterator(below.end()));
        }
        ++m_counts[std::size_t(row.state)];
        m_textures.push_back(std::move(row));
    }
    // Counted once every name has its own models' count.
    for (std::size_t i = 0; i < m_textures.size(); ++i)
        if (copyPart(report).textures[i].descriptor)
            addReachedThrough(copyPart(report).textures[i], m_textures[i].frames);
    std::sort(m_textures.begin(), m_textures.end(), shownBefore);
}

void JobResults::addReachedThrough(const TextureEntry &texture, const std::vector<TextureRow> &below)
{
    const auto found = m_users.find(texture.name);
    if (found == m_users.end())
        return;
    const std::vector<std::size_t> users = found->second; // a copy: the map may grow below
    const std::size_t firstBelow = below.size() - 1 - texture.descriptor->maps.size(); // after the frames
    for (std::size_t i = firstBelow; i < below.size(); ++i)
        m_users[below[i].name] = joined(m_users[below[i].name], users);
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
