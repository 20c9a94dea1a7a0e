#include "TaxForm_YT_Tax_tab2.h"

#include "TaxData_YT_Tax.h"
#include "WS58600_tab1.h"
#include "ui_TaxForm_YT_Tax_tab2.h"

namespace {
constexpr int ChildTuitionLine = 58600;
}

TaxForm_YT_Tax_tab2::TaxForm_YT_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_YT_Tax_tab2::AssociateFormData()
{
    if (!formAs<TaxData_YT_Tax>())
        return;
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_YT_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_YT_Tax *yt428 = formAs<TaxData_YT_Tax>();
    if (!yt428 || id != ChildTuitionLine)
        return nullptr;
    return new WS58600_tab1(&yt428->fld_ws_58600, yt428, this);
}
