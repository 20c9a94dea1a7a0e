#pragma once

#include "CFloatField.h"
#include "ProvincialCarriedForm.h"

#include <list>

// T1258: the New Brunswick small business investor tax credit. Part 1 claims up to the yearly most
// of the certificates and last year's unused credit against NB428 line 93; Part 2 splits the rest
// into carry-backs to the three previous years and the carry-forward.
class TaxData_T1258New : public ProvincialCarriedForm
{
    Q_OBJECT

public:
    TaxData_T1258New();
    ~TaxData_T1258New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Kept by the prior-year import only while a credit is carried forward.
    // The carry-forward becomes next year's line 2.
    int Calculate() override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_6169 {this, "fld_6169", FieldOptions().code(6169)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).noEntry().calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};
    CFloatField fld_6170 {this, "fld_6170", FieldOptions().code(61700)};
    CFloatField fld_6171 {this, "fld_6171", FieldOptions().code(61710)};
    CFloatField fld_6172 {this, "fld_6172", FieldOptions().code(61720)};
    CFloatField fld_temp_12 {this, "fld_temp_12", FieldOptions().noEntry().calculated()};
    CFloatField fld_unused_invcredit {
        this, "fld_unused_invcredit", FieldOptions().noEntry().calculated()};
};
