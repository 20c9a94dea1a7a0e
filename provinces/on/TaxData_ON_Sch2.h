#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// ON(S2): Ontario amounts transferred from the spouse or common-law partner. The manager fills
// the spouse's figures; Calculate01 leaves the transfer on line 11.
class TaxData_ON_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_ON_Sch2();
    ~TaxData_ON_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(59020).extra(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59050).extra(1)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(59070).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_6 {FieldOptions().code(6)};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_6, "fld_6");
    }};

    // The names this province's code knows the shared members by.
    bool &m_bSpouseAge65 = m_bSpouseAgeNotUnder65;
    bool &m_bSpouseAge18 = m_bSpouseAgeNotUnder18;

protected:
    void clearUnclaimed() override;
};
