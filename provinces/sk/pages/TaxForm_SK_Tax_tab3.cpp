#include "TaxForm_SK_Tax_tab3.h"

#include "TaxData_SK_Tax.h"
#include "ui_TaxForm_SK_Tax_tab3.h"

#include <QPushButton>

TaxForm_SK_Tax_tab3::TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_SK_Tax>())
        return;
    connect(m_ui->btnCOPY_DEP_INFO,
        &QPushButton::clicked,
        this,
        &TaxForm_SK_Tax_tab3::syncFromDependants,
        Qt::UniqueConnection);
    bindByObjectName(this);
}

void TaxForm_SK_Tax_tab3::syncFromDependants()
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428)
        return;
    if (sk428->fillChartFromDependants() == 0)
        return;
    GetDataFromDoc();
    // The return changed: it is recalculated and marked to be saved, as after an edit.
    CalcFormData(&sk428->fld_children[0].name);
}
