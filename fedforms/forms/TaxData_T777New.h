#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// T777: statement of employment expenses.
class TaxData_T777New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T777New();
    ~TaxData_T777New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries the closing UCC of the four Area A classes and of each class 10.1 vehicle, with
    // the vehicle's cost, into next year.
    void ChangeToNewYearData(bool keepAll) override;
    // A statement has no name of its own; the form tree shows the form's name.
    void GetDisplayName(CString &name) override;
    // The message of a statement that comes to nothing.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();
    // The statement's sixteen lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(8862)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(8520)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(9281)};
    CFloatField fld_4a {this, "fld_4a"};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(8523).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(9200)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(8910)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(8810)};
    CStringField fld_9270_spec {this, "fld_9270_spec", FieldOptions().maxLength(40)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(9270)};
    CFloatField fld_1770 {this, "fld_1770", FieldOptions().code(1770)};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9131)};
    CFloatField fld_1771 {this, "fld_1771", FieldOptions().code(1771)};
    CFloatField fld_1776 {this, "fld_1776", FieldOptions().code(1776)};
    CFloatField fld_1777 {this, "fld_1777", FieldOptions().code(1777)};
    CFloatField fld_9973 {this, "fld_9973", FieldOptions().code(9973)};
    CFloatField fld_after_9973 {this, "fld_after_9973", FieldOptions().noEntry().calculated()};
    CFloatField fld_9945 {this, "fld_9945", FieldOptions().code(9945)};
    CFloatField fld_9368 {this, "fld_9368", FieldOptions().code(9368).noEntry().calculated()};
    CStringField fld_motor_desc {this, "fld_motor_desc", FieldOptions().maxLength(80)};
    // Kilometres driven, none below 0.
    CFloatField fld_motor_1 {this, "fld_motor_1", TypedHold::zeroOrMore(Counted::Kilometres)};
    CFloatField fld_motor_2 {this, "fld_motor_2", TypedHold::zeroOrMore(Counted::Kilometres)};
    CRateField fld_mileageRatio {this, "fld_mileageRatio", FieldOptions().noEntry().calculated()};
    CFloatField fld_motor_3 {this, "fld_motor_3"};
    CFloatField fld_motor_4 {this, "fld_motor_4"};
    CFloatField fld_motor_5 {this, "fld_motor_5"};
    CFloatField fld_motor_6 {this, "fld_motor_6"};
    CFloatField fld_motor_7 {this, "fld_motor_7"};
    CFloatField fld_motor_8 {this, "fld_motor_8"};
    CFloatField fld_motor_9 {this, "fld_motor_9"};
    CStringField fld_motor_10spec {this, "fld_motor_10spec", FieldOptions().maxLength(30)};
    CFloatField fld_motor_10 {this, "fld_motor_10"};
    CFloatField fld_motor_11 {this, "fld_motor_11", FieldOptions().noEntry().calculated()};
    CFloatField fld_MotorEmpPortion {
        this, "fld_MotorEmpPortion", FieldOptions().noEntry().calculated()};
    CFloatField fld_motor_13 {this, "fld_motor_13"};
    CFloatField fld_AllowableMotorExp {
        this, "fld_AllowableMotorExp", FieldOptions().noEntry().calculated()};
    CFloatField fld_labour_reloc {this, "fld_labour_reloc"};
    CFloatField fld_labour_trans {this, "fld_labour_trans"};
    CFloatField fld_labour_meal {this, "fld_labour_meal"};
    CFloatField fld_labour_lodge {this, "fld_labour_lodge"};
    CFloatField fld_labour_elgbexp {
        this, "fld_labour_elgbexp", FieldOptions().noEntry().calculated()};
    CFloatField fld_labour_EmpInc {this, "fld_labour_EmpInc"};
    CFloatField fld_labour_HalfInc {
        this, "fld_labour_HalfInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_labour_Deduction {
        this, "fld_labour_Deduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_labour_unused {
        this, "fld_labour_unused", FieldOptions().noEntry().calculated()};
    CFloatField fld_labour_claim {this, "fld_labour_claim", FieldOptions().noEntry().calculated()};
    CFloatField fld_home_1 {this, "fld_home_1"};
    CFloatField fld_home_2 {this, "fld_home_2"};
    CFloatField fld_home_3 {this, "fld_home_3"};
    CFloatField fld_home_4 {this, "fld_home_4"};
    CStringField fld_home_otherspec {this, "fld_home_otherspec", FieldOptions().maxLength(50)};
    CFloatField fld_home_5 {this, "fld_home_5"};
    CFloatField fld_home_6 {this, "fld_home_6"};
    // The employment use, a percentage.
    CPercentField fld_ws_busi_pcnt {
        this, "fld_ws_busi_pcnt", TypedHold::percentage(), FieldOptions().noEntry()};
    CFloatField fld_home_8 {this, "fld_home_8", FieldOptions().noEntry().calculated()};
    CFloatField fld_home_9 {this, "fld_home_9"};
    CFloatField fld_home_10 {this, "fld_home_10", FieldOptions().noEntry().calculated()};
    CBoolField fld_ws_overwrite_11 {this, "fld_ws_overwrite_11"};
    CFloatField fld_home_11 {this, "fld_home_11"};
    CFloatField fld_home_12 {this, "fld_home_12"};
    CFloatField fld_home_13 {this, "fld_home_13", FieldOptions().noEntry().calculated()};
    CFloatField fld_homeExpense {this, "fld_homeExpense", FieldOptions().noEntry().calculated()};
    CFloatField fld_homeUnused {this, "fld_homeUnused", FieldOptions().noEntry().calculated()};
    // Area A: one class of tools, musical instruments or zero-emission vehicles; the claim is
    // typed only when its check box is ticked.
    struct AreaARow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField classNumber {this, "partA_1", FieldOptions().maxLength(12)};
        CFloatField opening {this, "partA_2"};
        CFloatField additions {this, "partA_3"};
        CFloatField additionsAiip {this, "partA_AdditionAIIP"};
        CFloatField proceeds {this, "partA_4"};
        CFloatField afterChanges {this, "partA_5"};
        CFloatField proceedsReducingAiip {this, "partA_DispReduceAIIP"};
        CFloatField adjustmentAiip {this, "partA_AdjAIIP"};
        CFloatField halfYear {this, "partA_6"};
        CFloatField base {this, "partA_7"};
        CPercentField rate {this, "partA_8", FieldOptions().noEntry()};
        CBoolField claimEntered {this, "CCA_overwrite"};
        CFloatField claim {this, "partA_9"};
        CFloatField closing {this, "partA_10"};
    };
    FieldRows<AreaARow, 4> fld_partA_rows {this, "fld"};
    // Area B: one class 10.1 vehicle.
    struct VehicleRow : FieldRow
    {
        using FieldRow::FieldRow;
        CDateField acquired {this, "partB_1"};
        CFloatField cost {this, "partB_2"};
        CStringField vehicleClass {this, "partB_3", FieldOptions().maxLength(12)};
        CFloatField opening {this, "partB_4"};
        CFloatField addition {this, "partB_5"};
        CFloatField proceeds {this, "partB_6"};
        CFloatField base {this, "partB_7"};
        CBoolField aiip {this, "ws_bAIIP"};
        CFloatField rate {this, "partB_8"};
        CFloatField claim {this, "partB_9"};
        CFloatField closing {this, "partB_10"};
    };
    FieldRows<VehicleRow, 3> fld_partB_rows {this, "fld"};
    // The vehicles' total claim: a line of its own, not a fourth vehicle.
    CFloatField fld_partB_9_4 {this, "fld_partB_9_4", FieldOptions().noEntry().calculated()};

    // The person's employment income, handed in before each calculation; never stored.
    double m_dEmploymentIncome = 0.0;

private:
    // The note of a class 8 or 10 row with accelerated additions and no adjustment for them.
    static void checkAcceleratedAdjustment(
        const AreaARow &row, double classNumber, std::list<CString> &messages);
};
