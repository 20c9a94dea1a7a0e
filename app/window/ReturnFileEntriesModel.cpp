/*
 * Keeps a list of heap entries that the model owns and shows as rows of three columns. Changes to
 * the list run between Qt's begin and end calls, so attached views and proxies stay in step. Row
 * lookups go through getElementData, which turns a bad row into null, and its callers turn null
 * into an empty value.
 */
#include "ReturnFileEntriesModel.h"

#include "ReturnFileEntry.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

ReturnFileEntriesModel::~ReturnFileEntriesModel()
{
    qDeleteAll(m_entries);
}

int ReturnFileEntriesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_entries.size();
}

int ReturnFileEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ReturnFileEntriesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const ReturnFileEntry *entry = getElementData(index.row());
    if (!index.isValid() || !entry)
        return QVariant();
    switch (index.column()) {
    case 0:
        return entry->getName();
    case 1:
        return entry->getTime();
    case 2:
        return entry->getFilepath();
    default:
        return QVariant();
    }
}

QVariant ReturnFileEntriesModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Tax Payer's Name");
    case 1:
        return tr("Last Open Time");
    case 2:
        return tr("Return File Path");
    default:
        return QVariant();
    }
}

// With 3 entries, rows 0 to 2 give an entry; -1, the row of an invalid index, gives null. The
// pointer is good until the entry is removed or the list cleared.
ReturnFileEntry *ReturnFileEntriesModel::getElementData(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}

QString ReturnFileEntriesModel::getFilePath(int row) const
{
    const ReturnFileEntry *entry = getElementData(row);
    return entry ? entry->getFilepath() : QString();
}

QString ReturnFileEntriesModel::getFilePath(const QModelIndex &index) const
{
    return getFilePath(index.row());
}

void ReturnFileEntriesModel::append(ReturnFileEntry *entry)
{
    // The old size is the new row's number: 3 when there are 3 entries.
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

int ReturnFileEntriesModel::remove(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return 0;
    beginRemoveRows(QModelIndex(), row, row);
    delete m_entries.takeAt(row);
    endRemoveRows();
    return 1;
}

void ReturnFileEntriesModel::clear()
{
    // Without entries the last row below would be -1, which is no valid range.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    qDeleteAll(m_entries);
    m_entries.clear();
    endRemoveRows();
}
