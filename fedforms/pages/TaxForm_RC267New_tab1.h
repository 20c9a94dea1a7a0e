#pragma once

#include "BoundFormPage.h"

class TaxData_RC267New;

namespace Ui {
class TaxForm_RC267New_tab1;
}

// RC267: contributions to a United States plan during a temporary assignment.
class TaxForm_RC267New_tab1 : public BoundFormPage<TaxData_RC267New, Ui::TaxForm_RC267New_tab1>
{
    Q_OBJECT

public:
    TaxForm_RC267New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_RC267New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
};
