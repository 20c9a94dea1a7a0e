#pragma once

#include "CString.h"
#include "TDDDataEntriesModel.h"

#include <QDialog>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QString>

class Form_Return;
class QLabel;
class QPushButton;
class QTableView;
class TDDDataEntry;
class TDDTaxDataOnePerson;

// The stored CRA downloads of one kind: tax data (kind 1, which can fill the open return) or
// notices of assessment (kind 2). New/Update downloads, View shows, Remove deletes.
class DlgTDDMain : public QDialog
{
    Q_OBJECT

public:
    DlgTDDMain(
        short kind, QSqlDatabase &db, const CString &sin, Form_Return *form, QWidget *parent);
    ~DlgTDDMain() override;

    void RefillItems();
    TDDDataEntry *getSelEntry() const;

    // The store of this dialog's kind.
    int LoadTDDDataFromDB();
    int LoadNOADataFromDB();
    bool LoadHtmlByIDFromDB(int id, CString &sin, int &taxYear, CString &html);
    int LoadPersonDataByIDFromDB(int id, TDDTaxDataOnePerson &person);
    int removeByIDFromDB(int id);

    // The folder notice pages are written to; only files inside it are opened or deleted.
    void setNoticeFolder(const QString &folder) { m_noticeFolder = folder; }
    // A stored notice path that may be opened or deleted: inside the notice folder, ".html".
    bool isNoticeFile(const QString &path) const;

    TDDDataEntriesModel &model() { return m_model; }
    QTableView *tableView() const { return m_table; }

public slots:
    void on_btnView_clicked();
    void on_btnNew_clicked();
    void on_btnRemove_clicked();
    void on_btnClose_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewNotice(const CString &text);
    void viewTaxData(int id, const CString &entrySin, int taxYear, const CString &html);

    short m_kind;
    QSqlDatabase m_db;
    CString m_sin;
    Form_Return *m_form;
    TDDDataEntriesModel m_model;
    QSortFilterProxyModel m_proxy;
    QTableView *m_table;
    QString m_noticeFolder;
};
