#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// NB(S2): New Brunswick amounts transferred from the spouse or common-law partner. The manager
// fills the spouse's figures; Calculate01 leaves the transfer in fld_result, NB428 line 58640.
class TaxData_NB_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_NB_Sch2();
    ~TaxData_NB_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused"};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(59020).extra(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59050).extra(1)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(59070).extra(1)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(59090).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_SpTaxInc {};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
    }};

protected:
    // Line 10 is the plain sum of the spouse's deductions here.
    double spouseDeductions() const override;
};
