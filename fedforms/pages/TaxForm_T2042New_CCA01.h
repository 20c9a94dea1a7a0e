#pragma once

#include "StatementCcaPage.h"

namespace Ui {
class TaxForm_T2042New_CCA01;
}

// T2042 CCA page 1: Area A and the Part XVII properties.
class TaxForm_T2042New_CCA01 : public StatementCcaPage<Ui::TaxForm_T2042New_CCA01>
{
    Q_OBJECT

public:
    TaxForm_T2042New_CCA01(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2042New_CCA01(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
