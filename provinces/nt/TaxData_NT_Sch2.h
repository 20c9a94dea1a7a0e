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
    CFloatField fld_1 {this, "fld_1", true, 0.0, 59020, false, 0, 1, FileVersion::First};
    CFloatField fld_2 {this, "fld_2", true, 0.0, 59050, false, 0, 1, FileVersion::First};
    CFloatField fld_3 {this, "fld_3", true, 0.0, 59070, false, 0, 1, FileVersion::First};
    CFloatField fld_4 {this, "fld_4", true, 0.0, 59090, false, 0, 1, FileVersion::First};
    CFloatField fld_5 {this, "fld_5", false, 0.0, 5, true, 0, 0, FileVersion::First};
    CFloatField fld_SpTaxInc {0.0, 0};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc", "fld_SpLine23");
    }};

    // The spouse's line 23 of NT428, which stands on line 24 of the other provinces' forms.
    CFloatField &fld_SpLine23 = fld_SpLine24;

protected:
    // Line 7 goes back to 0 instead of line 10.
    void clearUnclaimed() override;
};
