#pragma once

#include "StatementCcaPage.h"

namespace Ui {
class TaxForm_T1163New_CCA02;
}

// T1163 page 6: additions and dispositions, land, the EPOP agreement, quota and equity.
class TaxForm_T1163New_CCA02 : public StatementCcaPage<Ui::TaxForm_T1163New_CCA02>
{
    Q_OBJECT

public:
    TaxForm_T1163New_CCA02(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1163New_CCA02(const char *title, CTaxData_Form *form, QWidget *owner);
};
