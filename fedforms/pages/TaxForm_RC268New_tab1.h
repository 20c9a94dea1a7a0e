#pragma once

#include "BoundFormPage.h"

class TaxData_RC268New;

namespace Ui {
class TaxForm_RC268New_tab1;
}

// RC268: contributions of a cross-border commuter to a United States plan.
class TaxForm_RC268New_tab1 : public BoundFormPage<TaxData_RC268New, Ui::TaxForm_RC268New_tab1>
{
    Q_OBJECT

public:
    TaxForm_RC268New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_RC268New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
};
