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

    CBoolField fld_bSpouseNotResidentInPEI {this, "fld_bSpouseNotResidentInPEI"};
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused"};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(59020).extra(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59050).extra(1)};
    CFloatField fld_5907 {this, "fld_5907", FieldOptions().code(59070).extra(1)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(59090).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_6 {FieldOptions().code(6)};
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
