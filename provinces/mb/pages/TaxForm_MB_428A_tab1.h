#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_MB_428A_tab1;
}

// The page of MB428-A, the Manitoba family tax benefit.
class TaxForm_MB_428A_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_MB_428A_tab1>
{
    Q_OBJECT

public:
    TaxForm_MB_428A_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
