#include "TaxForm_NonResi_T1_tab3.h"

#include "ui_TaxForm_NonResi_T1_tab3.h"

TaxForm_NonResi_T1_tab3::TaxForm_NonResi_T1_tab3(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_tab3::~TaxForm_NonResi_T1_tab3()
{
    delete m_ui;
}
