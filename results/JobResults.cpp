#include "JobResults.h"

#include "report/CopyPart.h"
#include "CopyTextures.h"
#include "FileSizes.h"
#include "TextFilter.h"
#include "platform/Unicode.h"
#include "text/NameText.h"

#include "ResultsWording.h"

#include <algorithm>
#include <numeric>
#include <bit>
#include <functional>

namespace {

// A text from the system (a reason): UTF-8 as it should be, else in the code page.
std::u16string systemText(std::string_view bytes, const CodePage &codePage)
{
    if (auto text = decodeUtf8(bytes))
        return std::move(*text);
    return codePage.decode(bytes);
}

TextureRow textureRow(std::u16string name, const std::filesystem::path &file, const CodePage &codePage)
{
    TextureRow row{std::move(name), TextureState::Missing, file.native(), nameText(file, codePage), std::nullopt, 0, {},
        {}, TextureState::Missing};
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

// A name's descriptor (named as the name with ".thm") and the maps it names, as rows below it.
std::vector<TextureRow> descriptorRows(
    const std::u16string &name, const DescriptorEntry &descriptor, const FileSizes &sizes, const CodePage &codePage)
{
    std::vector<TextureRow> rows;
    TextureRow &file = rows.emplace_back(textureRow(name + u".thm", descriptor.file, codePage));
    file.state = descriptor.state;
    file.size = sizes.of(descriptor.file.native());
    for (const MapEntry &map : descriptor.maps) {
        TextureRow &added = rows.emplace_back(textureRow(map.name, map.file, codePage));
        added.state = map.state;
        added.size = sizes.of(map.file.native());
    }
    return rows;
}

// Name order: letter case ignored, then (only between names differing in case alone) heeded.
bool nameBefore(
    std::u16string_view aKey, std::u16string_view aName, std::u16string_view bKey, std::u16string_view bName)
{
    const int byKey = aKey.compare(bKey);
    return byKey != 0 ? byKey < 0 : aName < bName;
}

bool nameBefore(const TextureRow &a, const TextureRow &b)
{
    return nameBefore(a.sortKey(), a.name, b.sortKey(), b.name);
}

// How many units every row's name key starts with.
std::size_t sharedStart(const std::vector<TextureRow> &rows)
{
    if (rows.empty())
        return 0;
    const std::u16string_view first = rows.front().sortKey();
    std::size_t shared = first.size();
    for (const TextureRow &row : rows) {
        const std::u16string_view key = row.sortKey().substr(0, shared);
        shared = std::size_t(std::mismatch(key.begin(), key.end(), first.begin()).first - key.begin());
    }
    return shared;
}

// The first four units of text in one number ordered as they are; none past its end.
std::uint64_t packedUnits(std::u16string_view text)
{
    std::uint64_t packed = 0;
    for (std::size_t at = 0; at < 4; ++at)
        packed = (packed << 16) | (at < text.size() ? text[at] : 0u);
    return packed;
}

// How many names the models name, counted as often as named.
std::size_t namesNamed(const std::vector<Model> &models)
{
    std::size_t named = 0;
    for (const Model &model : models)
        named += model.names.size();
    return named;
}

} // namespace

JobResults::JobResults(const clltr &job, JobReport report)
    : m_modelsDir(job.ModelsDir)
    , m_texturesDir(job.SourceTexturesDir)
    , m_copiesDir(job.Work.textures())
    , m_resolvesNames(job.Kind == &kCopyJob || job.Kind == &kDryRunJob)
{
    const CodePage codePage = CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
    NameUses names(namesNamed(report.models)); // only while the rows are made
    addModels(std::move(report.models), codePage, names);
    if (m_resolvesNames) {
        addTextures(report, codePage, names);
        addNameStates(names);
    }
    addProblems(report.problems, codePage);
}

void JobResults::addModels(std::vector<Model> models, const CodePage &codePage, NameUses &names)
{
    m_models.reserve(models.size()); // never moved again: names holds views of their names
    for (Model &model : models) {
        ModelRow row{model.relative.native(), nameText(model.relative, codePage), std::move(model.names), {},
            model.problem ? ModelRead::Unreadable : ModelRead::Whole, {}, 0};
        std::u16string key;
        key.reserve(std::accumulate(row.names.begin(), row.names.end(), row.path.size() + 1,
            [](std::size_t length, const std::u16string &name) { return length + name.size() + 1; }));
        appendFilterKey(key, row.path);
        for (const std::u16string &name : row.names) { // their characters stay where they are as the row moves
            appendFilterKey(key, name);
            const std::uint32_t number = names.numberOf(name);
            names.named.push_back(number);
            NameUse &use = names.uses[number];
            if (use.models == 0 || use.lastModel != m_models.size()) { // a name twice in one model counts once
                ++use.models;
                use.lastModel = m_models.size();
            }
        }
        row.filterKey = std::move(key);
        m_models.push_back(std::move(row));
    }
}

void JobResults::addTextures(JobReport &report, const CodePage &codePage, NameUses &names)
{
    CopyPart &copy = report.partToFill<CopyPart>(); // its names and files are moved into the rows
    const FileSizes sizes(copy.plan);
    m_textures.reserve(copy.textures.size());
    for (TextureEntry &entry : copy.textures) {
        const std::optional<std::uint64_t> size = sizes.of(entry.file.native());
        NameUse *const use = names.find(entry.name);
        TextureRow row = textureRow(std::move(entry.name), std::move(entry.file), codePage);
        row.state = entry.state;
        row.fileState = entry.state;
        row.size = size;
        if (entry.frames) {
            for (FrameEntry &frame : *entry.frames) {
                const std::optional<std::uint64_t> frameSize = sizes.of(frame.file.native());
                TextureRow &added
                    = row.frames.emplace_back(textureRow(std::move(frame.name), std::move(frame.file), codePage));
                added.state = frame.state;
                added.fileState = frame.state;
                added.size = frameSize;
            }
            row.state = sequenceState(row.state, row.frames);
        }
        if (entry.descriptor) {
            std::vector<TextureRow> below = descriptorRows(row.name, *entry.descriptor, sizes, codePage);
            row.state = describedState(row.state, below);
            for (const TextureRow &reached : below)
                m_reachedThrough[reached.name].push_back(row.name);
            row.frames.insert(
                row.frames.end(), std::make_move_iterator(below.begin()), std::make_move_iterator(below.end()));
        }
        if (use) {
            row.models = use->models;
            use->state = row.state;
        }
        ++m_counts[std::size_t(row.state)];
        m_textures.push_back(std::move(row));
    }
    sortShown();
}

JobResults::NameUses::NameUses(std::size_t names)
    : m_slots(std::bit_ceil(2 * names + 1))
{
    uses.reserve(names);
    named.reserve(names);
}

JobResults::NameUses::Slot &JobResults::NameUses::slotOf(std::size_t hash, std::u16string_view name)
{
    std::size_t slot = hash & (m_slots.size() - 1);
    while (m_slots[slot].number != kNone && (m_slots[slot].hash != hash || uses[m_slots[slot].number].name != name))
        slot = (slot + 1) & (m_slots.size() - 1); // another name's: the next one
    return m_slots[slot];
}

std::uint32_t JobResults::NameUses::numberOf(std::u16string_view name)
{
    const std::size_t hash = std::hash<std::u16string_view>{}(name);
    Slot &slot = slotOf(hash, name);
    if (slot.number == kNone) {
        slot = {hash, std::uint32_t(uses.size())};
        uses.push_back({name, 0, 0, std::nullopt});
    }
    return slot.number;
}

JobResults::NameUse *JobResults::NameUses::find(std::u16string_view name)
{
    if (m_next < uses.size() && uses[m_next].name == name)
        return &uses[m_next++];
    const Slot &slot = slotOf(std::hash<std::u16string_view>{}(name), name);
    if (slot.number == kNone)
        return nullptr;
    m_next = slot.number + 1;
    return &uses[slot.number];
}

// Those needing attention first, then the rest, each in name order: the
// rows' keys sorted side by side (not reached through each row), then the
// rows moved once into that order.
void JobResults::sortShown()
{
    struct Shown {
        bool later; // needs no attention
        std::uint64_t start; // the key's units after those every key starts with, the first four
        std::u16string_view key;
        std::u16string_view name;
        std::size_t row;
    };
    const std::size_t shared = sharedStart(m_textures);
    std::vector<Shown> order;
    order.reserve(m_textures.size());
    for (std::size_t at = 0; at < m_textures.size(); ++at) {
        const TextureRow &row = m_textures[at];
        order.push_back(
            {!needsAttention(row.state), packedUnits(row.sortKey().substr(shared)), row.sortKey(), row.name, at});
    }
    // Most end at the keys' starts, without reaching into their texts.
    std::sort(order.begin(), order.end(), [](const Shown &a, const Shown &b) {
        if (a.later != b.later)
            return b.later;
        return a.start != b.start ? a.start < b.start : nameBefore(a.key, a.name, b.key, b.name);
    });
    std::vector<TextureRow> sorted;
    sorted.reserve(m_textures.size());
    for (const Shown &shown : order)
        sorted.push_back(std::move(m_textures[shown.row]));
    m_textures = std::move(sorted);
}

// Each model's names with the states their texture rows are in.
void JobResults::addNameStates(const NameUses &names)
{
    auto number = names.named.begin(); // of each model's names in turn
    for (ModelRow &model : m_models) {
        model.nameStates.reserve(model.names.size());
        for (; model.nameStates.size() < model.names.size(); ++number) {
            // Every name a copy read has its row; Missing only were one left out.
            const TextureState state = names.uses[*number].state.value_or(TextureState::Missing);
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
    StateCounts counts{.page = page};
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

// Looked for when asked (a row chosen), not kept per name: a few milliseconds for 100 000 names.
// A descriptor and the maps it names are used by the models that name its texture.
std::vector<const ModelRow *> JobResults::modelsUsing(std::u16string_view texture) const
{
    std::vector<std::u16string_view> names{texture};
    if (const auto through = m_reachedThrough.find(std::u16string(texture)); through != m_reachedThrough.end())
        names.insert(names.end(), through->second.begin(), through->second.end());
    std::vector<const ModelRow *> users;
    for (const ModelRow &model : m_models)
        if (std::find_first_of(model.names.begin(), model.names.end(), names.begin(), names.end()) != model.names.end())
            users.push_back(&model);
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
