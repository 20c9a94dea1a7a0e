#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

#include <list>

// NB(S11): New Brunswick tuition amounts. New Brunswick counts no months of study; the manager
// fills the current-year amount, the adjusted taxable income and the credits that come first.
class TaxData_NB_Sch11 : public ProvincialSch11Form
{
    Q_OBJECT

public:
    TaxData_NB_Sch11();
    ~TaxData_NB_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_59140 {this, "fld_59140", FieldOptions().code(59140).extra(1)};
    CFloatField fld_TotalTuition {this, "fld_TotalTuition", FieldOptions().noEntry().calculated()};
    CFloatField fld_AdjTaxInc {this, "fld_AdjTaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_MiscCredit {this, "fld_MiscCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterMiscCredit {
        this, "fld_AfterMiscCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_UnusedAmtForYear {
        this, "fld_UnusedAmtForYear", FieldOptions().noEntry().calculated()};
    CFloatField fld_CreditUnapplied {
        this, "fld_CreditUnapplied", FieldOptions().noEntry().calculated()};
    CFloatField fld_AmtForYear {this, "fld_AmtForYear", FieldOptions().noEntry().calculated()};
    CFloatField fld_58560 {this, "fld_58560", FieldOptions().code(58560).noEntry().calculated()};
    CFloatField fld_TotalTuition_1 {
        this, "fld_TotalTuition_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_58560_1 {this, "fld_58560_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_TuitionUnused {
        this, "fld_TuitionUnused", FieldOptions().noEntry().calculated()};
    CFloatField fld_59140UnderMax {
        this, "fld_59140UnderMax", FieldOptions().noEntry().calculated()};
    CFloatField fld_AmtForYear_1 {this, "fld_AmtForYear_1"};
    CFloatField fld_MaxTransfer {this, "fld_MaxTransfer", FieldOptions().noEntry().calculated()};
    CFloatField fld_59200 {this, "fld_59200", FieldOptions().code(59200).extra(1)};
    CFloatField fld_CarryOver {this, "fld_CarryOver", FieldOptions().noEntry().calculated()};
};
