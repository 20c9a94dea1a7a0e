#include "TaxForm_NonResi_T1_tab4.h"

#include "ui_TaxForm_NonResi_T1_tab4.h"

TaxForm_NonResi_T1_tab4::TaxForm_NonResi_T1_tab4(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_tab4::~TaxForm_NonResi_T1_tab4()
{
    delete m_ui;
}
