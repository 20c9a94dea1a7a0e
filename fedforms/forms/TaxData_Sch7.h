#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// Schedule 7: RRSP, PRPP and SPP contributions, transfers and HBP and LLP activities.
class TaxData_Sch7 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch7();
    ~TaxData_Sch7() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Only a return with unused contributions to carry forward is worth importing.
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Last year's unused contributions (line 23) become this year's line 1.
    void ChangeToNewYearData(bool keepAll) override;

    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_prpp_2 {this, "fld_prpp_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_2 {this, "fld_spouse_2"};
    CFloatField fld_2_total {this, "fld_2_total"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_prpp_3 {this, "fld_prpp_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_3 {this, "fld_spouse_3"};
    CFloatField fld_3_total {this, "fld_3_total"};
    CFloatField fld_245 {
        this, "fld_245", FieldOptions().code(24500).noEntry().calculated().extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_TotalContr {this, "fld_TotalContr", FieldOptions().noEntry().calculated()};
    CFloatField fld_246 {this, "fld_246", FieldOptions().code(24600).extra(1)};
    CFloatField fld_262 {this, "fld_262", FieldOptions().code(24620).extra(1)};
    CFloatField fld_TotalRepayment {
        this, "fld_TotalRepayment", FieldOptions().noEntry().calculated()};
    CFloatField fld_ContriAvail {this, "fld_ContriAvail", FieldOptions().noEntry().calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10)};
    CFloatField fld_PRPPAmt {this, "fld_PRPPAmt"};
    CFloatField fld_After_PRPPAmt {
        this, "fld_After_PRPPAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_rrsp_avail1 {this, "fld_rrsp_avail1", FieldOptions().noEntry().calculated()};
    CFloatField fld_240 {this, "fld_240", FieldOptions().code(24640).extra(1)};
    CFloatField fld_rrsp_avail2 {this, "fld_rrsp_avail2", FieldOptions().noEntry().calculated()};
    CFloatField fld_rrsp_avail3 {this, "fld_rrsp_avail3", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_240 {this, "fld_after_240"};
    CBoolField fld_overwrite_13 {this, "fld_overwrite_13"};
    CFloatField fld_b4_20800 {this, "fld_b4_20800", FieldOptions().noEntry().calculated()};
    CFloatField fld_208 {this, "fld_208", FieldOptions().code(208).noEntry().calculated()};
    CFloatField fld_cont_avail {this, "fld_cont_avail", FieldOptions().noEntry().calculated()};
    CFloatField fld_rrsp_dedt {this, "fld_rrsp_dedt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Unused {this, "fld_Unused", FieldOptions().noEntry().calculated()};
    CFloatField fld_247 {this, "fld_247", FieldOptions().code(24700).extra(1)};
    CBoolField fld_259 {
        this, "fld_259", FieldOptions().code(25900).extra(1).storedSince(FileVersion::V65537)};
    CFloatField fld_263 {this, "fld_263", FieldOptions().code(26300).extra(1)};
    CBoolField fld_264 {
        this, "fld_264", FieldOptions().code(26400).extra(1).storedSince(FileVersion::V65537)};
    CFloatField fld_267 {this, "fld_267", FieldOptions().code(26700).extra(1)};
};
