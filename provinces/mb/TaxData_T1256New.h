#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "ProvincialCarriedForm.h"

#include <list>

// T1256: Manitoba community enterprise development tax credit. The slip's credit is refundable
// (MB479 line 61484); last year's unused credit reduces the Manitoba tax (MB428 line 60830).
class TaxData_T1256New : public ProvincialCarriedForm
{
    Q_OBJECT

public:
    TaxData_T1256New();
    ~TaxData_T1256New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Kept by the prior-year import only while a credit is left to carry forward.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int CalculateRefTC();
    int CalculateEnd();

    CFloatField fld_line1 {this, "fld_line1"};
    CFloatField fld_6845 {this, "fld_6845", FieldOptions().code(6845)};
    CFloatField fld_after_6845 {this, "fld_after_6845", FieldOptions().calculated()};
    CFloatField fld_RefTC {this, "fld_RefTC", FieldOptions().calculated()};
    CFloatField fld_afterRefTC {this, "fld_afterRefTC", FieldOptions().calculated()};
    CFloatField fld_line61MB428 {this, "fld_line61MB428"};
    CFloatField fld_6085 {this, "fld_6085", FieldOptions().code(6085).calculated()};
    CFloatField fld_line7 {this, "fld_line7", FieldOptions().calculated()};
    CFloatField fld_line9 {this, "fld_line9", FieldOptions().calculated()};
    CFloatField fld_unused_entcredit {this, "fld_unused_entcredit", FieldOptions().calculated()};
    CDateField fld_signdate {this, "fld_signdate"};
};
