#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWSF22100.h"
#include "DataWSForeignSource.h"
#include "DataWSOtherInterest.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "OwnWorksheet.h"

// Schedule 4: investment income, carrying charges and interest expenses.
class TaxData_Sch4 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch4();
    ~TaxData_Sch4() override;

    int Calculate01();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;
    int CalculateLine121Interest2ByWorkSheet();
    int CalculateForeignSourceByWorkSheet();
    int CalculateLine221CarryingChargeByWorkSheet();

    // A line of dividends other than eligible ones: its payer and amount. Lines 1 to 4 take the
    // T5 slips in turn, line 5 what the other slips give.
    struct OtherDividendRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField payer {this, "noneligible_dividend_specify", FieldOptions().maxLength(80)};
        CFloatField amount {this, "noneligible_dividend"};
    };
    FieldRows<OtherDividendRow, 6> fld_noneligible_dividend_rows {this, "fld"};
    // Line 5: the non-eligible dividends of the slips other than T5.
    CFloatField &otherSlipsNonEligibleDividends()
    {
        return fld_noneligible_dividend_rows.row(5).amount;
    }
    CFloatField fld_Line180 {this, "fld_Line180", FieldOptions().code(180)};
    // A line of eligible dividends from one T5 slip: its payer and amount.
    struct EligibleDividendRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField payer {this, "dividend_specify", FieldOptions().maxLength(80)};
        CFloatField amount {this, "dividend"};
    };
    FieldRows<EligibleDividendRow, 10> fld_dividend_rows {this, "fld"};
    CFloatField fld_dividend_fromT5Invisible {this, "fld_dividend_fromT5Invisible"};
    // Line 11 holds the other slips' eligible dividends: not a T5 line, stored after the T5
    // overflow and half as wide.
    CStringField fld_dividend_specify_11 {
        this, "fld_dividend_specify_11", FieldOptions().maxLength(40)};
    CFloatField fld_dividend_11 {this, "fld_dividend_11"};
    CStringField fld_dividend_specify_other {this,
        "fld_dividend_specify_other",
        FieldOptions().defaultText("Other dividend income").maxLength(40)};
    CFloatField fld_dividend_other {this, "fld_dividend_other"};
    CFloatField fld_dividend {this, "fld_dividend"};
    CStringField fld_interest_spec_1 {this, "fld_interest_spec_1", FieldOptions().maxLength(160)};
    CFloatField fld_interest_1 {this, "fld_interest_1"};
    CStringField fld_interest_otherslip_spec {
        this, "fld_interest_otherslip_spec", FieldOptions().maxLength(160)};
    CFloatField fld_interest_otherslip {this, "fld_interest_otherslip"};
    CStringField fld_interest_spec_2 {this, "fld_interest_spec_2", FieldOptions().maxLength(160)};
    CFloatField fld_interest_2 {this, "fld_interest_2"};
    CFloatField fld_foreign_source {this, "fld_foreign_source"};
    CFloatField fld_interest_NotOnSlip {this, "fld_interest_NotOnSlip"};
    CFloatField fld_interest_Royalty {this, "fld_interest_Royalty"};
    CFloatField fld_interest_SubTotal {this, "fld_interest_SubTotal"};
    CFloatField fld_interest_LastYear {this, "fld_interest_LastYear"};
    CFloatField fld_interest {this, "fld_interest"};
    CFloatField fld_interest_jointacct {this, "fld_interest_jointacct"};
    // A line of carrying charges and interest expenses: what it is for and the amount.
    struct ChargeRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField purpose {this, "charge_specify", FieldOptions().maxLength(80)};
        CFloatField amount {this, "charge"};
    };
    FieldRows<ChargeRow, 3> fld_charge_rows {this, "fld"};
    CFloatField fld_22100 {this, "fld_22100", FieldOptions().code(22100)};
    CBoolField fld_review_221 {this, "fld_review_221"};
    CFloatField fld_221_6782 {this, "fld_221_6782"};
    CFloatField fld_221_6784 {this, "fld_221_6784"};
    CFloatField fld_221_6786 {this, "fld_221_6786"};
    CFloatField fld_221_6765 {this, "fld_221_6765"};
    OwnWorksheet<DataWSOtherInterest> m_wsInterest2 {this, "fld_ws_interest_2"};
    OwnWorksheet<DataWSForeignSource> m_wsForeignSource {this, "fld_ws_foreign_source"};
    OwnWorksheet<DataWSF22100> m_wsCharge1 {this, "fld_ws_charge_1"};

    // Set by the calculation before each pass from the slips; never stored.
    double m_t5BankInterest = 0.0;
    double m_t5BondInterest = 0.0;
    double m_t5TrustInterest = 0.0;
    double m_t5MortgageInterest = 0.0;
    double m_t3Box25Income = 0.0;
};
