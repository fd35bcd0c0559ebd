#pragma once

#include "JobResults.h"
#include "ResultsItemModel.h"
#include "ResultsWording.h"
#include "RowOrder.h"
#include "TextFilter.h"
#include "report/TextureState.h"

#include <QSortFilterProxyModel>
#include <optional>

// A page of results as the user narrows and sorts it: top rows matching the
// typed filter (and the chosen state, on a page of texture names), all the
// rows below each kept; columns sorted in the results' own order (RowOrder).
class ResultsProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // rows shows page of results, which outlive this.
    ResultsProxy(ResultsItemModel *rows, const JobResults &results, ResultsPage page, QObject *parent);

    ResultsItemModel *rows() const { return m_rows; }
    ResultsPage page() const { return m_page; }
    void setTyped(const QString &typed);
    // Only rows in state; every state when nullopt.
    void setState(std::optional<TextureState> state);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool hasChildren(const QModelIndex &parent = {}) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    ResultsItemModel *const m_rows;
    const JobResults &m_results;
    const ResultsPage m_page;
    std::optional<RowOrder> m_order; // of the column sorted by; none until one is
    TextFilter m_filter;
    std::optional<TextureState> m_state;
};
