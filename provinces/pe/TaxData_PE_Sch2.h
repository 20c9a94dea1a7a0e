#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// PE(S2): Prince Edward Island amounts transferred from the spouse or common-law partner. The
// manager fills the spouse's figures; Calculate01 leaves the transfer on line 12.
class TaxData_PE_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_PE_Sch2();
    ~TaxData_PE_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // A spouse who lived elsewhere transfers the federal amounts as they stand.
    int Calculate01() override;

    CBoolField fld_bSpouseNotResidentInPEI {this, "fld_bSpouseNotResidentInPEI", 0, 0};
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused", 0, 0};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", true, 0.0, 59020, false, 0, 1, FileVersion::First};
    CFloatField fld_2 {this, "fld_2", true, 0.0, 59050, false, 0, 1, FileVersion::First};
    CFloatField fld_5907 {this, "fld_5907", true, 0.0, 59070, false, 0, 1, FileVersion::First};
    CFloatField fld_4 {this, "fld_4", true, 0.0, 59090, false, 0, 1, FileVersion::First};
    CFloatField fld_5 {this, "fld_5", false, 0.0, 5, true, 0, 0, FileVersion::First};
    CFloatField fld_6 {0.0, 6};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_6, "fld_6");
    }};

    // The federal Schedule 2 amounts, set by the manager with the others.
    double m_fedAgeAmount = 0.0;
    double m_fedPensionAmount = 0.0;
    double m_fedDisabilityAmount = 0.0;

    // The names this province's code knows the shared members by.
    bool &m_bCanClaim = m_bCanClaimSch2;
    double &m_spouseNetIncome = m_dSpouseNetIncome;
    bool &m_bSpouseAge65 = m_bSpouseAgeNotUnder65;
    bool &m_bSpouseAge18 = m_bSpouseAgeNotUnder18;
    double &m_spouseAgeAmount = m_dSpouseAgeAmount;
};
