#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NonResi_T1_Sch1_NonRefCredit;
}

// The federal non-refundable credits page of a non-resident T1: the bracket table of Part A and
// the first credit lines of Part B, all shown as the T1 calculation left them.
class TaxForm_NonResi_T1_Sch1_NonRefCredit
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_NonResi_T1_Sch1_NonRefCredit>
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_Sch1_NonRefCredit(int page, CTaxData_Form *form, QWidget *owner);
    TaxForm_NonResi_T1_Sch1_NonRefCredit(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
