#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_Sch1_NonRefCredit;
}

// The federal non-refundable credits page (Schedule 1 part A) of a resident T1.
class TaxForm_T1New_Sch1_NonRefCredit
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_Sch1_NonRefCredit>
{
    Q_OBJECT

public:
    TaxForm_T1New_Sch1_NonRefCredit(const char *title, CTaxData_Form *form, QWidget *owner);
};
