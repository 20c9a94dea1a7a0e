#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// SK(S2): Saskatchewan amounts transferred from the spouse or common-law partner. The manager
// fills the spouse's figures; Calculate01 leaves the transfer in fld_result.
class TaxData_SK_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_SK_Sch2();
    ~TaxData_SK_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    CFloatField fld_5901 {this, "fld_5901", true, 0.0, 59010, false, 0, 1, FileVersion::First};
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused", 0, 0};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_5902 {this, "fld_5902", true, 0.0, 59020, false, 0, 1, FileVersion::First};
    CBoolField fld_overwrite_5903 {this, "fld_overwrite_5903", 0, 0};
    CFloatField fld_5903 {this, "fld_5903", true, 0.0, 59030, false, 0, 1, FileVersion::First};
    CFloatField fld_5905 {this, "fld_5905", true, 0.0, 59050, false, 0, 1, FileVersion::First};
    CFloatField fld_5907 {this, "fld_5907", true, 0.0, 59070, false, 0, 1, FileVersion::First};
    CFloatField fld_7 {this, "fld_7", false, 0.0, 7, true, 0, 0, FileVersion::First};
    CFloatField fld_SpTaxInc {0.0, 0};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
    }};

protected:
    // Line 59030, the senior supplement, for a spouse of 65 or older.
    void capOwnLines() override;
};
