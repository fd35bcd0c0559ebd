#pragma once

#include "ResultsItemModel.h"
#include "TextFilter.h"
#include "report/TextureState.h"

#include <QSortFilterProxyModel>
#include <optional>

// A page of results as the user narrows and sorts it: top rows matching the
// typed filter (and the chosen state, on a page of texture names), all the
// rows below each kept; columns sorted by the results' own order.
class ResultsProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    ResultsProxy(ResultsItemModel *rows, QObject *parent);

    ResultsItemModel *rows() const { return m_rows; }
    void setTyped(const QString &typed);
    // Only rows in state; every state when nullopt.
    void setState(std::optional<TextureState> state);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    ResultsItemModel *const m_rows;
    TextFilter m_filter;
    std::optional<TextureState> m_state;
};
