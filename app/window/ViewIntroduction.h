#pragma once

#include <QWidget>

class MainWindow;
class QCloseEvent;
class QKeyEvent;
class QModelIndex;
class QShowEvent;
class QSortFilterProxyModel;
class ReturnFileEntriesModel;
class TabWndApp;
namespace Ui {
class ViewIntroduction;
}

// The first page of the main window: the recent return files with a name filter, and the
// buttons that open, remove, create or import a return.
class ViewIntroduction : public QWidget
{
    Q_OBJECT

public:
    ViewIntroduction(TabWndApp *application, MainWindow *window, QWidget *parent = nullptr);
    ~ViewIntroduction() override;

    ReturnFileEntriesModel *getModel() const { return m_model; }
    Ui::ViewIntroduction *getUi() const { return m_ui; }
    // Refills the list from the database; names containing filter only, when it is not empty.
    void reloadModel(const QString &filter);

public slots:
    void on_edtFilter_textChanged(const QString &text);
    void on_resetFilterButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_openButton_clicked();
    void on_delButton_clicked();
    void on_newButton_clicked();
    void on_importButton_clicked();
    void on_prefButton_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QModelIndex firstSelectedRow() const;
    void openRow(const QModelIndex &index);

    Ui::ViewIntroduction *m_ui;
    TabWndApp *m_pApp;
    MainWindow *m_pMainWnd;
    ReturnFileEntriesModel *m_model;
    QSortFilterProxyModel *m_proxy;
    bool m_bFirstShow = true;
};
