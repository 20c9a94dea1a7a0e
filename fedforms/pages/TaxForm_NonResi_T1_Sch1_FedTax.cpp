#include "TaxForm_NonResi_T1_Sch1_FedTax.h"

#include "ui_TaxForm_NonResi_T1_Sch1_FedTax.h"

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_Sch1_FedTax)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_Sch1_FedTax::~TaxForm_NonResi_T1_Sch1_FedTax()
{
    delete m_ui;
}
