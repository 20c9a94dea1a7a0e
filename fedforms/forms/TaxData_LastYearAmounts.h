#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// Interview of the amounts carried forward from last year's notice of assessment.
class TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_LastYearAmounts();
    ~TaxData_LastYearAmounts() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CFloatField fld_RRSP_limit {this, "fld_RRSP_limit"};
    CFloatField fld_RRSP_Unused {this, "fld_RRSP_Unused"};
    CFloatField fld_RRSP_HBPRepay {this, "fld_RRSP_HBPRepay"};
    CFloatField fld_RRSP_LLPRepay {this, "fld_RRSP_LLPRepay"};
    CFloatField fld_TuitionUnusedAmtFed {this, "fld_TuitionUnusedAmtFed"};
    CFloatField fld_TuitionUnusedAmtProv {this, "fld_TuitionUnusedAmtProv"};
    CFloatField fld_NetCapitalLoss {this, "fld_NetCapitalLoss"};
    CFloatField fld_Section31FarmLoss {this, "fld_Section31FarmLoss"};
    CFloatField fld_CloseDeferSecOptAmt {this, "fld_CloseDeferSecOptAmt"};
};
