#include "ResultsProxy.h"

ResultsProxy::ResultsProxy(ResultsItemModel *rows, const JobResults &results, ResultsPage page, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_rows(rows)
    , m_results(results)
    , m_page(page)
{
    setSourceModel(rows);
}

void ResultsProxy::setTyped(const QString &typed)
{
    m_filter = TextFilter(typed.toStdU16String());
    invalidateRowsFilter();
}

void ResultsProxy::setState(std::optional<TextureState> state)
{
    m_state = state;
    invalidateRowsFilter();
}

bool ResultsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return true; // a shown row shows everything below it
    return (!m_state || m_rows->inState(sourceRow, *m_state))
        && (m_filter.empty() || m_rows->matches(sourceRow, m_filter));
}

// Asked by the view of every row it lays out: answered by the rows
// themselves, as every row below a shown row shows, rather than by the
// proxy's own, which maps the rows below each row asked about.
bool ResultsProxy::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return QSortFilterProxyModel::hasChildren(parent);
    return m_rows->hasChildren(mapToSource(parent));
}

void ResultsProxy::sort(int column, Qt::SortOrder order)
{
    // Made before the rows are sorted, and kept for their sorting again as the filter changes.
    m_order.reset();
    if (column >= 0)
        m_order.emplace(m_results, m_page, column);
    QSortFilterProxyModel::sort(column, order);
}

bool ResultsProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.parent().isValid() || !m_order)
        return left.row() < right.row(); // frames and names keep their own order
    return m_order->before(std::size_t(left.row()), std::size_t(right.row()));
}
