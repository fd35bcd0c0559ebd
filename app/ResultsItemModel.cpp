/*
 * Lays a two-level tree over whatever rows() and children() count, keeping no nodes: an index's
 * internal id alone tells a top row from a child and finds the child's parent. data() decodes an
 * index with rowAndChild and passes the numbers to the virtual text(), alignment() and
 * needsAttention(), which a page's class answers. The defaults here suit a page with no states, no
 * texture names and nothing to flag.
 */
#include "ResultsItemModel.h"

#include <QBrush>
#include <QPalette>

ResultsItemModel::ResultsItemModel(QStringList columns, QObject *parent)
    : QAbstractItemModel(parent)
    , m_columns(std::move(columns))
{
}

// A top row's index carries 0, a child's the row above it plus one.
QModelIndex ResultsItemModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex asks rowCount and columnCount, so a row out of range, or one below a child, gets an
    // invalid index.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex ResultsItemModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // The child at row 2 under top row 4 carries 5: its parent is row 4, column 0, with id 0 like
    // any top row.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

std::pair<int, int> ResultsItemModel::rowAndChild(const QModelIndex &index)
{
    if (index.internalId() == 0)
        return {index.row(), kNoChild};
    return {int(index.internalId() - 1), index.row()};
}

int ResultsItemModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return rows();
    if (parent.internalId() != 0 || parent.column() != 0)
        return 0; // the rows below a row have none below them
    return children(parent.row());
}

int ResultsItemModel::columnCount(const QModelIndex &) const
{
    return int(m_columns.size());
}

QVariant ResultsItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto [row, child] = rowAndChild(index);
    switch (role) {
    case Qt::DisplayRole:
        return text(row, child, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(index.column()) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (needsAttention(row, child))
            return QBrush(Qt::darkRed);
        // An empty variant leaves the view its own text colour.
        break;
    default:
        break;
    }
    return {};
}

QVariant ResultsItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_columns.size())
        return {};
    return m_columns[section];
}

bool ResultsItemModel::inState(int, TextureState) const
{
    return false;
}

QString ResultsItemModel::name(const QModelIndex &index) const
{
    const auto [row, child] = rowAndChild(index);
    return text(row, child, 0);
}

std::u16string ResultsItemModel::texture(const QModelIndex &) const
{
    return {};
}

Qt::Alignment ResultsItemModel::alignment(int) const
{
    return Qt::AlignLeft;
}

bool ResultsItemModel::needsAttention(int, int) const
{
    return false;
}
