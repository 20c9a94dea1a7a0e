#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 23500: social benefits repayment (employment insurance and old age security).
class DataWST1F23500 : public CWSBaseData
{
public:
    DataWST1F23500();

    int Calculate() override;

    CFloatField fld_ws235_1 {this, "fld_ws235_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_2 {this, "fld_ws235_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_3 {this, "fld_ws235_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_20_T4AOAS {
        this, "fld_ws235_20_T4AOAS", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_5 {this, "fld_ws235_5", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_F23400 {this, "fld_ws235_F23400", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_8_T4E {this, "fld_ws235_8_T4E", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_F11700 {this, "fld_ws235_F11700", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_RDSP_income {
        this, "fld_ws235_RDSP_income", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_UUCB_after {
        this, "fld_ws235_UUCB_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_8 {this, "fld_ws235_8", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_F21300 {this, "fld_ws235_F21300", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_RDSP_income_repayment {
        this, "fld_ws235_RDSP_income_repayment", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_RDSP_income_repayment_after {
        this, "fld_ws235_RDSP_income_repayment_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_after_line213 {
        this, "fld_ws235_after_line213", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_baseamt {
        this, "fld_ws235_baseamt", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_10 {this, "fld_ws235_10", FieldOptions().noEntry().calculated()};
    CFloatField fld_line18 {this, "fld_line18", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws235_12 {this, "fld_ws235_12", FieldOptions().noEntry().calculated()};
    CFloatField fld_line21 {this, "fld_line21", FieldOptions().noEntry().calculated()};

    // Written by the owner before every calculation; never stored.
    double m_dEIAddBack = 0.0;
    double m_dEIBenefits = 0.0;
    double m_dEIRepayRate = 0.0; // a percentage
    double m_dOASAddBack = 0.0;
    double m_dOASDeduction = 0.0;
    // A section 217 return repays no old age security here: the recovery tax is worked out on
    // the Old Age Security Return of Income (T1136) instead.
    bool m_bOASRecoveredOnT1136 = false;
};
