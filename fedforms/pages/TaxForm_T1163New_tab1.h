#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1163New_tab1;
}

// T1163 page 1: participant, contact person, farming information and the three questions.
class TaxForm_T1163New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1163New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1163New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1163New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
