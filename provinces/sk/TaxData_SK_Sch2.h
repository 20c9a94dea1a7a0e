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

    CFloatField fld_5901 {this, "fld_5901", FieldOptions().code(59010).extra(1)};
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused"};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_5902 {this, "fld_5902", FieldOptions().code(59020).extra(1)};
    CBoolField fld_overwrite_5903 {this, "fld_overwrite_5903"};
    CFloatField fld_5903 {this, "fld_5903", FieldOptions().code(59030).extra(1)};
    CFloatField fld_5905 {this, "fld_5905", FieldOptions().code(59050).extra(1)};
    CFloatField fld_5907 {this, "fld_5907", FieldOptions().code(59070).extra(1)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_SpTaxInc {};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
    }};

protected:
    // Line 59030, the senior supplement, for a spouse of 65 or older.
    void capOwnLines() override;
};
