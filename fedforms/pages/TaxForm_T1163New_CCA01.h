#pragma once

#include "StatementCcaPage.h"

namespace Ui {
class TaxForm_T1163New_CCA01;
}

// T1163 page 5: business use of home, Area A and the properties acquired before 1972.
class TaxForm_T1163New_CCA01 : public StatementCcaPage<Ui::TaxForm_T1163New_CCA01>
{
    Q_OBJECT

public:
    TaxForm_T1163New_CCA01(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1163New_CCA01(const char *title, CTaxData_Form *form, QWidget *owner);
};
