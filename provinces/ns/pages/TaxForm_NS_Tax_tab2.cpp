#include "TaxForm_NS_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_NS_Tax.h"
#include "WS58600_tab1.h"
#include "ui_TaxForm_NS_Tax_tab2.h"

namespace {
constexpr int ChildTransferLine = 58600;
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NS_Tax_tab2::TaxForm_NS_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NS_Tax_tab2::AssociateFormData()
{
    if (!formAs<TaxData_NS_Tax>())
        return;
    m_ui->fld_nonref_rate->m_nDecimals = RateDecimals;
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NS_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NS_Tax *ns428 = formAs<TaxData_NS_Tax>();
    if (!ns428 || id != ChildTransferLine)
        return nullptr;
    return new WS58600_tab1(&ns428->fld_ws_58600, ns428, this);
}
