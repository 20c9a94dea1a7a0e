#pragma once

#include "BoundFormPage.h"

class TaxData_RC269;

namespace Ui {
class TaxForm_RC269_tab1;
}

// RC269, Part A: contributions to a foreign social security arrangement.
class TaxForm_RC269_tab1 : public BoundFormPage<TaxData_RC269, Ui::TaxForm_RC269_tab1>
{
    Q_OBJECT

public:
    TaxForm_RC269_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_RC269_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

protected:
    void prepareBinding() override;
};
