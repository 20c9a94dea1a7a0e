#include "TaxForm_T1KSNew_tab1.h"

#include "ui_TaxForm_T1KSNew_tab1.h"

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(pageNumber, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_tab1>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_tab1>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::~TaxForm_T1KSNew_tab1() = default;
