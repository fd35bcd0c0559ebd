#pragma once

#include "ResultCells.h"
#include "TextFilter.h"
#include "report/TextureState.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

// One page of a job's results as a Qt item model: rows, each with rows below
// it (a sequence's frames, a model's names), over a JobResults that outlives
// it. Only the rows asked for are turned into text, so 100 000 rows cost
// nothing until they are seen.
class ResultsItemModel : public QAbstractItemModel {
    Q_OBJECT

public:
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether top row matches what the user typed.
    virtual bool matches(int row, const TextFilter &filter) const = 0;
    // Whether a top row is in state (a model: has a name in it).
    virtual bool inState(int row, TextureState state) const;
    // What Ctrl+C copies of a row: its name, or its path.
    virtual QString name(const QModelIndex &index) const;
    // The folder of the row's file; empty when it has none.
    virtual RowFolder folder(const QModelIndex &index) const = 0;
    // The texture name whose models a row names; empty when none.
    virtual std::u16string texture(const QModelIndex &index) const;

protected:
    ResultsItemModel(QStringList columns, QObject *parent);

    static constexpr int kNoChild = -1;
    virtual int rows() const = 0;
    virtual int children(int row) const = 0;
    // The text of a cell of top row row, or of its child child.
    virtual QString text(int row, int child, int column) const = 0;
    virtual Qt::Alignment alignment(int column) const;
    virtual bool needsAttention(int row, int child) const;

    // The row and the child an index stands for (kNoChild for a top row).
    static std::pair<int, int> rowAndChild(const QModelIndex &index);

private:
    const QStringList m_columns;
};
