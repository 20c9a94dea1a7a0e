/*
 * Copies the configuration into the widgets when the dialog is built, and back on Apply, which
 * then runs the save callback and closes the dialog if that returns 0. One constructor takes the
 * configuration and callback from the application object, the other from its caller. Both browse
 * buttons go through one folder chooser kept for the whole process, so replacing it affects every
 * dialog.
 */
#include "PreferenceDlg.h"
#include "ui_PreferenceDlg.h"

#include "CT1AppConfig.h"
#include "TabWndApp.h"
#include "Validators.h"

#include <QDir>
#include <QFileDialog>

namespace {
// Returned by reference so that setFolderChooser can assign to it; the static is built on the
// first call, with Qt's own folder dialog as the default.
PreferenceDlg::FolderChooser &folderChooser()
{
    static PreferenceDlg::FolderChooser chooser
        = [](QWidget *parent, const QString &title, const QString &start) {
              return QFileDialog::getExistingDirectory(parent, title, start);
          };
    return chooser;
}
} // namespace

// Needs the application object to exist, as it is dereferenced here. The callback looks it up
// again at the time of saving.
PreferenceDlg::PreferenceDlg(QWidget *parent)
    : PreferenceDlg(
        TabWndApp::getMainApp()->config(),
        [](QString *reason) { return TabWndApp::getMainApp()->saveConfigDB(reason); },
        parent)
{ }

// The configuration is held by reference and must outlive the dialog.
PreferenceDlg::PreferenceDlg(CT1AppConfig &config, SaveSettings saveSettings, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::PreferenceDlg)
    , m_config(config)
    , m_saveSettings(std::move(saveSettings))
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Preference"));
    // Must follow setupUi, which creates the widgets this fills.
    fillFromConfig();
}

PreferenceDlg::~PreferenceDlg()
{
    // Frees the struct of widget pointers; the widgets themselves are children of the dialog and
    // go with it.
    delete m_ui;
}

// The chooser must be callable, because chooseFolder invokes it without a check.
void PreferenceDlg::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void PreferenceDlg::fillFromConfig()
{
    m_ui->edtFolderRetFiles->setText(m_config.RetPath);
    m_ui->edtFolderPdfFiles->setText(m_config.RetPdfPath);
    // Any non-zero number shows as checked, and Apply writes back 1 or 0: a stored 2 is saved as
    // 1.
    m_ui->chkPdfSavedWithRet->setChecked(m_config.PdfPathSameAsRet != 0);

    m_ui->edtBusiName->setText(m_config.BusinessName);
    m_ui->edtStreetAddr->setText(m_config.BusinessAddr);
    m_ui->edtCity->setText(m_config.BusinessCity);
    m_ui->edtPostcode->setText(m_config.BusinessPostcode);
    m_ui->edtProv->setText(m_config.BusinessProv);
    m_ui->edtPhone->setText(m_config.BusinessPhone);
    m_ui->chkInclClientLetter->setChecked(m_config.PrntClientLetter != 0);
    m_ui->chkSaveBakFile->setChecked(m_config.SaveBackup != 0);
    m_ui->edtEFilerID->setText(m_config.BusinessEFileNum);
    m_ui->edtEFilerPswd->setText(m_config.BusinessEFilePassword);
    m_ui->edtDiscounterID->setText(m_config.DiscounterCode);
    // -1 means no choice yet: neither button of the pair is checked.
    m_ui->rdoPreAssessPreparer->setChecked(m_config.PreAssessment == 0);
    m_ui->rdoPreAssessTaxPayer->setChecked(m_config.PreAssessment == 1);
    m_ui->rdoPostAssessPreparer->setChecked(m_config.PostAssessment == 0);
    m_ui->rdoPostAssessTaxPayer->setChecked(m_config.PostAssessment == 1);

    m_ui->edtUserEmail->setText(m_config.PennaroEmail);
    m_ui->edtUserPswd->setText(m_config.PennaroPswd);
    m_ui->chkFilingReport->setChecked(m_config.FilingReport);
    m_ui->chkCustomizedClientLetter->setChecked(m_config.CustomizedClientLetter);
    m_ui->edtFromEmail->setText(m_config.PNFromEmail);
}

// The edit's present text is the starting folder. A cancelled choice leaves the edit as it was; on
// Windows a chosen C:/Returns is shown with backslashes.
void PreferenceDlg::chooseFolder(QLineEdit *edit)
{
    const QString folder
        = folderChooser()(this, tr("Select Folder (need write access)"), edit->text());
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

// Connected by name in setupUi, like the other on_..._clicked slots: renaming the slot or its
// button breaks the link without a compile error.
void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    chooseFolder(m_ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    chooseFolder(m_ui->edtFolderPdfFiles);
}

void PreferenceDlg::on_btnApply_clicked()
{
    m_config.RetPath = m_ui->edtFolderRetFiles->text();
    m_config.RetPdfPath = m_ui->edtFolderPdfFiles->text();
    m_config.PdfPathSameAsRet = m_ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
    m_config.BusinessName = m_ui->edtBusiName->text();
    m_config.BusinessAddr = m_ui->edtStreetAddr->text();
    m_config.BusinessCity = m_ui->edtCity->text();
    m_config.BusinessProv = m_ui->edtProv->text();
    // The one text that is converted on its way back, so the stored value can differ from what was
    // typed.
    m_config.BusinessPostcode = canonicalCAPostCode(m_ui->edtPostcode->text());
    m_config.BusinessPhone = m_ui->edtPhone->text();
    m_config.BusinessEFileNum = m_ui->edtEFilerID->text();
    m_config.BusinessEFilePassword = m_ui->edtEFilerPswd->text();
    m_config.DiscounterCode = m_ui->edtDiscounterID->text();
    // With neither button checked no branch runs and the old value stays, so -1 remains -1 instead
    // of turning into a choice. The pair below works alike.
    if (m_ui->rdoPreAssessPreparer->isChecked())
        m_config.PreAssessment = 0;
    else if (m_ui->rdoPreAssessTaxPayer->isChecked())
        m_config.PreAssessment = 1;
    if (m_ui->rdoPostAssessPreparer->isChecked())
        m_config.PostAssessment = 0;
    else if (m_ui->rdoPostAssessTaxPayer->isChecked())
        m_config.PostAssessment = 1;
    m_config.PrntClientLetter = m_ui->chkInclClientLetter->isChecked() ? 1 : 0;
    m_config.SaveBackup = m_ui->chkSaveBakFile->isChecked() ? 1 : 0;
    m_config.FilingReport = m_ui->chkFilingReport->isChecked();
    m_config.CustomizedClientLetter = m_ui->chkCustomizedClientLetter->isChecked();
    m_config.PennaroEmail = m_ui->edtUserEmail->text();
    m_config.PennaroPswd = m_ui->edtUserPswd->text();
    m_config.PNFromEmail = m_ui->edtFromEmail->text();
    // Settings that did not reach the table would be lost at exit: the user learns it here and
    // the dialog stays open to try again or cancel.
    QString reason;
    // Non-zero means failure. An empty callback skips the save, and the dialog is accepted.
    if (m_saveSettings && m_saveSettings(&reason) != 0) {
        TabWndApp::gAppInformation(tr("Settings could not be saved: %1").arg(reason), this);
        return;
    }
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}
