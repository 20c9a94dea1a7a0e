#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"

#include <list>

// T1356: the British Columbia clean buildings tax credit, the year's rate on the qualifying
// retrofit expenditures, own (BC479 line 60545) and through a partnership (line 60546).
class TaxData_T1356 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int Rows = 7;

    TaxData_T1356();
    ~TaxData_T1356() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // The credits reach the barcode data through BC479 lines 60545 and 60546.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    struct Expenditure
    {
        CDateField date {};
        CStringField description {FieldOptions().maxLength(120)};
        CFloatField amount {};
    };

    CStringField fld_RetrofitCert {this, "fld_RetrofitCert", FieldOptions().maxLength(20)};
    CStringField fld_RetrofitAddr {this, "fld_RetrofitAddr", FieldOptions().maxLength(120)};
    Expenditure fld_rows[Rows];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};
    CFloatField fld_ExpAmountTotal {
        this, "fld_ExpAmountTotal", FieldOptions().noEntry().calculated()};
    CFloatField fld_ExpAmountTotal_1 {
        this, "fld_ExpAmountTotal_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Assistance {this, "fld_Assistance"};
    CFloatField fld_AfterAssistance {
        this, "fld_AfterAssistance", FieldOptions().noEntry().calculated()};
    CFloatField fld_60545 {this, "fld_60545", FieldOptions().code(60545).noEntry().calculated()};
    CFloatField fld_ExpPartnership {this, "fld_ExpPartnership"};
    CFloatField fld_ExpPartnership_1 {
        this, "fld_ExpPartnership_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_AssistancePartner {this, "fld_AssistancePartner"};
    CFloatField fld_AfterAssistancePartner {
        this, "fld_AfterAssistancePartner", FieldOptions().noEntry().calculated()};
    CFloatField fld_PartnerTotalCredit {
        this, "fld_PartnerTotalCredit", FieldOptions().noEntry().calculated()};
    // The share of the partnership, a percentage.
    CPercentField fld_PcntPartner {
        this, "fld_PcntPartner", TypedHold::percentage(), FieldOptions().noEntry()};
    CFloatField fld_60546 {this, "fld_60546", FieldOptions().code(60546).noEntry().calculated()};

private:
    void registerRows();
};
