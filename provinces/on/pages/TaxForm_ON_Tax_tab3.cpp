#include "TaxForm_ON_Tax_tab3.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_ON_Tax.h"
#include "ui_TaxForm_ON_Tax_tab3.h"

namespace {
constexpr int CountDecimals = 0;
}

TaxForm_ON_Tax_tab3::TaxForm_ON_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON_Tax_tab3::AssociateFormData()
{
    TaxData_ON_Tax *on428 = formAs<TaxData_ON_Tax>();
    if (!on428)
        return;
    Ui::TaxForm_ON_Tax_tab3 &ui = *m_ui;
    ui.fld_NumOfDepChildren->m_nDecimals = CountDecimals;
    ui.fld_NumOfDisabledDep->m_nDecimals = CountDecimals;
    // The calculation counts the dependants; a count is typed only over its overwrite box.
    letCountFollowOverwrite(ui.fld_6269_overwrite, ui.fld_NumOfDepChildren);
    letCountFollowOverwrite(ui.fld_6097_overwrite, ui.fld_NumOfDisabledDep);
    // Line 65 shown again inside the text of lines 66 and 67.
    bindAmountDisplay(ui.fld_ForSutax_1, &on428->fld_ForSurtax);
    bindAmountDisplay(ui.fld_ForSutax_2, &on428->fld_ForSurtax);
    bindByObjectName(this);
}

void TaxForm_ON_Tax_tab3::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_6269_overwrite, m_ui->fld_NumOfDepChildren);
    showCountAsOverwrite(m_ui->fld_6097_overwrite, m_ui->fld_NumOfDisabledDep);
}
