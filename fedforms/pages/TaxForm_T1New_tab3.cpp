#include "TaxForm_T1New_tab3.h"

#include "ui_TaxForm_T1New_tab3.h"

TaxForm_T1New_tab3::TaxForm_T1New_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_T1New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T1New_tab3::~TaxForm_T1New_tab3()
{
    delete m_ui;
}
