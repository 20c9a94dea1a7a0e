#include "TaxForm_T2091_tab1.h"

#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab1.h"

TaxForm_T2091_tab1::TaxForm_T2091_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2091_tab1::TaxForm_T2091_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2091_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T2091>())
        return;
    Ui::TaxForm_T2091_tab1 &ui = *m_ui;
    // Counts of years.
    for (DoubleLineEdit *years : {ui.fld_year1,
             ui.fld_year2,
             ui.fld_9956,
             ui.fld_Year1Total,
             ui.fld_Years2After1981,
             ui.fld_Years2Before1982,
             ui.fld_Year2Total})
        years->m_nDecimals = 0;
    // Filled before binding, so that filling writes no field.
    ui.fld_iprov->LoadProvs();
    ui.fld_iCountry->LoadCountries();
    bindByObjectName(this);
}

void TaxForm_T2091_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const CTaxData_Form *designation = getFormData();
    if (!designation || designation->formId() == Form::T1255)
        return;
    m_ui->DESC_LEGALREP->hide();
    m_ui->fld_RepName->hide();
}
