#include "ResultsProxy.h"

ResultsProxy::ResultsProxy(ResultsItemModel *rows, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_rows(rows)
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
    return (!m_state || m_rows->state(sourceRow) == m_state)
        && (m_filter.empty() || m_rows->matches(sourceRow, m_filter));
}

bool ResultsProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.parent().isValid())
        return left.row() < right.row(); // frames and names keep their own order
    return m_rows->rowBefore(left.row(), right.row(), left.column());
}
