#pragma once

#include "BoundFormPage.h"

class TaxData_T1032_New;

namespace Ui {
class TaxForm_T1032_New_tab2;
}

// T1032, page 2: the pension income amounts of both spouses and the tax deducted that moves with
// the split.
class TaxForm_T1032_New_tab2 : public BoundFormPage<TaxData_T1032_New, Ui::TaxForm_T1032_New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T1032_New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1032_New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    void GetDataFromDoc() override;

protected:
    void prepareBinding() override;
};
