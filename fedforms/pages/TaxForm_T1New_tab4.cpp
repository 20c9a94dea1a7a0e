#include "TaxForm_T1New_tab4.h"

#include "ui_TaxForm_T1New_tab4.h"

TaxForm_T1New_tab4::TaxForm_T1New_tab4(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_T1New_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_T1New_tab4::~TaxForm_T1New_tab4()
{
    delete m_ui;
}
