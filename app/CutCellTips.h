#pragma once

#include <QStyledItemDelegate>

// Draws the results' cells as usual; a cell its column cuts short shows its
// whole text as a tool tip, a cell shown whole none.
class CutCellTips : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
};
