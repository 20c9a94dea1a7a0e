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

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SinNum {this, "fld_SinNum", FieldOptions().maxLength(20)};
    CStringField fld_Addr {this, "fld_Addr", FieldOptions().maxLength(80)};
    CStringField fld_BusiName {this, "fld_BusiName", FieldOptions().maxLength(80)};
    CFloatField fld_nonben_directcost {this, "fld_nonben_directcost"};
    CFloatField fld_nonben_indirect {this, "fld_nonben_indirect"};
    CFloatField fld_nonben_rate1 {this, "fld_nonben_rate1"};
    CFloatField fld_nonben_indirectcost {this, "fld_nonben_indirectcost"};
    CFloatField fld_nonben_totalcost {this, "fld_nonben_totalcost"};
    CFloatField fld_nonben_assist {this, "fld_nonben_assist"};
    CFloatField fld_nonben_afterassist {this, "fld_nonben_afterassist"};
    CFloatField fld_nonben_rate2 {this, "fld_nonben_rate2"};
    CFloatField fld_nonben_trainexp {this, "fld_nonben_trainexp"};
    CFloatField fld_ben_directcost {this, "fld_ben_directcost"};
    CFloatField fld_ben_indirect {this, "fld_ben_indirect"};
    CFloatField fld_ben_rate1 {this, "fld_ben_rate1"};
    CFloatField fld_ben_indirectcost {this, "fld_ben_indirectcost"};
    CFloatField fld_ben_totalcost {this, "fld_ben_totalcost"};
    CFloatField fld_ben_assist {this, "fld_ben_assist"};
    CFloatField fld_ben_afterassist {this, "fld_ben_afterassist"};
    CFloatField fld_ben_rate2 {this, "fld_ben_rate2"};
    CFloatField fld_ben_trainexp {this, "fld_ben_trainexp"};
    CFloatField fld_nonben_credit {this, "fld_nonben_credit"};
    CFloatField fld_ben_credit {this, "fld_ben_credit"};
    CFloatField fld_maxcredit {this, "fld_maxcredit"};
    CFloatField fld_creditcert {this, "fld_creditcert"};
    CFloatField fld_traincredit {this, "fld_traincredit"};
    CFloatField fld_share {this, "fld_share", FieldOptions().defaultValue(100.0)};
    CFloatField fld_final {this, "fld_final"};
};
