#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST1032F68020.h"
#include "OwnWorksheet.h"
#include "TaxYear.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// T1032: joint election to split pension income.
class TaxData_T1032_New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1032_New();
    ~TaxData_T1032_New() override;

    // The roles of fld_IsPensioner; -1 means none was chosen.
    enum Role { Pensioner = 0, Transferee = 1 };

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void ChangeToNewYearData(bool keepAll) override;
    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Steps 2 and 3: eligible pension income and the most that can be split.
    int CalculateMaxSplitInc();
    // Step 4: the pension income amounts of both spouses.
    int CalculatePensionInc();
    // Lines 35 and 36: the tax deducted that moves with the split amount.
    int CalculateIncomeTax();
    // Lines 39 and 42: each spouse's line 43700.
    int CalculateIncomeTaxAfterAdjustment();
    // The ineligible part of the pension income (line 31400 worksheet).
    double getF5344();

    CStringField fld_TaxYear {
        this, "fld_TaxYear", FieldOptions().maxLength(4).defaultText(TaxYear::Text)};
    CIntField fld_IsPensioner {this, "fld_IsPensioner", FieldOptions().defaultValue(-1)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(40)};
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(40)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(10).defaultText("000000000")};
    CStringField fld_Addr {this, "fld_Addr", FieldOptions().maxLength(80)};
    CStringField fld_Postcode {this, "fld_Postcode", FieldOptions().maxLength(10)};
    CStringField fld_LastName2 {this, "fld_LastName2", FieldOptions().maxLength(40)};
    CStringField fld_FirstName2 {this, "fld_FirstName2", FieldOptions().maxLength(40)};
    CStringField fld_SIN2 {this, "fld_SIN2", FieldOptions().maxLength(10).defaultText("000000000")};
    CStringField fld_Addr2 {this, "fld_Addr2", FieldOptions().maxLength(80)};
    CStringField fld_Postcode2 {this, "fld_Postcode2", FieldOptions().maxLength(10)};
    CFloatField fld_68020 {this, "fld_68020", FieldOptions().code(68020)};
    CFloatField fld_68025 {this, "fld_68025", FieldOptions().code(68025)};
    CFloatField fld_after_68025 {this, "fld_after_68025", FieldOptions().noEntry().calculated()};
    CFloatField fld_68026 {this, "fld_68026", FieldOptions().code(68026)};
    CFloatField fld_Line6 {this, "fld_Line6"};
    CFloatField fld_Line7 {this, "fld_Line7", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line7_1 {this, "fld_Line7_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line8 {this, "fld_Line8", FieldOptions().noEntry().calculated()};
    CFloatField fld_68025_1 {this, "fld_68025_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_FromLine3 {this, "fld_FromLine3"};
    CFloatField fld_FromLine8 {this, "fld_FromLine8"};
    CFloatField fld_Line12 {this, "fld_Line12", FieldOptions().noEntry().calculated()};
    CFloatField fld_FromLine12 {this, "fld_FromLine12"};
    CFloatField fld_Line15 {this, "fld_Line15", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line16 {this, "fld_Line16", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line17 {this, "fld_Line17", FieldOptions().noEntry().calculated()};
    // The months married or common-law in the year.
    CFloatField fld_68030 {this,
        "fld_68030",
        TypedHold::monthsOfTheYear(),
        FieldOptions().code(68030).defaultValue(12.0)};
    CBoolField fld_bOverwriteMonth {
        this, "fld_bOverwriteMonth", FieldOptions().storedSince(FileVersion::V65965)};
    CFloatField fld_LineC_1 {this, "fld_LineC_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line18_D {this, "fld_Line18_D", FieldOptions().noEntry().calculated()};
    CFloatField fld_FullSplitPension {
        this, "fld_FullSplitPension", FieldOptions().noEntry().calculated()};
    CFloatField fld_MaxSplitPension {
        this, "fld_MaxSplitPension", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws_MaxM {this, "fld_ws_MaxM", FieldOptions().noEntry().calculated()};
    CBoolField fld_E_overwrite {this, "fld_E_overwrite"};
    CFloatField fld_ElectedSplitAmt {this, "fld_ElectedSplitAmt"};
    CFloatField fld_F68020 {this, "fld_F68020", FieldOptions().noEntry().calculated()};
    CFloatField fld_ElectedAmt {this, "fld_ElectedAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_FromLine8_2 {this, "fld_FromLine8_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_FromLine17 {this, "fld_FromLine17", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line27 {this, "fld_Line27", FieldOptions().noEntry().calculated()};
    CFloatField fld_ElectedAmt_1 {this, "fld_ElectedAmt_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line29 {this, "fld_Line29", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line30_J {this, "fld_Line30_J", FieldOptions().noEntry().calculated()};
    CFloatField fld_PensionIncAmtPensioner {
        this, "fld_PensionIncAmtPensioner", FieldOptions().noEntry().calculated()};
    CFloatField fld_LineL {this, "fld_LineL", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line33_M {this, "fld_Line33_M"};
    CFloatField fld_PensionIncAmtReceivingSpouse {
        this, "fld_PensionIncAmtReceivingSpouse", FieldOptions().noEntry().calculated()};
    CBoolField fld_LineM_review {this, "fld_LineM_review"};
    CBoolField fld_6804_overwrite {this, "fld_6804_overwrite"};
    CFloatField fld_68040 {this, "fld_68040", FieldOptions().code(68040)};
    CFloatField fld_ElectedSplitAmt_1 {this, "fld_ElectedSplitAmt_1"};
    CFloatField fld_68050 {this, "fld_68050", FieldOptions().code(68050).noEntry().calculated()};
    CFloatField fld_LineC_2 {this, "fld_LineC_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxPensioner {this, "fld_TaxPensioner"};
    CFloatField fld_68050_1 {this, "fld_68050_1"};
    CFloatField fld_Line437Pensioner {
        this, "fld_Line437Pensioner", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxPensionee {this, "fld_TaxPensionee"};
    CFloatField fld_68050_2 {this, "fld_68050_2"};
    CFloatField fld_Line437Pensionee {
        this, "fld_Line437Pensionee", FieldOptions().noEntry().calculated()};
    OwnWorksheet<DataWST1032F68020> m_ws68020 {this, "fld_ws_68020"};

    // Set by the calculation before each pass; never stored.
    double m_taxOnPension = 0.0;
    int m_ownAge = 0;
    int m_spouseAge = 0;
};
