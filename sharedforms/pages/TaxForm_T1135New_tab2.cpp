#include "TaxForm_T1135New_tab2.h"

#include "TaxData_T1135New.h"
#include "ui_TaxForm_T1135New_tab2.h"

TaxForm_T1135New_tab2::TaxForm_T1135New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1135New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T1135New>())
        return;
    bindByObjectName(this);
}

void TaxForm_T1135New_tab2::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    const TaxData_T1135New *t1135 = formAs<TaxData_T1135New>();
    if (!t1135)
        return;
    QString status;
    switch (t1135->fld_iFilingStatus.value) {
    case TaxData_T1135New::Filed:
        status = tr("Filed online.");
        break;
    case TaxData_T1135New::AmendedFiled:
        status = tr("The amended statement was filed online.");
        break;
    case TaxData_T1135New::FilingFailed:
        status = tr("The last online filing failed.");
        break;
    case TaxData_T1135New::AmendedFailed:
        status = tr("The last online filing of the amended statement failed.");
        break;
    default:
        status = tr("Not filed online yet.");
    }
    m_ui->lblFilingStatus->setText(status);
}
