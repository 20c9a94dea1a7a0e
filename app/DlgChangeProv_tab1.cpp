#include "DlgChangeProv_tab1.h"

#include "DataDlgChangeProv.h"

#include "ui_DlgChangeProv_tab1.h"

DlgChangeProv_tab1::DlgChangeProv_tab1(DataDlgChangeProv *record, QWidget *parent)
    : DesignedPage(record, nullptr, parent)
{ }

bool DlgChangeProv_tab1::validatePage()
{
    PutDataToDoc();
    return dataAs<DataDlgChangeProv>()->fld_NewTaxProv.value > 0;
}

void DlgChangeProv_tab1::AssociateFormData()
{
    // Filled before binding, so the stored code picks its item.
    m_ui->fld_NewTaxProv->LoadProvs();
    PpgWizardPage::AssociateFormData();
}
