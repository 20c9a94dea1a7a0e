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

    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_2 {this, "fld_2", 0.0, 2};
    CFloatField fld_prpp_2 {this, "fld_prpp_2", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_2 {this, "fld_spouse_2", 0.0, 0};
    CFloatField fld_2_total {this, "fld_2_total", 0.0, 0};
    CFloatField fld_3 {this, "fld_3", 0.0, 3};
    CFloatField fld_prpp_3 {this, "fld_prpp_3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_3 {this, "fld_spouse_3", 0.0, 0};
    CFloatField fld_3_total {this, "fld_3_total", 0.0, 0};
    CFloatField fld_245 {this, "fld_245", false, 0.0, 24500, true, 0, 1, FileVersion::First};
    CFloatField fld_5 {this, "fld_5", false, 0.0, 5, true, 0, 0, FileVersion::First};
    CFloatField fld_TotalContr {
        this, "fld_TotalContr", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_246 {this, "fld_246", true, 0.0, 24600, false, 0, 1, FileVersion::First};
    CFloatField fld_262 {this, "fld_262", true, 0.0, 24620, false, 0, 1, FileVersion::First};
    CFloatField fld_TotalRepayment {
        this, "fld_TotalRepayment", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ContriAvail {
        this, "fld_ContriAvail", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_10 {this, "fld_10", 0.0, 10};
    CFloatField fld_PRPPAmt {this, "fld_PRPPAmt", 0.0, 0};
    CFloatField fld_After_PRPPAmt {
        this, "fld_After_PRPPAmt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_rrsp_avail1 {
        this, "fld_rrsp_avail1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_240 {this, "fld_240", true, 0.0, 24640, false, 0, 1, FileVersion::First};
    CFloatField fld_rrsp_avail2 {
        this, "fld_rrsp_avail2", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_rrsp_avail3 {
        this, "fld_rrsp_avail3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_240 {this, "fld_after_240", 0.0, 0};
    CBoolField fld_overwrite_13 {this, "fld_overwrite_13", 0, 0};
    CFloatField fld_b4_20800 {this, "fld_b4_20800", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_208 {this, "fld_208", false, 0.0, 208, true, 0, 0, FileVersion::First};
    CFloatField fld_cont_avail {
        this, "fld_cont_avail", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_rrsp_dedt {
        this, "fld_rrsp_dedt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Unused {this, "fld_Unused", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_247 {this, "fld_247", true, 0.0, 24700, false, 0, 1, FileVersion::First};
    CBoolField fld_259 {this, "fld_259", 25900, 0, 0, 1, FileVersion::V65537};
    CFloatField fld_263 {this, "fld_263", true, 0.0, 26300, false, 0, 1, FileVersion::First};
    CBoolField fld_264 {this, "fld_264", 26400, 0, 0, 1, FileVersion::V65537};
    CFloatField fld_267 {this, "fld_267", true, 0.0, 26700, false, 0, 1, FileVersion::First};
};
