#pragma once

#include "BoundFormPage.h"

class TaxData_RC359;

namespace Ui {
class TaxForm_RC359_tab1;
}

// RC359: tax on excess employees profit sharing plan amounts.
class TaxForm_RC359_tab1 : public BoundFormPage<TaxData_RC359, Ui::TaxForm_RC359_tab1>
{
    Q_OBJECT

public:
    TaxForm_RC359_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_RC359_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

protected:
    void prepareBinding() override;
};
