#include "PreferenceDlg.h"
#include "ui_PreferenceDlg.h"

#include "CT1AppConfig.h"
#include "TabWndApp.h"

#include <QDir>
#include <QFileDialog>

namespace {
PreferenceDlg::FolderChooser &folderChooser()
{
    static PreferenceDlg::FolderChooser chooser
        = [](QWidget *parent, const QString &title, const QString &start) {
              return QFileDialog::getExistingDirectory(parent, title, start);
          };
    return chooser;
}
} // namespace

PreferenceDlg::PreferenceDlg(QWidget *parent)
    : PreferenceDlg(
        TabWndApp::getMainApp()->config(),
        [] { return TabWndApp::getMainApp()->saveConfigDB(); },
        parent)
{ }

PreferenceDlg::PreferenceDlg(CT1AppConfig &config, SaveSettings saveSettings, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PreferenceDlg)
    , m_config(config)
    , m_saveSettings(std::move(saveSettings))
{
    ui->setupUi(this);
    setWindowTitle(tr("Preference"));
    fillFromConfig();
}

PreferenceDlg::~PreferenceDlg()
{
    delete ui;
}

void PreferenceDlg::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void PreferenceDlg::fillFromConfig()
{
    ui->edtFolderRetFiles->setText(m_config.RetPath);
    ui->edtFolderPdfFiles->setText(m_config.RetPdfPath);
    ui->chkPdfSavedWithRet->setChecked(m_config.PdfPathSameAsRet != 0);

    ui->edtBusiName->setText(m_config.BusinessName);
    ui->edtStreetAddr->setText(m_config.BusinessAddr);
    ui->edtCity->setText(m_config.BusinessCity);
    ui->edtPostcode->setText(m_config.BusinessPostcode);
    ui->edtProv->setText(m_config.BusinessProv);
    ui->edtPhone->setText(m_config.BusinessPhone);
    ui->chkInclClientLetter->setChecked(m_config.PrntClientLetter != 0);
    ui->chkSaveBakFile->setChecked(m_config.SaveBackup != 0);
    ui->edtEFilerID->setText(m_config.BusinessEFileNum);
    ui->edtEFilerPswd->setText(m_config.BusinessEFilePassword);
    ui->edtDiscounterID->setText(m_config.DiscounterCode);
    // -1 means no choice yet: neither button of the pair is checked.
    ui->rdoPreAssessPreparer->setChecked(m_config.PreAssessment == 0);
    ui->rdoPreAssessTaxPayer->setChecked(m_config.PreAssessment == 1);
    ui->rdoPostAssessPreparer->setChecked(m_config.PostAssessment == 0);
    ui->rdoPostAssessTaxPayer->setChecked(m_config.PostAssessment == 1);

    ui->edtUserEmail->setText(m_config.PennaroEmail);
    ui->edtUserPswd->setText(m_config.PennaroPswd);
    ui->chkFilingReport->setChecked(m_config.FilingReport);
    ui->chkCustomizedClientLetter->setChecked(m_config.CustomizedClientLetter);
    ui->edtFromEmail->setText(m_config.PNFromEmail);
}

void PreferenceDlg::chooseFolder(QLineEdit *edit)
{
    const QString folder
        = folderChooser()(this, tr("Select Folder (need write access)"), edit->text());
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    chooseFolder(ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    chooseFolder(ui->edtFolderPdfFiles);
}

void PreferenceDlg::on_btnApply_clicked()
{
    m_config.RetPath = ui->edtFolderRetFiles->text();
    m_config.RetPdfPath = ui->edtFolderPdfFiles->text();
    m_config.PdfPathSameAsRet = ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
    m_config.BusinessName = ui->edtBusiName->text();
    m_config.BusinessAddr = ui->edtStreetAddr->text();
    m_config.BusinessCity = ui->edtCity->text();
    m_config.BusinessProv = ui->edtProv->text();
    m_config.BusinessPostcode = ui->edtPostcode->text();
    m_config.BusinessPhone = ui->edtPhone->text();
    m_config.BusinessEFileNum = ui->edtEFilerID->text();
    m_config.BusinessEFilePassword = ui->edtEFilerPswd->text();
    m_config.DiscounterCode = ui->edtDiscounterID->text();
    if (ui->rdoPreAssessPreparer->isChecked())
        m_config.PreAssessment = 0;
    else if (ui->rdoPreAssessTaxPayer->isChecked())
        m_config.PreAssessment = 1;
    if (ui->rdoPostAssessPreparer->isChecked())
        m_config.PostAssessment = 0;
    else if (ui->rdoPostAssessTaxPayer->isChecked())
        m_config.PostAssessment = 1;
    m_config.PrntClientLetter = ui->chkInclClientLetter->isChecked() ? 1 : 0;
    m_config.SaveBackup = ui->chkSaveBakFile->isChecked() ? 1 : 0;
    m_config.FilingReport = ui->chkFilingReport->isChecked();
    m_config.CustomizedClientLetter = ui->chkCustomizedClientLetter->isChecked();
    m_config.PennaroEmail = ui->edtUserEmail->text();
    m_config.PennaroPswd = ui->edtUserPswd->text();
    m_config.PNFromEmail = ui->edtFromEmail->text();
    if (m_saveSettings)
        m_saveSettings();
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}
