#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// T90: income exempt from tax under the Indian Act.
class TaxData_T90 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T90();
    ~TaxData_T90() override;

    // Lines 10000 to 10026.
    int Calculate01();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // What Schedule 6 adds to line 10105 for its two working-income caps, after Calculate01:
    // the exempt working income (line 10000) and the net exempt income (line 10026).
    double exemptWorkingIncome() const { return fld_10000.value; }
    double netExemptIncome() const { return fld_10026.value; }

    CFloatField fld_Box71T4 {this, "fld_Box71T4"};
    CFloatField fld_OtherEmpInc {this, "fld_OtherEmpInc"};
    CFloatField fld_NetSelfInc {this, "fld_NetSelfInc"};
    CFloatField fld_10000 {
        this, "fld_10000", FieldOptions().code(10000).noEntry().calculated().extra(1)};
    CFloatField fld_PensionBenefits {this, "fld_PensionBenefits"};
    CFloatField fld_RRSP_RRIF {this, "fld_RRSP_RRIF"};
    CFloatField fld_CVD19 {this, "fld_CVD19"};
    CFloatField fld_OtherPension {this, "fld_OtherPension"};
    CBoolField fld_7_overwrite {this, "fld_7_overwrite"};
    CFloatField fld_EIBenefit {this, "fld_EIBenefit"};
    CFloatField fld_10019 {this, "fld_10019", FieldOptions().code(10019).extra(1)};
    CFloatField fld_Interest {this, "fld_Interest"};
    CFloatField fld_Rental {this, "fld_Rental"};
    CFloatField fld_SocialAssist {this, "fld_SocialAssist"};
    CFloatField fld_OtherExemptInc {this, "fld_OtherExemptInc"};
    CFloatField fld_SubTotal {this, "fld_SubTotal", FieldOptions().noEntry().calculated()};
    CFloatField fld_Rental_losses {
        this, "fld_Rental_losses", FieldOptions().noEntry().calculated()};
    CFloatField fld_line15 {this, "fld_line15", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetSelfLoss {this, "fld_NetSelfLoss"};
    CFloatField fld_TotalExemptIncome {
        this, "fld_TotalExemptIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_Deduction {this, "fld_Deduction"};
    CFloatField fld_10026 {
        this, "fld_10026", FieldOptions().code(10026).noEntry().calculated().extra(1)};

    // Not stored: exempt EI and similar benefits of the T4E and T4A slips, set from the slips.
    double m_dExemptEIBenefits = 0.0;
};
