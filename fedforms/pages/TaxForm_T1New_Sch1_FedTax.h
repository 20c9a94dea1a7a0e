#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_Sch1_FedTax;
}

// The federal tax page (Schedule 1 parts B and C) of a resident T1.
class TaxForm_T1New_Sch1_FedTax : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_Sch1_FedTax>
{
    Q_OBJECT

public:
    TaxForm_T1New_Sch1_FedTax(const char *title, CTaxData_Form *form, QWidget *owner);
};
