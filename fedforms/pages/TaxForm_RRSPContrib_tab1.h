#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_RRSPContrib_tab1;
}

// The RRSP contributions page: the contributions of the two periods and their total, the limit
// and the unused contributions.
class TaxForm_RRSPContrib_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_RRSPContrib_tab1>
{
    Q_OBJECT

public:
    TaxForm_RRSPContrib_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_RRSPContrib_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
