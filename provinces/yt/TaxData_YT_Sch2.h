#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialSch2Data.h"

#include <list>

// YT(S2): Yukon amounts transferred from the spouse or common-law partner (YT428 line 58640).
// The manager fills the spouse's figures and the m_ members; Calculate01 leaves the transfer on
// line 13.
class TaxData_YT_Sch2 : public ProvincialSch2Data
{
    Q_OBJECT

public:
    TaxData_YT_Sch2();
    ~TaxData_YT_Sch2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    RegistrationPoint m_typedAgeFlagHere {[this] {
        registerTypedAgeFlag();
    }};
    CFloatField fld_5902 {this, "fld_5902", FieldOptions().code(59020).extra(1)};
    CFloatField fld_5904 {this, "fld_5904", FieldOptions().code(59040).extra(1)};
    CFloatField fld_5905 {this, "fld_5905", FieldOptions().code(59050).extra(1)};
    CFloatField fld_5907 {this, "fld_5907", FieldOptions().code(59070).extra(1)};
    CFloatField fld_5909 {this, "fld_5909", FieldOptions().code(59090).extra(1)};
    CFloatField fld_SubTotal {this, "fld_SubTotal", FieldOptions().noEntry().calculated()};
    CFloatField fld_SpTaxInc {};
    RegistrationPoint m_spouseLinesHere {[this] {
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
    }};
};
