#include "WSAgeAmount_tab1.h"

#include "CWSAgeAmtData.h"
#include "DoubleLineEdit.h"

#include "ui_WSAgeAmount_tab1.h"

WSAgeAmount_tab1::WSAgeAmount_tab1(CWSAgeAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WSAgeAmount_tab1>())
{
    m_ui->setupUi(this);
}

WSAgeAmount_tab1::~WSAgeAmount_tab1() = default;

void WSAgeAmount_tab1::AssociateFormData()
{
    for (DoubleLineEdit *shown : {m_ui->fld_maxAmount,
             m_ui->fld_netIncome,
             m_ui->fld_threshold,
             m_ui->fld_excess,
             m_ui->fld_reduction,
             m_ui->fld_amount,
             m_ui->fld_result})
        bindAmountDisplay(shown);
}
