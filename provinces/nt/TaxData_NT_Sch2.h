#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// NT(S2): Northwest Territories amounts transferred from the spouse or common-law partner. The
// manager fills the spouse's figures; Calculate01 leaves the transfer on line 12.
class TaxData_NT_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_NT_Sch2();
    ~TaxData_NT_Sch2() override;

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
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc", "fld_SpLine23");
    }};

    // The spouse's line 23 of NT428, which stands on line 24 of the other provinces' forms.
    CFloatField &fld_SpLine23 = fld_SpLine24;

protected:
    // Line 7 goes back to 0 instead of line 10.
    void clearUnclaimed() override;
};
