#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// YT432: Yukon First Nations tax. For a taxpayer on the settlement land of a self-governing Yukon
// First Nation, the federal abatement (T1 line 44100), the Yukon First Nations income tax credit
// (YT428 line 63860) and the First Nations tax (T1 line 43200). The manager sets the m_ members
// and lines 1 and 4 before each calculation.
class TaxData_YT_NewC1 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_YT_NewC1();
    ~TaxData_YT_NewC1() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // The First Nations lines reach the barcode through the T1.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int CalculateLine441();
    int CalculateForLine28ofYTCredit();
    int CalculateFirstNationTax();
    double getLine441WithoutT691() const;

    CFloatField fld_F429Sch1 {this, "fld_F429Sch1"};
    CFloatField fld_441 {this, "fld_441", FieldOptions().code(441)};
    CFloatField fld_line74_YT428 {this, "fld_line74_YT428"};
    CFloatField fld_toF63860 {this, "fld_toF63860"};
    CFloatField fld_432 {this, "fld_432", FieldOptions().code(432)};

    double m_dF429WithoutT691 = 0.0;
    bool m_bOnSettlementLand = false;
    double m_dAbatementRate = 0.0;

private:
    bool isYukon() const;
};
