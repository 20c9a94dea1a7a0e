#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

class NR4IncomeCodeBox;
class SlipCurrencyRateBox;
class TaxData_Slip_NR4;

namespace Ui {
class TaxForm_Slip_NR4_tab1;
}

// The NR4 slip page: nickname, currency and the boxes of the slip's two lines, each income
// code also chosen from the list of codes; a note says when the return does not report the
// slip or a line of it, or on a section 216 return which lines count.
class TaxForm_Slip_NR4_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_NR4_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_NR4_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;

private:
    SlipCurrencyRateBox *m_rate = nullptr;
    NR4IncomeCodeBox *const m_incomeCode;
    NR4IncomeCodeBox *const m_secondIncomeCode;
};
