#include "DlgChangeProv_tab1.h"

#include "DataDlgChangeProv.h"
#include "EnumTypes.h"
#include "GlobalTables.h"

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
    // Filled before binding, so the stored code picks its item. A return may go back to being
    // a non-resident's; a jurisdiction without its library (Quebec) cannot be prepared.
    CT1ComboBox *combo = m_ui->fld_NewTaxProv;
    combo->clear();
    combo->addItem(QStringLiteral("--"), Province::None);
    combo->addItem(tr(Global_Provs_Info[Province::NonResident].name), Province::NonResident);
    for (int code = Province::First; code <= Province::Last; ++code) {
        if (IsProvinceSupported(code))
            combo->addItem(tr(Global_Provs_Info[code].name), code);
    }
    PpgWizardPage::AssociateFormData();
}
