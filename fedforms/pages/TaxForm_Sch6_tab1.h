#pragma once

#include "CappedClaimPage.h"

class TaxData_Sch6;

namespace Ui {
class TaxForm_Sch6_tab1;
}

// Schedule 6 page 1. The calculation clears the spouse's column when there is no eligible spouse
// (38101 "No") and the tax-exempt lines 4 and 8 unless 38105 is "Yes": those amounts take typing
// only while the answers keep them.
class TaxForm_Sch6_tab1 : public CappedClaimPage<TaxData_Sch6, Ui::TaxForm_Sch6_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch6_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch6_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void GetDataFromDoc() override;

protected:
    void prepareBinding() override;

private:
    void showAmountsAsAnswers();
};
