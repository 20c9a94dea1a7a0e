#include "WSAdoptionExpense_tab1.h"

#include "DataWSAdoptionExpense.h"
#include "DoubleLineEdit.h"

#include "ui_WSAdoptionExpense_tab1.h"

WSAdoptionExpense_tab1::WSAdoptionExpense_tab1(
    DataWSAdoptionExpense *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WSAdoptionExpense_tab1>())
{
    m_ui->setupUi(this);
}

WSAdoptionExpense_tab1::~WSAdoptionExpense_tab1() = default;

void WSAdoptionExpense_tab1::AssociateFormData()
{
    for (DoubleLineEdit *entered : {m_ui->fld_child1,
             m_ui->fld_child2,
             m_ui->fld_child3,
             m_ui->fld_child4,
             m_ui->fld_child5,
             m_ui->fld_child6})
        bindAmount(entered);
}
