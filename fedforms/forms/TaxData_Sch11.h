#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "RefundableCreditRules.h"
#include "WrittenByCalculation.h"

// Schedule 11: tuition amounts, the Canada training credit and the transfer.
class TaxData_Sch11 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch11();
    ~TaxData_Sch11() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // Why line 6 gives nothing where a credit would be worked; the limit stays as typed.
    void Warning(std::list<CString> &messages) override;
    CString trainingCreditRefused() const;
    CString refusedLine() const override { return trainingCreditRefused(); }
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // The training credit, the claim of line 32300 (unused amounts first), the transfer and the
    // carry-forward.
    int Calculate01();
    // The current-year tuition amount (line 8) as it stands.
    double getF59140() const;

    // Set by the calculation: who may claim the training credit is the rules' question; who
    // may not claims none and keeps the fees for tuition.
    RefundableCreditRules::Claimant claimant;

    // Raised to the T2202s' fees and months.
    WrittenByCalculation<CFloatField> fld_320 {
        this, "fld_320", FieldOptions().code(32000).extra(1)};
    CFloatField fld_half320 {this, "fld_half320"};
    // Line 4: the most a Canada training credit limit reaches for 2023, 250 for each year from
    // 2019 to 2022. A round thousand cannot stand in the federal year row, whose every amount
    // the year's figures check looks for in the whole tree.
    static constexpr double MostTrainingCreditLimit = 1000.0;
    // Line 4, the notice of assessment's limit, and line 6, the credit claimed, at most line 5.
    CFloatField fld_CTC_limit {
        this, "fld_CTC_limit", TypedHold::upTo(Counted::Dollars, MostTrainingCreditLimit)};
    CFloatField fld_CTC_avail {this, "fld_CTC_avail", FieldOptions().noEntry().calculated()};
    CBoolField fld_overwrite_45350 {this, "fld_overwrite_45350"};
    CFloatField fld_45350 {this,
        "fld_45350",
        TypedHold::upTo(Counted::Dollars, [this] { return fld_CTC_avail.value; }),
        FieldOptions().code(45350)};
    CFloatField fld_AvailTuitionAmt {
        this, "fld_AvailTuitionAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_32001 {this, "fld_32001", FieldOptions().code(32001).extra(1)};
    CFloatField fld_CurTuitionAmt {
        this, "fld_CurTuitionAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Unused {this, "fld_Unused"};
    CFloatField fld_TotalAmt {this, "fld_TotalAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseTax {this, "fld_BaseTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxInc {this, "fld_TaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_CreditsFromS1 {
        this, "fld_CreditsFromS1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line12 {this, "fld_Line12", FieldOptions().noEntry().calculated()};
    CFloatField fld_UnusedAmtInClaim {
        this, "fld_UnusedAmtInClaim", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line14 {this, "fld_Line14", FieldOptions().noEntry().calculated()};
    CFloatField fld_YearAmtInClaim {
        this, "fld_YearAmtInClaim", FieldOptions().noEntry().calculated()};
    CFloatField fld_educlaim_amt {this, "fld_educlaim_amt", FieldOptions().noEntry().calculated()};
    CBoolField fld_345 {this, "fld_345", FieldOptions().code(345)};
    CBoolField fld_overwrite_ColBMonth {this, "fld_overwrite_ColBMonth"};
    // The months of part-time and of full-time enrolment.
    WrittenByCalculation<CFloatField> fld_ColB_Month {
        this, "fld_ColB_Month", TypedHold::monthsOfTheYear(), FieldOptions().code(32010).extra(1)};
    CBoolField fld_overwrite_ColCMonth {this, "fld_overwrite_ColCMonth"};
    WrittenByCalculation<CFloatField> fld_ColC_Month {
        this, "fld_ColC_Month", TypedHold::monthsOfTheYear(), FieldOptions().code(32020).extra(1)};
    CFloatField fld_Line11 {this, "fld_Line11", FieldOptions().noEntry().calculated()};
    CFloatField fld_educlaim_amt_1 {
        this, "fld_educlaim_amt_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_total_unused {this, "fld_total_unused", FieldOptions().noEntry().calculated()};
    CFloatField fld_max_amt {this, "fld_max_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_18 {this, "fld_18", FieldOptions().code(18).noEntry().calculated()};
    CFloatField fld_MaxTransfer {this, "fld_MaxTransfer", FieldOptions().noEntry().calculated()};
    CFloatField fld_transferamt {this, "fld_transferamt", FieldOptions().code(32700).extra(1)};
    CFloatField fld_carryforward {this, "fld_carryforward", FieldOptions().noEntry().calculated()};
};
