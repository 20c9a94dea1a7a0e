#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// NL(S2): Newfoundland and Labrador amounts transferred from the spouse or common-law partner.
// The manager fills the spouse's figures; Calculate01 leaves the transfer on line 12.
class TaxData_NL_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_NL_Sch2();
    ~TaxData_NL_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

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
};
