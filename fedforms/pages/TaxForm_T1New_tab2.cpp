#include "TaxForm_T1New_tab2.h"

#include "ui_TaxForm_T1New_tab2.h"

TaxForm_T1New_tab2::TaxForm_T1New_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_T1New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T1New_tab2::~TaxForm_T1New_tab2()
{
    delete m_ui;
}
