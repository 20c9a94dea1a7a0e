#include "TaxForm_Sch11_tab1.h"

#include "RefusedLineNote.h"
#include "TaxData_Sch11.h"
#include "ui_TaxForm_Sch11_tab1.h"

TaxForm_Sch11_tab1::TaxForm_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : CappedClaimPage(pageNumber, form, owner)
{ }

TaxForm_Sch11_tab1::TaxForm_Sch11_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : CappedClaimPage(title, form, owner)
{ }

void TaxForm_Sch11_tab1::GetDataFromDoc()
{
    CappedClaimPage::GetDataFromDoc();
    const TaxData_Sch11 *sch11 = form();
    RefusedLineNote::show(this, sch11 ? sch11->trainingCreditRefused().toQString() : QString());
}
