/*
 * Fills in the models of the three results pages: each turns a row and child number into an entry
 * of JobResults and hands it to a cell function, which words it for the column. Row numbers are
 * positions in the results' own order, so an index from a sorted or filtered proxy must be mapped
 * to its source first. They must come from indexes ResultsItemModel made, which are checked
 * against rows() and children().
 */
#include "ResultsPages.h"

#include "ResultCells.h"

namespace {

QString qText(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

QString qText(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QStringList titles(const ResultsWording &wording, auto... columns)
{
    // A title's place becomes its column number, which text() casts straight to the column enum,
    // so columns must be passed in the order of the enum's values.
    return {qText(wording.column(columns))...};
}

} // namespace

TextureItems::TextureItems(const JobResults &results, const ResultsWording &wording, QObject *parent)
    : ResultsItemModel(titles(wording, TextureColumn::Name, TextureColumn::State, TextureColumn::File,
                           TextureColumn::Size, TextureColumn::Models),
        parent)
    , m_results(results)
    , m_wording(wording)
{
}

int TextureItems::rows() const
{
    return int(m_results.textures().size());
}

int TextureItems::children(int row) const
{
    return int(m_results.textures()[std::size_t(row)].frames.size());
}

const TextureRow &TextureItems::rowOf(int row, int child) const
{
    const TextureRow &texture = m_results.textures()[std::size_t(row)];
    // kNoChild is -1 and must be told apart before the cast to std::size_t, which would make it a
    // huge index.
    return child == kNoChild ? texture : texture.frames[std::size_t(child)];
}

QString TextureItems::text(int row, int child, int column) const
{
    const RowLevel level = child == kNoChild ? RowLevel::Top : RowLevel::Below;
    return qText(textureCell(rowOf(row, child), level, TextureColumn(column), m_wording));
}

Qt::Alignment TextureItems::alignment(int column) const
{
    const auto shown = TextureColumn(column);
    return shown == TextureColumn::Size || shown == TextureColumn::Models ? Qt::AlignRight : Qt::AlignLeft;
}

bool TextureItems::needsAttention(int row, int child) const
{
    // The :: reaches the free function, which this method's own name hides.
    return ::needsAttention(rowOf(row, child).state);
}

bool TextureItems::matches(int row, const TextFilter &filter) const
{
    return filter.matches(m_results.textures()[std::size_t(row)].filterKey);
}

bool TextureItems::inState(int row, TextureState state) const
{
    return m_results.textures()[std::size_t(row)].state == state;
}

RowFolder TextureItems::folder(const QModelIndex &index) const
{
    const auto [row, child] = rowAndChild(index);
    return folderOf(m_results, rowOf(row, child));
}

std::u16string TextureItems::texture(const QModelIndex &index) const
{
    return m_results.textures()[std::size_t(rowAndChild(index).first)].name; // a frame's: its sequence's
}

// The State column is there only when names were resolved. It comes last, so leaving it out keeps
// the numbers of the other two, and columnCount shrinks with the titles.
ModelItems::ModelItems(const JobResults &results, const ResultsWording &wording, QObject *parent)
    : ResultsItemModel(results.resolvesNames()
            ? titles(wording, ModelColumn::Path, ModelColumn::Names, ModelColumn::State)
            : titles(wording, ModelColumn::Path, ModelColumn::Names),
        parent)
    , m_results(results)
    , m_wording(wording)
{
}

int ModelItems::rows() const
{
    return int(m_results.models().size());
}

int ModelItems::children(int row) const
{
    return int(m_results.models()[std::size_t(row)].names.size());
}

QString ModelItems::text(int row, int child, int column) const
{
    const std::optional<std::size_t> name = child == kNoChild ? std::nullopt : std::optional(std::size_t(child));
    return qText(modelCell(m_results.models()[std::size_t(row)], name, ModelColumn(column), m_wording));
}

bool ModelItems::needsAttention(int row, int child) const
{
    const ModelRow &model = m_results.models()[std::size_t(row)];
    // An unreadable model is flagged on its own row whatever its state. Otherwise the state
    // decides, and no state means no flag.
    if (child == kNoChild && model.read == ModelRead::Unreadable)
        return true;
    const std::optional<TextureState> state
        = modelState(model, child == kNoChild ? std::nullopt : std::optional(std::size_t(child)));
    return state && ::needsAttention(*state);
}

bool ModelItems::inState(int row, TextureState state) const
{
    // states holds a bit for each state, so a model can be in several at once: with two bits set,
    // it passes the filter for either.
    return m_results.models()[std::size_t(row)].states & stateBit(state);
}

Qt::Alignment ModelItems::alignment(int column) const
{
    return ModelColumn(column) == ModelColumn::Names ? Qt::AlignRight : Qt::AlignLeft;
}

bool ModelItems::matches(int row, const TextFilter &filter) const
{
    return filter.matches(m_results.models()[std::size_t(row)].filterKey);
}

RowFolder ModelItems::folder(const QModelIndex &index) const
{
    // A name's row gives the folder of the model it stands under.
    return folderOf(m_results, m_results.models()[std::size_t(rowAndChild(index).first)]);
}

std::u16string ModelItems::texture(const QModelIndex &index) const
{
    const auto [row, child] = rowAndChild(index);
    // A model's own row gives an empty name, at which ResultsView lists no users.
    return child == kNoChild ? std::u16string() : m_results.models()[std::size_t(row)].names[std::size_t(child)];
}

ProblemItems::ProblemItems(const JobResults &results, const ResultsWording &wording, QObject *parent)
    : ResultsItemModel(titles(wording, ProblemColumn::Kind, ProblemColumn::Path, ProblemColumn::Reason), parent)
    , m_results(results)
    , m_wording(wording)
{
}

int ProblemItems::rows() const
{
    return int(m_results.problems().size());
}

QString ProblemItems::text(int row, int, int column) const
{
    return qText(problemCell(m_results.problems()[std::size_t(row)], ProblemColumn(column), m_wording));
}

bool ProblemItems::matches(int row, const TextFilter &filter) const
{
    return filter.matches(m_results.problems()[std::size_t(row)].filterKey);
}

QString ProblemItems::name(const QModelIndex &index) const
{
    // The first column is the kind, so the base class's name() would copy that instead of the
    // path. No row here has children, so index.row() is the problem's number.
    return qText(m_results.problems()[std::size_t(index.row())].pathText);
}

RowFolder ProblemItems::folder(const QModelIndex &index) const
{
    return folderOf(m_results.problems()[std::size_t(index.row())]);
}
