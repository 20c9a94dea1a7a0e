#include "WS58600_tab1.h"

#include "DataWS58600.h"
#include "DoubleLineEdit.h"

#include "ui_WS58600_tab1.h"

WS58600_tab1::WS58600_tab1(DataWS58600 *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WS58600_tab1>())
{
    m_ui->setupUi(this);
}

WS58600_tab1::~WS58600_tab1() = default;

void WS58600_tab1::AssociateFormData()
{
    for (DoubleLineEdit *entered :
        {m_ui->fld_child1, m_ui->fld_child2, m_ui->fld_child3, m_ui->fld_child4, m_ui->fld_child5})
        bindAmount(entered);
    for (DoubleLineEdit *shown : {m_ui->fld_total, m_ui->fld_result})
        bindAmountDisplay(shown);
}
