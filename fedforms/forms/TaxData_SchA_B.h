#pragma once

#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RentalIncome.h"

// Non-resident Schedules A and B: world income and the 90 % test of the credits.
class TaxData_SchA_B : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_SchA_B();
    ~TaxData_SchA_B() override;
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Notes line 4 typed beside the NR4 income the return keeps off: a return saved when the NR4
    // page asked for that income on line 4 counts it twice. Likewise the lines typed beside the
    // rows of the slips' and statements' Canadian and foreign income.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    // Schedule A: Canadian and foreign income, net world income before and after adjustments.
    int CalculateSchA();
    // Schedule B: the 90 % test, then Part A (jurisdiction 14) or Part B (jurisdiction 16).
    int CalculateSchB();
    // Line 3 of a return that leaves its rents from real property in Canada to a section 216
    // return: the net rents of the rental statements and rental partnerships, which count in world
    // income all the same; the line then takes no typing. Without them it keeps what the user
    // typed, and a line they filled is emptied when they are gone.
    void takeRentalStatements(const RentalIncome &rents);
    bool netRentalFromStatements() const { return m_rents.leftToSection216Return(); }
    // Canadian net income is at least 90 % of net world income: every credit is allowed.
    bool isF350MaybeRate90() const;
    // The credits allowed otherwise: Part B for a section 217 return, Part A for any other.
    double GetF350CaculatedUnderRate90() const;

    // Schedule A: statement of world income.
    CFloatField fld_Line236 {this, "fld_Line236"};
    CFloatField fld_NetInterest {this, "fld_NetInterest"};
    CFloatField fld_NetRental {this, "fld_NetRental"};
    CStringField fld_CanOtherIncSpec {this, "fld_CanOtherIncSpec", FieldOptions().maxLength(80)};
    CFloatField fld_CanOtherInc {this, "fld_CanOtherInc"};
    CFloatField fld_CanTotalInc {this, "fld_CanTotalInc", FieldOptions().calculated()};
    CFloatField fld_OutNetEmpInc {this, "fld_OutNetEmpInc"};
    CFloatField fld_OutNetPension {this, "fld_OutNetPension"};
    CFloatField fld_OutNetInterest {this, "fld_OutNetInterest"};
    CFloatField fld_OutTaxCapGain {this, "fld_OutTaxCapGain"};
    CFloatField fld_OutNetRental {this, "fld_OutNetRental"};
    CFloatField fld_OutNetBusiInc {this, "fld_OutNetBusiInc"};
    CStringField fld_OutOtherIncSpec {this, "fld_OutOtherIncSpec", FieldOptions().maxLength(80)};
    CFloatField fld_OutOtherInc {this, "fld_OutOtherInc"};
    CFloatField fld_OutTotalInc {this, "fld_OutTotalInc", FieldOptions().calculated()};
    CFloatField fld_NetWorldInc {this, "fld_NetWorldInc", FieldOptions().code(16700).calculated()};
    CFloatField fld_B4F169 {this, "fld_B4F169"};
    CFloatField fld_NetWorldAdjustedInc {
        this, "fld_NetWorldAdjustedInc", FieldOptions().code(16900).calculated()};

    // Schedule B: allowable amount of non-refundable tax credits.
    CFloatField fld_PartALine236 {this, "fld_PartALine236"};
    CPercentField fld_PartARateA {this, "fld_PartARateA", FieldOptions().calculated()};
    CFloatField fld_PartALine14SchA {this, "fld_PartALine14SchA"};
    CFloatField fld_partA_amount4 {this, "fld_partA_amount4"};
    CFloatField fld_partA_amount6 {this, "fld_partA_amount6"};
    CFloatField fld_partA_F34900 {this, "fld_partA_F34900"};
    CFloatField fld_partA_amount8 {this, "fld_partA_amount8"};
    CFloatField fld_F35000 {this, "fld_F35000"};
    CFloatField fld_partB_amount10 {this, "fld_partB_amount10"};
    CFloatField fld_partB_amount12 {this, "fld_partB_amount12"};
    CFloatField fld_partB_amount13 {this, "fld_partB_amount13"};
    CFloatField fld_partB_Box133SchC {this, "fld_partB_Box133SchC", FieldOptions().calculated()};
    CFloatField fld_partB_amount16 {this, "fld_partB_amount16"};
    CFloatField fld_partB_amount17 {this, "fld_partB_amount17"};

    // Schedule A, part of the Canadian-source income not reported: the gross income of the NR4
    // lines a section 217 return keeps off, which line 5 adds to what the user enters.
    CFloatField fld_CanOtherIncNR4 {
        this, "fld_CanOtherIncNR4", FieldOptions().calculated().storedSince(FileVersion::V66081)};
    // Schedule A, the calculation's other lines of income a true non-resident's return does not
    // report: the Canadian income of the slips of Canadian payers (their Part XIII income, or
    // interest exempt from it), which line 5 adds; and the foreign income of the slips and of
    // the statements of businesses abroad, reported only here, which line 13 adds.
    CFloatField fld_CanIncSlips {
        this, "fld_CanIncSlips", FieldOptions().calculated().storedSince(FileVersion::V66087)};
    CFloatField fld_OutIncSlips {
        this, "fld_OutIncSlips", FieldOptions().calculated().storedSince(FileVersion::V66087)};

private:
    // The rents as the last calculation gave them.
    RentalIncome m_rents;
};
