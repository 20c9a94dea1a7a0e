#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// AB(S2): Alberta amounts transferred from the spouse or common-law partner. The manager fills
// the spouse's figures; Calculate01 leaves the transfer in fld_result.
class TaxData_AB_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_AB_Sch2();
    ~TaxData_AB_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    CBoolField fld_bclaimageamount_notused {this, "fld_bclaimageamount_notused"};
    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(59020).extra(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59050).extra(1)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(59070).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_SpTaxInc {};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
    }};

    // The names this province's code knows the shared members by.
    double &m_fSpouseNetInc = m_dSpouseNetIncome;
    bool &m_bSpouse65OrOlder = m_bSpouseAgeNotUnder65;
    bool &m_bSpouse18OrOlder = m_bSpouseAgeNotUnder18;
    double &m_fSpouseAgeAmt = m_dSpouseAgeAmount;
};
