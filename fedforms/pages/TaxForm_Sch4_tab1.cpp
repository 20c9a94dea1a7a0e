#include "TaxForm_Sch4_tab1.h"

#include "TaxData_Sch4.h"
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "ui_TaxForm_Sch4_tab1.h"

TaxForm_Sch4_tab1::TaxForm_Sch4_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch4_tab1::AssociateFormData()
{
    // Another form's data binds nothing rather than the wrong fields.
    if (!formAs<TaxData_Sch4>())
        return;
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_Sch4_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    TaxData_Sch4 *sch4 = formAs<TaxData_Sch4>();
    if (!sch4)
        return nullptr;
    const int otherInterest = 12100;
    const int foreignSource = 12105;
    const int carryingCharges = 22100;
    switch (id) {
    case otherInterest:
        title = tr("Other Interest Worksheet");
        return new WSOtherInterest_tab1(&sch4->m_wsInterest2, sch4, this);
    case foreignSource:
        title = tr("Other Interest Worksheet");
        return new WSForeignSource_tab1(&sch4->m_wsForeignSource, sch4, this);
    case carryingCharges:
        title = tr("Line 22100 - Carrying Charges Worksheet");
        return new WSF22100_tab1(&sch4->m_wsCharge1, sch4, this);
    default:
        return nullptr;
    }
}
