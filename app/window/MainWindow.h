#pragma once

#include "CString.h"
#include "CT1AppConfig.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <utility>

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
class ReturnFileLock;
class ReturnFileStamp;
class ReturnFiles;
class TabWndApp;
namespace Ui {
class MainWindow;
}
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

    Ui::MainWindow *getUi() const { return m_ui; }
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
    // The return window of that file, null when none shows it.
    Form_Return *returnWindowOf(const QString &path) const;
    // A stop signal: closes as clicks on the close box do, one after the other, until the window
    // closes or a question about a return is cancelled; true when the window closed.
    bool closeForStopSignal();

    // The application's configuration, or the window's own when there is no application object.
    CT1AppConfig &config();

    void syncWndTitleAndStatus();
    void showReturnResultInStatus(const CString &text);
    void setupContextMenu(int kind, QMenu *menu);

    // Opening, creating, importing and saving returns.
    bool canOpenMoreReturn();
    void openReturnFile(QString &path);
    void importReturnFile(QString &path);
    // read: what file held when family was read from it.
    int _presentAReturn(
        int kind, QFileInfo *file, CFamilyTaxData *family, const ReturnFileStamp *read = nullptr);
    int doSaveReturn(Form_Return *window, bool askName);
    // proposed: the name offered instead of the one the return's names make.
    bool chooseFileSaveName(
        CFamilyTaxData *family, QString &path, const QString &proposed = QString());
    // The same for the window's return; a file open in another window is refused (and said so),
    // as the two windows would then save over each other, and one another program holds is taken
    // only when the user agrees.
    bool chooseSaveNameFor(Form_Return *window, QString &path, const QString &proposed = QString());
    // What asks for the name, given the name proposed: the save file dialog unless set (tests);
    // an empty name is a cancelled dialog.
    void setSaveNameAsker(std::function<QString(const QString &proposed)> asker)
    {
        m_saveNameAsker = std::move(asker);
    }
    // Where the import file dialog starts: the last import folder, else the return folder of the
    // prior year when it exists, else the nearest folder there is on the way to it.
    QString importStartFolder();
    // The import file dialog's title; it says where last year's returns are normally kept when
    // that folder is not there.
    QString importDialogTitle();
    // Why the file is not imported as last year's return (what it is instead); empty for last
    // year's return and for a file that cannot be opened.
    static QString importRefusal(const QString &path);

    // Reads the FontSize setting: 6 to 20 points, else 12.
    static int fontSizeFromSetting(const CString &text);

    // Removes the item selected in the shown return's tree.
    void removeSelected();
    // The run folder of the application; without an application object (tests) the window's own.
    QString runFolder() const;
    void setOwnRunFolder(const QString &folder) { m_ownRunFolder = folder; }
    void _doTDDorAFR(bool autoFill);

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

    // Forwarders to the shown return window.
    void onAdd_a_tax_note();
    void onSlipSummary();
    void on_actionRemove_Selected_Slip_triggered();
    void on_actionRemove_Selected_Form_Schedule_triggered();
    void on_actionShare_Form_to_Spouse_triggered();
    void on_actionUn_share_form_with_spouse_triggered();
    void on_actionShare_slip_with_spouse_triggered();
    void on_actionUn_share_slip_with_spouse_triggered();
    void on_actionAdd_a_Tax_Form_triggered();
    void on_actionArrange_Order_of_Tax_Forms_triggered();
    void on_actionChange_Tax_Province_triggered();
    void on_actionDe_Couple_Return_1to2_triggered();
    void on_actionOptimize_triggered();
    void on_actionTax_Planning_triggered();
    void on_actionValidate_Return_triggered();
    void on_actionAdd_T4_slip_triggered();
    void on_actionAdd_T4A_slip_triggered();
    void on_actionAdd_T4A_P_slip_triggered();
    void on_actionAdd_T4RSP_slip_triggered();
    void on_actionAdd_T4E_slip_triggered();
    void on_actionAdd_T4A_OAS_slip_triggered();
    void on_actionAdd_T4RIF_slip_triggered();
    void on_actionAdd_T5_slip_triggered();
    void on_actionAdd_T3_slip_triggered();
    void on_actionAdd_T5003_slip_triggered();
    void on_actionAdd_T5007_triggered();
    void on_actionAdd_T5013_slip_triggered();
    void on_actionAdd_T4PS_slip_triggered();
    void on_actionAdd_T4A_RCA_slip_triggered();
    void on_actionAdd_T5006_slip_triggered();
    void on_actionAdd_RC62_slip_triggered();
    void on_actionAdd_RC210_slip_triggered();
    void on_actionAdd_Manitoba_shelter_benefit_slip_triggered();
    void on_actionAdd_PRPP_slip_triggered();
    void on_actionAdd_T1204_slip_triggered();
    void on_actionAdd_NR4_slip_triggered();
    void on_actionAdd_T2202_slip_triggered();
    void onAddSlip_T4FHSA();

    // Tools.
    void on_actionGenerate_Print_pdf_Files_triggered();
    // The developer entry "Generate Print Files": the test return or the print engine's sources.
    void actionGeneratePrintFiles();
    void on_actionFile_T1135_Online_triggered();
    void on_actionSend_T183_for_E_Signature_triggered();
    void on_actionSend_E_Auth_for_E_Signature_triggered();
    void on_actionAuto_Fill_AFR_triggered();
    void on_actionExpress_NOA_triggered();
    void on_actionFind_Returns_Not_Filed_Online_triggered();
    void on_actionFind_Return_Files_triggered();
    void on_actionSend_Return_File_to_Morvane_triggered();

    // Information boxes.
    void on_actionAbout_Morvane_triggered();
    void on_actionUpdate_Quillora_triggered();
    void on_actionAdd_T5008_slip_triggered();
    void on_actionFind_Industry_Code_triggered();
    void on_actionDirect_deposit_form_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CString &lastOpenPath();
    CString &lastImportPath();
    // Where last year's returns are normally kept: the return folder with this year's name
    // turned into last year's.
    QString priorReturnFolder();
    void addToolbarActions();
    int nextReturnNumber() const;
    // True when lock was not refused because another program holds it, or when the user, told
    // who holds the return file at path, still wants to do action ("open it here as well").
    bool agreesDespiteHolder(
        const ReturnFileLock &lock, const QString &path, const QString &action);
    // Saves the shown page's entries and hands the shown return window to operation; nothing
    // happens when no return is shown.
    void forwardToReturn(const std::function<void(Form_Return *)> &operation);
    void addSlip(int slipType);
    // Reads the return file at path into family; false, when it cannot be read at all, once the
    // user is told.
    bool readReturnFile(const QString &path,
        std::unique_ptr<CFamilyTaxData> &family,
        ReturnFileStamp &read,
        int &result,
        bool &partRead);
    // Of the return file, which reads cut (cut is what could be read of it): offers the newest
    // whole copy of the filer's return beside it, and when the user wants it, has it put back
    // into the return file; the copy's path when it was, else empty. A copy this account cannot
    // put back is told of; copies of different filers beside a file that does not say whose it
    // is are named, and none is offered. nothingOpenedTold is set when, of a file that holds no
    // whole form, what was said already says that nothing of it is opened.
    QString restoredFromWholeCopy(
        const ReturnFiles &files, CFamilyTaxData &cut, bool &nothingOpenedTold);
    void showInfoBox(
        const QString &title, const QString &text1, const QString &text2, const QString &link);

    static MainWindow *instance;

    TabWndApp *application;
    Ui::MainWindow *m_ui;
    ViewIntroduction *introView = nullptr;
    int openReturnCount = 0;
    int fontSize = 12;
    QLabel *resultLabel = nullptr;
    QAction *genPrintAction = nullptr;
    // Without an application object (tests) the window keeps its settings here.
    CT1AppConfig m_ownConfig;
    CString m_ownLastOpenPath;
    CString m_ownLastImportPath;
    QString m_ownRunFolder;
    std::function<QString(const QString &proposed)> m_saveNameAsker;
};
