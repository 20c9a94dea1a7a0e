#pragma once

#include "StatementCcaPage.h"

namespace Ui {
class TaxForm_T776New_tab3;
}

// T776 page 3: the whole CCA schedule of the rental statement, with the co-owner option.
class TaxForm_T776New_tab3 : public StatementCcaPage<Ui::TaxForm_T776New_tab3>
{
    Q_OBJECT

public:
    TaxForm_T776New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T776New_tab3(const char *title, CTaxData_Form *form, QWidget *owner);
};
