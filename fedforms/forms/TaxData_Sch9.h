#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "DataWSSch9Fld32900.h"
#include "DataWSSch9Line1.h"
#include "OwnWorksheet.h"

// Schedule 9: donations and gifts.
class TaxData_Sch9 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch9();
    ~TaxData_Sch9() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // The donation limit, the credit of line 34900 and the unused amount for future years.
    int Calculate01();
    // Line 1 from its worksheet plus the donation split adjustment, line 32900 from its worksheet,
    // and the total eligible donations.
    int CalculateField1();
    // Lines 33700 and 33900 from their charts; Calculate01 runs them only once a chart is used.
    int CalculateF337ByWorksheet();
    int CalculateF339ByWorksheet();

    CFloatField fld_LastYearAmount {this, "fld_LastYearAmount"};
    CFloatField fld_ThisYearAmount {this, "fld_ThisYearAmount"};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    OwnWorksheet<DataWSSch9Line1> fld_ws_1 {this, "fld_ws_1"};
    CFloatField fld_329 {this, "fld_329", FieldOptions().code(32900).extra(1)};
    OwnWorksheet<DataWSSch9Fld32900> fld_ws_32900 {this, "fld_ws_32900"};
    CFloatField fld_333 {this, "fld_333", FieldOptions().code(33300).extra(1)};
    CFloatField fld_334 {this, "fld_334", FieldOptions().code(33400).extra(1)};
    CFloatField fld_total_donation {
        this, "fld_total_donation", FieldOptions().noEntry().calculated()};
    CFloatField fld_236fromT1 {this, "fld_236fromT1"};
    CFloatField fld_Line7 {this, "fld_Line7", FieldOptions().noEntry().calculated()};
    CBoolField fld_ws_100pcnt {this, "fld_ws_100pcnt"};
    CFloatField fld_337 {this, "fld_337", FieldOptions().code(33700).extra(1)};
    CFloatField fld_337_1 {this, "fld_337_1"};
    CFloatField fld_337_A {this, "fld_337_A"};
    CFloatField fld_337_B {this, "fld_337_B"};
    CFloatField fld_337_2 {this, "fld_337_2"};
    CFloatField fld_337_3 {this, "fld_337_3"};
    CFloatField fld_339 {this, "fld_339", FieldOptions().code(33900).extra(1)};
    CFloatField fld_339_1 {this, "fld_339_1"};
    CFloatField fld_339_2 {this, "fld_339_2"};
    CFloatField fld_339_3 {this, "fld_339_3"};
    CFloatField fld_5_a {this, "fld_5_a", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line11 {this, "fld_Line11", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_limit {this, "fld_b4_limit", FieldOptions().noEntry().calculated()};
    CFloatField fld_donation_limit {
        this, "fld_donation_limit", FieldOptions().noEntry().calculated()};
    CFloatField fld_34000 {
        this, "fld_34000", FieldOptions().code(34000).noEntry().calculated().extra(1)};
    CFloatField fld_34200 {this, "fld_34200", FieldOptions().code(34200).extra(1)};
    CFloatField fld_34200_after {this, "fld_34200_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line16 {this, "fld_Line16", FieldOptions().noEntry().calculated()};
    CFloatField fld_347 {this, "fld_347", FieldOptions().code(347).noEntry().calculated()};
    CFloatField fld_34210 {this, "fld_34210", FieldOptions().code(34210).extra(1)};
    CFloatField fld_after_34210 {this, "fld_after_34210", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxInc {this, "fld_TaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line25 {this, "fld_Line25", FieldOptions().noEntry().calculated()};
    CFloatField fld_FromLine14 {this, "fld_FromLine14", FieldOptions().noEntry().calculated()};
    CFloatField fld_Param33Pcnt {this, "fld_Param33Pcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Credit33Pcnt {this, "fld_Credit33Pcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Param29Pcnt {this, "fld_Param29Pcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Credit29Pcnt {this, "fld_Credit29Pcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Param15Pcnt {this, "fld_Param15Pcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Credit15Pcnt {this, "fld_Credit15Pcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxCredit {this, "fld_TaxCredit", FieldOptions().noEntry().calculated()};
    CBoolField fld_bOverwwriteUnused {this, "fld_bOverwwriteUnused"};
    CFloatField fld_UnusedDonation {this, "fld_UnusedDonation"};

    // Not stored. The coupled optimiser's move of donations to (negative) or from the spouse, added
    // to line 1; and whether the person died in the year, set before every calculation.
    double donationSplitAdjustment = 0.0;
    bool deceasedInYear = false;
};
