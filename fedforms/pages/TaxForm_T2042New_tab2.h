#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2042New_tab2;
}

// T2042 page 2: farm expenses and net income.
class TaxForm_T2042New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2042New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T2042New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2042New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};
