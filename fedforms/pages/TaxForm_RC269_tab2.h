#pragma once

#include "BoundFormPage.h"

class TaxData_RC269;

namespace Ui {
class TaxForm_RC269_tab2;
}

// RC269, Part B and the pension adjustment: a foreign employer-sponsored plan.
class TaxForm_RC269_tab2 : public BoundFormPage<TaxData_RC269, Ui::TaxForm_RC269_tab2>
{
    Q_OBJECT

public:
    TaxForm_RC269_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_RC269_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};
