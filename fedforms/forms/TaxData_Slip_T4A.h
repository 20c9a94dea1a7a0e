#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T4A slip: pension, retirement, annuity and other income.
class TaxData_Slip_T4A : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4A();
    ~TaxData_Slip_T4A() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    CStringField box_title {this, "box_title", FieldOptions().maxLength(80)};
    CBoolField box_spouseofdeath {this, "box_spouseofdeath"};
    CBoolField box_isIndian {this, "box_isIndian"};
    CStringField box_15 {this, "box_15", FieldOptions().code(15).maxLength(1)};
    CFloatField box_16 {this, "box_16", FieldOptions().code(16)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    CFloatField box_24 {this, "box_24", FieldOptions().code(24)};
    CFloatField box_28 {this, "box_28", FieldOptions().code(28)};
    CBoolField box_not_5345 {this, "box_not_5345"};
    CBoolField box_24_6810 {this, "box_24_6810"};
    CBoolField box_28_included {this, "box_28_included"};
    CFloatField box_ws_28_6811 {this, "box_ws_28_6811"};
    CFloatField box_ws_28_6810 {this, "box_ws_28_6810"};
    CFloatField box_30 {this, "box_30", FieldOptions().code(30)};
    CBoolField box_30_NotIncome {this, "box_30_NotIncome"};
    CFloatField box_32 {this, "box_32", FieldOptions().code(32)};
    // Past-service RPP contributions: what the page shows as box 32 and the slip totals read.
    // A downloaded box 32 is written here, not into box_32, which nothing reads.
    CFloatField box_fn_rpp {this, "box_fn_rpp"};
    CBoolField box_32_CanNotClaimLine207 {this, "box_32_CanNotClaimLine207"};
    CFloatField box_34 {this, "box_34", FieldOptions().code(34)};
    CFloatField box_37 {this, "box_37", FieldOptions().code(37)};
    CFloatField box_40 {this, "box_40", FieldOptions().code(40)};
    CFloatField box_42 {this, "box_42", FieldOptions().code(42)};
    CFloatField box_46 {this, "box_46", FieldOptions().code(46)};
    CFloatField box_48 {this, "box_48", FieldOptions().code(48)};
    CFloatField box_104 {this, "box_104", FieldOptions().code(104)};
    CFloatField box_28_code04_researchexp {this, "box_28_code04_researchexp"};
    CFloatField box_105 {this, "box_105", FieldOptions().code(105)};
    // Box 105: 0 "$500 deductible", 1 fully exempt, 2 regular, -1 none chosen.
    CIntField box_105_edueligible {this, "box_105_edueligible", FieldOptions().defaultValue(-1)};
    CFloatField box_106 {this, "box_106", FieldOptions().code(106)};
    CFloatField box_107 {this, "box_107", FieldOptions().code(107)};
    CFloatField box_109 {this, "box_109", FieldOptions().code(109)};
    CFloatField box_117 {this, "box_117", FieldOptions().code(117)};
    CFloatField box_wageloss_premium_9916 {this, "box_wageloss_premium_9916"};
    CFloatField box_118 {this, "box_118", FieldOptions().code(118)};
    CFloatField box_119 {this, "box_119", FieldOptions().code(119)};
    CFloatField box_123 {this, "box_123", FieldOptions().code(123)};
    // Special work site: 0 zone A, 1 zone B, -1 none chosen.
    CIntField box_124_iForZoneAorB {this, "box_124_iForZoneAorB", FieldOptions().defaultValue(-1)};
    CFloatField box_124 {this, "box_124", FieldOptions().code(124)};
    CFloatField box_125 {this, "box_125", FieldOptions().code(125)};
    CFloatField box_127 {this, "box_127", FieldOptions().code(127)};
    CFloatField box_128 {this, "box_128", FieldOptions().code(128)};
    CFloatField box_129 {this, "box_129", FieldOptions().code(129)};
    CFloatField box_130 {this, "box_130", FieldOptions().code(130)};
    CFloatField box_131 {this, "box_131", FieldOptions().code(131)};
    CFloatField box_132 {this, "box_132", FieldOptions().code(132)};
    CFloatField box_133 {this, "box_133", FieldOptions().code(133)};
    CFloatField box_134 {this, "box_134", FieldOptions().code(134)};
    CFloatField box_135 {this, "box_135", FieldOptions().code(135)};
    CBoolField box_135_claimed {this, "box_135_claimed"};
    CFloatField box_136 {this, "box_136", FieldOptions().code(136)};
    CFloatField box_150 {this, "box_150", FieldOptions().code(150)};
    CFloatField box_152 {this, "box_152", FieldOptions().code(152)};
    CFloatField box_154 {this, "box_154", FieldOptions().code(154)};
    CFloatField box_156 {this, "box_156", FieldOptions().code(156)};
    CFloatField box_194 {this, "box_194", FieldOptions().code(194)};
    CFloatField box_196 {this, "box_196", FieldOptions().code(196)};
    CFloatField box_197 {this, "box_197", FieldOptions().code(197)};
    CFloatField box_198 {this, "box_198", FieldOptions().code(198)};
    CFloatField box_199 {this, "box_199", FieldOptions().code(199)};
    CFloatField box_200 {this, "box_200", FieldOptions().code(200)};
    CFloatField box_201 {this, "box_201", FieldOptions().code(201)};
    CFloatField box_202 {this, "box_202", FieldOptions().code(202)};
    CFloatField box_203 {this, "box_203", FieldOptions().code(203)};
    CFloatField box_204 {this, "box_204", FieldOptions().code(204)};
    CFloatField box_205 {this, "box_205", FieldOptions().code(205)};
    CFloatField box_210 {this, "box_210", FieldOptions().code(210)};
    CFloatField box_211 {this, "box_211", FieldOptions().code(211)};
    // Quebec income tax withheld (the RL slip's), counted on line 43700 as every slip's is.
    CFloatField box_qc_tax {
        this, "box_qc_tax", FieldOptions().noEntry().storedSince(FileVersion::V66088)};
};
