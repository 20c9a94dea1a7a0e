#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// T2222: northern residents deductions.
class CTaxData_T2222 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T2222();
    ~CTaxData_T2222() override;

    // Residency and travel deductions; the driver sets fld_Line236, fld_6757 and fld_6759 first.
    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Step 1: places of residence.
    struct ResidenceRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField AorB {this, "AorB", FieldOptions().maxLength(1)};
        CStringField residence {this, "residence", FieldOptions().maxLength(80)};
        CIntField iprov {this, "iprov", FieldOptions().storedSince(FileVersion::V65752)};
        CDateField fromdate {
            this, "fromdate", FieldOptions().noEntry().storedSince(FileVersion::V65752)};
        CDateField todate {
            this, "todate", FieldOptions().noEntry().storedSince(FileVersion::V65752)};
        CFloatField notused_ADays {this, "notused_ADays"};
        CFloatField notused_BDays {this, "notused_BDays"};
    };
    FieldRows<ResidenceRow, 4> fld_residence_rows {this, "fld"};

    // Chart A: individuals whose travel is claimed, with up to three claimants each.
    // The individual heading each of the chart's four columns.
    struct IndividualRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField name {this, "name", FieldOptions().maxLength(50)};
    };
    FieldRows<IndividualRow, 4> fld_Indv_rows {this, "fld_Indv"};
    struct TravelClaimRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField indv1_name {this, "indv1_name", FieldOptions().maxLength(50)};
        CStringField indv2_name {this, "indv2_name", FieldOptions().maxLength(50)};
        CStringField indv3_name {this, "indv3_name", FieldOptions().maxLength(50)};
        CStringField indv4_name {this, "indv4_name", FieldOptions().maxLength(50)};
        CFloatField indv1_amt {this, "indv1_amt"};
        CFloatField indv2_amt {this, "indv2_amt"};
        CFloatField indv3_amt {this, "indv3_amt"};
        CFloatField indv4_amt {this, "indv4_amt"};
    };
    FieldRows<TravelClaimRow, 3> fld_indv_rows {this, "fld"};
    // Each individual's column total, stored "fld_indv1_total_<individual>".
    struct IndividualTotalRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField total {this, "total"};
    };
    FieldRows<IndividualTotalRow, 4> fld_indv_total_rows {this, "fld_indv1"};

    // Step 2: residency deduction, over the days of the year in each zone.
    CFloatField fld_ZoneA_Days {this,
        "fld_ZoneA_Days",
        TypedHold::daysOfTheYear(),
        FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneA_BasicAmt {
        this, "fld_ZoneA_BasicAmt", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneA_AddDays {this,
        "fld_ZoneA_AddDays",
        TypedHold::daysOfTheYear(),
        FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneA_AddAmt {
        this, "fld_ZoneA_AddAmt", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_6749 {
        this, "fld_6749", FieldOptions().code(67490).extra(1).storedSince(FileVersion::V65828)};
    CFloatField fld_6757 {
        this, "fld_6757", FieldOptions().code(67507).extra(1).storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneA_Final {
        this, "fld_ZoneA_Final", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneA_Final1 {this, "fld_ZoneA_Final1"};
    CFloatField fld_ZoneB_Days {this,
        "fld_ZoneB_Days",
        TypedHold::daysOfTheYear(),
        FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneB_BasicAmt {
        this, "fld_ZoneB_BasicAmt", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneB_AddDays {this,
        "fld_ZoneB_AddDays",
        TypedHold::daysOfTheYear(),
        FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneB_AddAmt {
        this, "fld_ZoneB_AddAmt", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_6752 {
        this, "fld_6752", FieldOptions().code(67520).extra(1).storedSince(FileVersion::V65828)};
    CFloatField fld_6759 {
        this, "fld_6759", FieldOptions().code(67529).extra(1).storedSince(FileVersion::V65828)};
    CFloatField fld_ZoneB_Final {
        this, "fld_ZoneB_Final", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Zone_total {
        this, "fld_Zone_total", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Line236 {
        this, "fld_Line236", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Line236_Partial {
        this, "fld_Line236_Partial", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Residency_Deduction {
        this, "fld_Residency_Deduction", FieldOptions().noEntry().storedSince(FileVersion::V65828)};

    // Step 3: trips; zone 0 none, 1 zone A, 2 zone B.
    struct OtherTravelRow : FieldRow
    {
        using FieldRow::FieldRow;
        CIntField OtherTravel_AorB {
            this, "OtherTravel_AorB", FieldOptions().storedSince(FileVersion::V65828)};
        CStringField Other_Col1 {
            this, "Other_Col1", FieldOptions().storedSince(FileVersion::V65828).maxLength(80)};
        CStringField Other_Col2 {
            this, "Other_Col2", FieldOptions().storedSince(FileVersion::V65828).maxLength(80)};
        CFloatField Other_Col3 {
            this, "Other_Col3", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
        CFloatField Other_Col4 {
            this, "Other_Col4", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
        CFloatField Other_Col5 {
            this, "Other_Col5", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
        CFloatField Other_Col6 {
            this, "Other_Col6", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
        CFloatField Other_Col7 {
            this, "Other_Col7", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    };
    FieldRows<OtherTravelRow, 20> fld_other_travel_rows {this, "fld"};

    // Step 3 and 4: travel deduction and the total for line 25500.
    CFloatField fld_A_total {
        this, "fld_A_total", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_B_total {
        this, "fld_B_total", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_6754 {
        this, "fld_6754", FieldOptions().code(67540).extra(1).storedSince(FileVersion::V65828)};
    CFloatField fld_6756 {
        this, "fld_6756", FieldOptions().code(67560).extra(1).storedSince(FileVersion::V65828)};
    CFloatField fld_6756_after {
        this, "fld_6756_after", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Travel_Deduction {
        this, "fld_Travel_Deduction", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Residency_Deduction_1 {this,
        "fld_Residency_Deduction_1",
        FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Travel_Deduction_1 {
        this, "fld_Travel_Deduction_1", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
    CFloatField fld_Total_Deduction {
        this, "fld_Total_Deduction", FieldOptions().noEntry().storedSince(FileVersion::V65828)};
};
