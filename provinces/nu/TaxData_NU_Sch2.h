#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// NU(S2): territorial amounts transferred from the spouse or common-law partner (NU428 line
// 58640). The manager fills the spouse's figures and the m_ members; Calculate01 leaves the
// transfer on line 13.
class TaxData_NU_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_NU_Sch2();
    ~TaxData_NU_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    CFloatField fld_5900 {this, "fld_5900", true, 0.0, 59000, false, 0, 1, FileVersion::First};
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused", 0, 0};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", true, 0.0, 59020, false, 0, 1, FileVersion::First};
    CFloatField fld_2 {this, "fld_2", true, 0.0, 59050, false, 0, 1, FileVersion::First};
    CFloatField fld_3 {this, "fld_3", true, 0.0, 59070, false, 0, 1, FileVersion::First};
    CFloatField fld_4 {this, "fld_4", true, 0.0, 59090, false, 0, 1, FileVersion::First};
    CFloatField fld_5 {this, "fld_5", false, 0.0, 5, true, 0, 0, FileVersion::First};
    CFloatField fld_SpTaxInc {false, 0.0, 0, true, 0, 0, FileVersion::First};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
    }};

    // The names this province's code knows the shared members by.
    bool &m_canClaimSch2 = m_bCanClaimSch2;
    double &m_spouseNetIncome = m_dSpouseNetIncome;
    bool &m_isSpouse65OrOlder = m_bSpouseAgeNotUnder65;
    bool &m_isSpouse18OrOlder = m_bSpouseAgeNotUnder18;
    double &m_spouseAgeAmount = m_dSpouseAgeAmount;

protected:
    void clearUnclaimed() override;
};
