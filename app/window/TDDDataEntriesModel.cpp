/*
 * Shows stored entries as rows of three columns and owns them through unique pointers, so taking
 * one out of the vector also destroys it. Changes are wrapped in Qt's begin and end calls to keep
 * attached views in step.
 */
#include "TDDDataEntriesModel.h"

#include "TDDDataEntry.h"

TDDDataEntriesModel::TDDDataEntriesModel() = default;

// Defaulted here, not in the header, because the unique pointers need the complete entry type to
// delete it.
TDDDataEntriesModel::~TDDDataEntriesModel() = default;

int TDDDataEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int TDDDataEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TDDDataEntriesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // Also covers an invalid index, whose row is -1.
    const TDDDataEntry *entry = getElementData(index.row());
    if (!entry)
        return QVariant();
    switch (index.column()) {
    case 0:
        return entry->getName();
    case 1:
        return entry->getTime();
    case 2:
        return entry->getTaxyear();
    default:
        return QVariant();
    }
}

QVariant TDDDataEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("S.I.N.");
    case 1:
        return tr("Update Time");
    case 2:
        return tr("Tax Year");
    default:
        return QVariant();
    }
}

TDDDataEntry *TDDDataEntriesModel::getElementData(int row) const
{
    if (row < 0 || row >= int(m_entries.size()))
        return nullptr;
    // The caller borrows the entry; the pointer dangles once the row is removed or the model
    // cleared.
    return m_entries[std::size_t(row)].get();
}

void TDDDataEntriesModel::append(TDDDataEntry *entry)
{
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    // From here the unique pointer deletes the entry, so the caller must not.
    m_entries.emplace_back(entry);
    endInsertRows();
}

bool TDDDataEntriesModel::remove(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0 || row >= int(m_entries.size()))
        return false;
    // First and last are both inclusive, so the same row twice means one row.
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
    return true;
}

void TDDDataEntriesModel::clear()
{
    if (m_entries.empty())
        return;
    // The size is cast before subtracting, giving rows 0 to 2 for 3 entries.
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}
