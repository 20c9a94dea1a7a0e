#pragma once

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>

class MainWindow;
class QStandardItemModel;
class ThreadFindFiles;

namespace Ui {
class DlgFindFiles;
}

// Searches the user's folders for return files of a chosen year on a worker thread, keeps the
// list in the results file between openings, and opens or imports the file chosen through the
// main window. Closing in any way stops a running search and waits for it.
class DlgFindFiles : public QDialog
{
    Q_OBJECT

public:
    DlgFindFiles(const QString &title, const QString &resultFile, MainWindow *window);
    ~DlgFindFiles() override;

    int loadFromSaveFile();
    // The rows written, or -1 (reported) when the file cannot be written.
    int saveToSaveFile();
    bool continueIfSearchStopped();
    bool isSearching() const { return !m_pWorker.isNull(); }
    // The eight folders searched, in order.
    static QStringList searchFolders();

    void done(int result) override;

public slots:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnOpenReturn();
    void on_btnClose();
    void on_btnClearResult();
    void onProgressChanged(int nSeconds);
    void onThreadFinished();

private:
    void addPath(const QString &path);
    void stopAndWait();

    Ui::DlgFindFiles *m_ui;
    MainWindow *m_pMainWindow;
    QStandardItemModel *m_pModel;
    QPointer<ThreadFindFiles> m_pWorker;
    QString m_strStatus;
    QString m_strResultFile;
    QSet<QString> m_listed;
};
