#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

#include "ui_TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_Sch1_NonRefCredit)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_Sch1_NonRefCredit::~TaxForm_NonResi_T1_Sch1_NonRefCredit()
{
    delete m_ui;
}
