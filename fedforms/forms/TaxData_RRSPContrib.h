#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// Interview of the RRSP contributions of both contribution periods.
class TaxData_RRSPContrib : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RRSPContrib();
    ~TaxData_RRSPContrib() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Calculate02() override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_spouse_2 {this, "fld_spouse_2"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_spouse_3 {this, "fld_spouse_3"};
    // The total of the four contribution amounts.
    CFloatField fld_245 {this, "fld_245", FieldOptions().code(245).noEntry().calculated()};
    CFloatField fld_RRSP_limit {this, "fld_RRSP_limit"};
    CFloatField fld_RRSP_Unused {this, "fld_RRSP_Unused"};
};
