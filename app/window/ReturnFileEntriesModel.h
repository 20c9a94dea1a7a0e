#pragma once

#include <QAbstractTableModel>
#include <QList>

class ReturnFileEntry;

// The recent return files as a read-only table: name, last open time, file path.
class ReturnFileEntriesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ReturnFileEntriesModel(QObject *parent = nullptr);
    ~ReturnFileEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int count() const { return m_entries.size(); }
    ReturnFileEntry *getElementData(int row) const;
    QString getFilePath(int row) const;
    QString getFilePath(const QModelIndex &index) const;

    // Takes ownership.
    void append(ReturnFileEntry *entry);
    // 1 when the row existed and was removed, else 0.
    int remove(const QModelIndex &index);
    void clear();

private:
    QList<ReturnFileEntry *> m_entries;
};
