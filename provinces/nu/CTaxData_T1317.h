#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// T1317: the Nunavut training tax credit from the training costs of two columns, limited by the
// credit certificate and taken at the taxpayer's share. It has no page and no barcode data, and
// no stage of the return calculates it; it is kept with the return as it was entered.
class CTaxData_T1317 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1317();
    ~CTaxData_T1317() override;

    int Calculate() override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CStringField fld_name {this, "fld_name", "", 80};
    CStringField fld_SinNum {this, "fld_SinNum", "", 20};
    CStringField fld_Addr {this, "fld_Addr", "", 80};
    CStringField fld_BusiName {this, "fld_BusiName", "", 80};
    CFloatField fld_nonben_directcost {this, "fld_nonben_directcost", 0.0, 0};
    CFloatField fld_nonben_indirect {this, "fld_nonben_indirect", 0.0, 0};
    CFloatField fld_nonben_rate1 {this, "fld_nonben_rate1", 0.0, 0};
    CFloatField fld_nonben_indirectcost {this, "fld_nonben_indirectcost", 0.0, 0};
    CFloatField fld_nonben_totalcost {this, "fld_nonben_totalcost", 0.0, 0};
    CFloatField fld_nonben_assist {this, "fld_nonben_assist", 0.0, 0};
    CFloatField fld_nonben_afterassist {this, "fld_nonben_afterassist", 0.0, 0};
    CFloatField fld_nonben_rate2 {this, "fld_nonben_rate2", 0.0, 0};
    CFloatField fld_nonben_trainexp {this, "fld_nonben_trainexp", 0.0, 0};
    CFloatField fld_ben_directcost {this, "fld_ben_directcost", 0.0, 0};
    CFloatField fld_ben_indirect {this, "fld_ben_indirect", 0.0, 0};
    CFloatField fld_ben_rate1 {this, "fld_ben_rate1", 0.0, 0};
    CFloatField fld_ben_indirectcost {this, "fld_ben_indirectcost", 0.0, 0};
    CFloatField fld_ben_totalcost {this, "fld_ben_totalcost", 0.0, 0};
    CFloatField fld_ben_assist {this, "fld_ben_assist", 0.0, 0};
    CFloatField fld_ben_afterassist {this, "fld_ben_afterassist", 0.0, 0};
    CFloatField fld_ben_rate2 {this, "fld_ben_rate2", 0.0, 0};
    CFloatField fld_ben_trainexp {this, "fld_ben_trainexp", 0.0, 0};
    CFloatField fld_nonben_credit {this, "fld_nonben_credit", 0.0, 0};
    CFloatField fld_ben_credit {this, "fld_ben_credit", 0.0, 0};
    CFloatField fld_maxcredit {this, "fld_maxcredit", 0.0, 0};
    CFloatField fld_creditcert {this, "fld_creditcert", 0.0, 0};
    CFloatField fld_traincredit {this, "fld_traincredit", 0.0, 0};
    CFloatField fld_share {this, "fld_share", 100.0, 0};
    CFloatField fld_final {this, "fld_final", 0.0, 0};
};
