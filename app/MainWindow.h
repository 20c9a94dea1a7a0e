#pragma once

#include "CString.h"
#include "CT1AppConfig.h"

#include <QMainWindow>

class CFamilyTaxData;
class Form_Return;
class QCloseEvent;
class QFileInfo;
class QLabel;
class QMenu;
class QResizeEvent;
class QShowEvent;
class QStackedWidget;
class ReturnFileEntriesModel;
class TabWndApp;
class Ui_MainWindow;
class ViewIntroduction;

// The program's only top-level window: menus, toolbar, status panel and a page stack with the
// introduction view and one return window per open return.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // At most this many return windows are open at a time.
    static constexpr int MaxOpenReturns = 2;

    static MainWindow *getInstance(QWidget *parent = nullptr);

    MainWindow(TabWndApp *mainApp, QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui_MainWindow *getUi() const { return ui; }
    QStackedWidget *pageStack() const;
    ViewIntroduction *getIntroView() const { return introView; }
    ReturnFileEntriesModel *getReturnFilesModel() const;
    int getOpenReturnCount() const { return openReturnCount; }
    int getFontSize() const { return fontSize; }
    // The return window in the page stack, null when another page is shown.
    Form_Return *currentReturnWindow() const;
    QList<Form_Return *> returnWindows() const;
    // True when a return window shows the return of that file.
    bool isReturnFileOpen(const QString &path) const;

    // The application's configuration, or the window's own when there is no application object.
    CT1AppConfig &config();

    void syncWndTitleAndStatus();
    void showReturnResultInStatus(const CString &text);
    void setupContextMenu(int kind, QMenu *menu);

    // Opening, creating, importing and saving returns.
    bool canOpenMoreReturn();
    void openReturnFile(QString &path);
    void importReturnFile(QString &path);
    int _presentAReturn(int kind, QFileInfo *file, CFamilyTaxData *family);
    int doSaveReturn(Form_Return *window, bool askName);
    bool chooseFileSaveName(CFamilyTaxData *family, QString &path);
    // Where the import file dialog starts: the last import folder, else the return folder of the
    // prior year when it exists, else the return folder.
    QString importStartFolder();

    // Reads the FontSize setting: 6 to 20 points, else 12.
    static int fontSizeFromSetting(const CString &text);

public slots:
    void actionShowWelcome();
    void actionShowReturn();
    void actionQuit();
    void actionNewReturn();
    void actionOpenReturn();
    void actionSaveReturn();
    void actionCloseReturn();
    void on_actionImport_Prior_Year_s_Return_triggered();
    void on_actionCouple_Returns_2to1_triggered();
    void on_actionSave_Return_As_triggered();
    void on_actionLarge_triggered();
    void on_actionSmall_triggered();
    void on_actionMaximize_View_triggered();
    void on_actionBackground_Color_triggered();
    void on_actionPreference_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CString &lastOpenPath();
    CString &lastImportPath();
    void addToolbarActions();
    int nextReturnNumber() const;

    static MainWindow *instance;

    TabWndApp *application;
    Ui_MainWindow *ui;
    ViewIntroduction *introView = nullptr;
    int openReturnCount = 0;
    int fontSize = 12;
    QLabel *resultLabel = nullptr;
    QAction *genPrintAction = nullptr;
    // Without an application object (tests) the window keeps its settings here.
    CT1AppConfig m_ownConfig;
    CString m_ownLastOpenPath;
    CString m_ownLastImportPath;
};
