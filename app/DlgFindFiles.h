#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class MainWindow;
class QLineEdit;
class QListWidget;

// Finds return files below a folder, keeps the list in the result file and opens or imports the
// one chosen through the main window.
class DlgFindFiles : public QDialog
{
    Q_OBJECT

public:
    DlgFindFiles(const QString &title, const QString &resultFile, MainWindow *window);
    ~DlgFindFiles() override;

    // The return files (".r23", ".r22" in any case) below folder; the list is written to the
    // result file, one path a line.
    QStringList search(const QString &folder);
    // Opens a ".r23" file as a return and imports any other, then closes; a file that cannot be
    // read is refused with a message.
    bool openFoundFile(const QString &path);

private:
    void onSearch();
    void onOpen();

    QString m_resultFile;
    MainWindow *m_pWindow;
    QLineEdit *m_pFolder;
    QListWidget *m_pList;
};
