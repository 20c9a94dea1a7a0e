#pragma once

#include "StatementCcaPage.h"

namespace Ui {
class TaxForm_T2042New_CCA02;
}

// T2042 CCA page 2: Areas B to E, land, the EPOP agreement and quotas.
class TaxForm_T2042New_CCA02 : public StatementCcaPage<Ui::TaxForm_T2042New_CCA02>
{
    Q_OBJECT

public:
    TaxForm_T2042New_CCA02(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2042New_CCA02(const char *title, CTaxData_Form *form, QWidget *owner);
};
