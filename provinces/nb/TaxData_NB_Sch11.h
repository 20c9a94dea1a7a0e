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

    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_59140 {this, "fld_59140", true, 0.0, 59140, false, 0, 1, FileVersion::First};
    CFloatField fld_TotalTuition {
        this, "fld_TotalTuition", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AdjTaxInc {
        this, "fld_AdjTaxInc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_MiscCredit {
        this, "fld_MiscCredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AfterMiscCredit {
        this, "fld_AfterMiscCredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_UnusedAmtForYear {
        this, "fld_UnusedAmtForYear", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_CreditUnapplied {
        this, "fld_CreditUnapplied", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AmtForYear {
        this, "fld_AmtForYear", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_58560 {this, "fld_58560", false, 0.0, 58560, true, 0, 0, FileVersion::First};
    CFloatField fld_TotalTuition_1 {
        this, "fld_TotalTuition_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_58560_1 {this, "fld_58560_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_TuitionUnused {
        this, "fld_TuitionUnused", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_59140UnderMax {
        this, "fld_59140UnderMax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AmtForYear_1 {this, "fld_AmtForYear_1", 0.0, 0};
    CFloatField fld_MaxTransfer {
        this, "fld_MaxTransfer", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_59200 {this, "fld_59200", true, 0.0, 59200, false, 0, 1, FileVersion::First};
    CFloatField fld_CarryOver {
        this, "fld_CarryOver", false, 0.0, 0, true, 0, 0, FileVersion::First};
};
