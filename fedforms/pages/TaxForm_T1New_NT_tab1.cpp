#include "TaxForm_T1New_NT_tab1.h"

#include "ui_TaxForm_T1New_NT_tab1.h"

TaxForm_T1New_NT_tab1::TaxForm_T1New_NT_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_T1New_NT_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T1New_NT_tab1::~TaxForm_T1New_NT_tab1()
{
    delete m_ui;
}
