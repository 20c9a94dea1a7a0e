#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch11_tab1;
}

// The page of Schedule 11: tuition amounts, the Canada training credit, enrolment and the transfer.
class TaxForm_Sch11_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch11_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch11_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
