#include "DlgImportOption_Info.h"

#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"

#include "ui_DlgImportOption_Info.h"

namespace {

unsigned char flag(bool on)
{
    return on ? 1 : 0;
}

} // namespace

DlgImportOption_Info::DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *options, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgImportOption_Info)
    , m_pOptions(options)
{
    m_ui->setupUi(this);
    m_ui->fld_KeepNotes->setChecked(options->keepNotes != 0);
    m_ui->fld_bIncludeSFD->setChecked(options->includeSelfBusiness != 0);
    m_ui->fld_KeepForms->setChecked(options->keepForms != 0);
    (options->copyAll ? m_ui->fld_iCopyData_1 : m_ui->fld_iCopyData_0)->setChecked(true);
    m_ui->fld_bMakeCoupled->setChecked(options->makeCoupled != 0);
}

DlgImportOption_Info::~DlgImportOption_Info()
{
    delete m_ui;
}

void DlgImportOption_Info::on_btnImport_clicked()
{
    m_pOptions->keepNotes = flag(m_ui->fld_KeepNotes->isChecked());
    m_pOptions->includeSelfBusiness = flag(m_ui->fld_bIncludeSFD->isChecked());
    m_pOptions->keepForms = flag(m_ui->fld_KeepForms->isChecked());
    m_pOptions->copyAll = flag(m_ui->fld_iCopyData_1->isChecked());
    m_pOptions->makeCoupled = flag(m_ui->fld_bMakeCoupled->isChecked());
    accept();
}

void DlgImportOption_Info::on_btnCancel_clicked()
{
    reject();
}
