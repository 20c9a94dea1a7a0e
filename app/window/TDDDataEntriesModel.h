#pragma once

#include <QAbstractTableModel>

#include <memory>
#include <vector>

class TDDDataEntry;

// The entries table: SIN, update time and tax year of each stored download; owns its entries.
class TDDDataEntriesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TDDDataEntriesModel();
    ~TDDDataEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    TDDDataEntry *getElementData(int row) const;
    // Takes the entry.
    void append(TDDDataEntry *entry);
    bool remove(const QModelIndex &index);
    void clear();

private:
    std::vector<std::unique_ptr<TDDDataEntry>> m_entries;
};
