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

    CFloatField fld_5900 {this, "fld_5900", FieldOptions().code(59000).extra(1)};
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused"};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(59020).extra(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59050).extra(1)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(59070).extra(1)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(59090).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_SpTaxInc {FieldOptions().noEntry().calculated()};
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
