#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// NS(S2): Nova Scotia amounts transferred from the spouse or common-law partner. The manager
// fills the spouse's figures; Calculate01 leaves the transfer, for NS428 line 58640, on line 12.
class TaxData_NS_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_NS_Sch2();
    ~TaxData_NS_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    // Stored with the form for older files; nothing shows or reads it.
    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused"};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(59020).extra(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59050).extra(1)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(59070).extra(1)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(59090).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_6 {FieldOptions().code(6)};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_6, "fld_6");
    }};

    // The names this province's code knows the shared members by.
    bool &m_bCanClaim = m_bCanClaimSch2;
    double &m_dSpouseNetInc = m_dSpouseNetIncome;
    bool &m_bSpouse65OrOlder = m_bSpouseAgeNotUnder65;
    bool &m_bSpouse18OrOlder = m_bSpouseAgeNotUnder18;
    double &m_dAgeAmount = m_dSpouseAgeAmount;
};
