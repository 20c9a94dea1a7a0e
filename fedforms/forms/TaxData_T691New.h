#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// T691: alternative minimum tax.
class TaxData_T691New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T691New();
    ~TaxData_T691New() override;

    // The eight pages in form order; building them cannot fail.
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Parts 1, 9 and 2, the carryover applied (lines 119 to 125, 67 and 68) and lines 99 to 105.
    int CalculateToLine65andMinitaxCarryOverAndLine102();
    // Parts 3, 4 and 5.
    int CalculateToLine95();
    // Lines 106 to 110, Part 7, the rest of Part 8 and the barcode copies.
    int CalculateToEnd();
    // Line 111 minus line 112, not below 0: the provincial minimum tax base.
    double getProvAMTAmount() const;

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_6782 {this, "fld_6782", FieldOptions().code(67820).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6)};
    CFloatField fld_6783 {this, "fld_6783", FieldOptions().code(67830)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8)};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9)};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10)};
    CFloatField fld_6784 {this, "fld_6784", FieldOptions().code(67840)};
    CFloatField fld_page1_result {this, "fld_page1_result", FieldOptions().noEntry().calculated()};
    CFloatField fld_page1_result_1 {
        this, "fld_page1_result_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12)};
    CFloatField fld_IncGas {this, "fld_IncGas"};
    CFloatField fld_IncFrgnRes {this, "fld_IncFrgnRes"};
    CFloatField fld_IncCls43 {this, "fld_IncCls43"};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_6786 {this, "fld_6786", FieldOptions().code(67860).noEntry().calculated()};
    CFloatField fld_after_6786 {this, "fld_after_6786", FieldOptions().noEntry().calculated()};
    CBoolField fld_17_overwrite {this, "fld_17_overwrite"};
    CFloatField fld_19700 {this, "fld_19700", FieldOptions().code(19700)};
    CFloatField fld_18 {this, "fld_18", FieldOptions().code(18)};
    CFloatField fld_6788 {this, "fld_6788", FieldOptions().code(67880).extra(1)};
    CFloatField fld_6789 {this, "fld_6789", FieldOptions().code(67890).extra(1)};
    CFloatField fld_6787 {this, "fld_6787", FieldOptions().code(67870).extra(1)};
    CFloatField fld_23 {this, "fld_23", FieldOptions().code(23).noEntry().calculated()};
    CFloatField fld_24 {this, "fld_24", FieldOptions().code(24).noEntry().calculated()};
    CFloatField fld_a {this, "fld_a", FieldOptions().noEntry().calculated()};
    CFloatField fld_12700 {this, "fld_12700", FieldOptions().code(12700)};
    CFloatField fld_25 {this, "fld_25", FieldOptions().code(25).noEntry().calculated()};
    CFloatField fld_page2_result {this, "fld_page2_result", FieldOptions().noEntry().calculated()};
    CFloatField fld_page2_result_1 {this, "fld_page2_result_1"};
    CFloatField fld_5569 {this, "fld_5569", FieldOptions().code(67910).extra(1)};
    CFloatField fld_5570 {this, "fld_5570", FieldOptions().code(67914).extra(1)};
    CFloatField fld_31 {this, "fld_31", FieldOptions().code(31).noEntry().calculated()};
    CFloatField fld_32 {this, "fld_32", FieldOptions().code(32).noEntry().calculated()};
    CFloatField fld_33 {this, "fld_33", FieldOptions().code(33).noEntry().calculated()};
    CFloatField fld_34 {this, "fld_34", FieldOptions().code(34).noEntry().calculated()};
    CFloatField fld_35 {this, "fld_35", FieldOptions().code(35).noEntry().calculated()};
    CFloatField fld_36 {this, "fld_36", FieldOptions().code(36).noEntry().calculated()};
    CFloatField fld_37 {this, "fld_37", FieldOptions().code(37)};
    CFloatField fld_38 {this, "fld_38", FieldOptions().code(38)};
    CFloatField fld_39 {this, "fld_39", FieldOptions().code(39)};
    CFloatField fld_5571 {
        this, "fld_5571", FieldOptions().code(67918).noEntry().calculated().extra(1)};
    CFloatField fld_41 {this, "fld_41", FieldOptions().code(41).noEntry().calculated()};
    CFloatField fld_Part1_c {this, "fld_Part1_c"};
    CFloatField fld_67920 {this, "fld_67920", FieldOptions().code(67920).extra(1)};
    CFloatField fld_Part1_e {this, "fld_Part1_e"};
    CFloatField fld_Part1_f {this, "fld_Part1_f"};
    CFloatField fld_42 {this, "fld_42", FieldOptions().code(42).noEntry().calculated()};
    CFloatField fld_page3_result {this, "fld_page3_result", FieldOptions().noEntry().calculated()};
    CFloatField fld_page3_result_1 {
        this, "fld_page3_result_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_from_F120 {this, "fld_from_F120"};
    CFloatField fld_from_F180 {this, "fld_from_F180"};
    CFloatField fld_44_e {this, "fld_44_e", FieldOptions().noEntry().calculated()};
    CFloatField fld_F120MinusF180 {
        this, "fld_F120MinusF180", FieldOptions().noEntry().calculated()};
    CFloatField fld_44_f {this, "fld_44_f", FieldOptions().noEntry().calculated()};
    CFloatField fld_44 {this, "fld_44", FieldOptions().code(44).noEntry().calculated()};
    CFloatField fld_45_a {this, "fld_45_a"};
    CFloatField fld_45 {this, "fld_45", FieldOptions().code(45).noEntry().calculated()};
    CFloatField fld_46 {this, "fld_46", FieldOptions().code(46).noEntry().calculated()};
    CFloatField fld_47 {this, "fld_47", FieldOptions().code(47).noEntry().calculated()};
    CFloatField fld_AdjTaxInc {this, "fld_AdjTaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetAdjTaxInc {this, "fld_NetAdjTaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_53 {this, "fld_53", FieldOptions().code(53).noEntry().calculated()};
    CFloatField fld_35000_1 {this, "fld_35000_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_55 {this, "fld_55", FieldOptions().code(55)};
    CFloatField fld_57 {this, "fld_57", FieldOptions().code(57).noEntry().calculated()};
    CFloatField fld_58 {this, "fld_58", FieldOptions().code(58).noEntry().calculated()};
    CFloatField fld_MinAmt {this, "fld_MinAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_60 {this, "fld_60", FieldOptions().code(60)};
    CFloatField fld_35000_2 {this, "fld_35000_2"};
    CFloatField fld_40425 {this, "fld_40425", FieldOptions().code(40425)};
    CFloatField fld_64 {this, "fld_64", FieldOptions().code(64).noEntry().calculated()};
    CFloatField fld_TaxB4MTCarryOver {
        this, "fld_TaxB4MTCarryOver", FieldOptions().noEntry().calculated()};
    CFloatField fld_MTCarryOver {this, "fld_MTCarryOver"};
    CFloatField fld_BasicFedTax {this, "fld_BasicFedTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicFedTax_1 {
        this, "fld_BasicFedTax_1", FieldOptions().noEntry().calculated()};
    CBoolField fld_overwrite_67 {this, "fld_overwrite_67"};
    // The surtax rate of line 67 the person enters.
    CPercentField fld_66ratefor67 {
        this, "fld_66ratefor67", TypedHold::percentage(), FieldOptions().noEntry()};
    CFloatField fld_68 {this, "fld_68", FieldOptions().code(68).noEntry().calculated()};
    CFloatField fld_RecaptureInvTaxCredit {
        this, "fld_RecaptureInvTaxCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_69 {this, "fld_69", FieldOptions().code(69).noEntry().calculated()};
    CFloatField fld_FedFrgnTC {this, "fld_FedFrgnTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_fed_loggingcredit {
        this, "fld_fed_loggingcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_72 {this, "fld_72", FieldOptions().code(72).noEntry().calculated()};
    CFloatField fld_73 {this, "fld_73", FieldOptions().code(73).noEntry().calculated()};
    CFloatField fld_FedPolTC {this, "fld_FedPolTC"};
    CFloatField fld_ITCFromT2038 {this, "fld_ITCFromT2038"};
    CFloatField fld_41400 {this, "fld_41400", FieldOptions().code(41400)};
    CFloatField fld_77 {this, "fld_77", FieldOptions().code(77).noEntry().calculated()};
    CFloatField fld_RegFedTaxPayable {
        this, "fld_RegFedTaxPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_79 {this, "fld_79", FieldOptions().code(79)};
    CFloatField fld_80 {this, "fld_80", FieldOptions().code(80)};
    CFloatField fld_81 {this, "fld_81", FieldOptions().code(81).noEntry().calculated()};
    CFloatField fld_83 {this, "fld_83", FieldOptions().code(83).noEntry().calculated()};
    CFloatField fld_84_a {this, "fld_84_a"};
    CFloatField fld_84 {this, "fld_84", FieldOptions().code(84).noEntry().calculated()};
    CFloatField fld_85 {this, "fld_85", FieldOptions().code(85)};
    CFloatField fld_86 {this, "fld_86", FieldOptions().code(86).noEntry().calculated()};
    CFloatField fld_87 {this, "fld_87", FieldOptions().code(87).noEntry().calculated()};
    CFloatField fld_SpclFrgnTC {this, "fld_SpclFrgnTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_MinAmt_1 {this, "fld_MinAmt_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_SpclFrgnTC_1 {this, "fld_SpclFrgnTC_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetMinTaxPayable {
        this, "fld_NetMinTaxPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_RegFedTaxPayable_1 {
        this, "fld_RegFedTaxPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_93 {this, "fld_93", FieldOptions().code(93).noEntry().calculated()};
    CFloatField fld_94 {this, "fld_94", FieldOptions().code(94).noEntry().calculated()};
    CFloatField fld_95 {this, "fld_95", FieldOptions().code(95).noEntry().calculated()};
    CFloatField fld_96 {this, "fld_96", FieldOptions().code(96).noEntry().calculated()};
    CFloatField fld_Line20T1206 {this, "fld_Line20T1206"};
    CFloatField fld_98 {this, "fld_98", FieldOptions().code(98).noEntry().calculated()};
    CFloatField fld_99 {this, "fld_99", FieldOptions().code(99)};
    CFloatField fld_100 {this, "fld_100", FieldOptions().code(100).noEntry().calculated()};
    CFloatField fld_Line20T1206_1 {this, "fld_Line20T1206_1"};
    CFloatField fld_102 {this, "fld_102", FieldOptions().code(102).noEntry().calculated()};
    CFloatField fld_103 {this, "fld_103", FieldOptions().code(103).noEntry().calculated()};
    CBoolField fld_overwrite_104 {this, "fld_overwrite_104"};
    // The surtax rate of line 107 the person enters.
    CPercentField fld_102ratefor104 {
        this, "fld_102ratefor104", TypedHold::percentage(), FieldOptions().noEntry()};
    CFloatField fld_104 {this, "fld_104", FieldOptions().code(104)};
    CFloatField fld_105 {this, "fld_105", FieldOptions().code(105).noEntry().calculated()};
    CFloatField fld_Line22T1206 {this, "fld_Line22T1206"};
    CFloatField fld_67930 {
        this, "fld_67930", FieldOptions().code(67930).noEntry().calculated().extra(1)};
    CFloatField fld_MinAmt_2 {this, "fld_MinAmt_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicFedTax_2 {
        this, "fld_BasicFedTax_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_112 {this, "fld_112", FieldOptions().code(112).noEntry().calculated()};
    CFloatField fld_113 {this, "fld_113", FieldOptions().code(113).noEntry().calculated()};
    CFloatField fld_114 {this, "fld_114", FieldOptions().code(114).noEntry().calculated()};
    CFloatField fld_taxForSpecialFTC {this, "fld_taxForSpecialFTC"};
    CFloatField fld_115 {this, "fld_115", FieldOptions().code(115)};
    CFloatField fld_taxAllForeign {this, "fld_taxAllForeign"};
    CFloatField fld_116 {this, "fld_116", FieldOptions().code(116).noEntry().calculated()};
    CFloatField fld_CarryOverAdd {this, "fld_CarryOverAdd", FieldOptions().noEntry().calculated()};
    CFloatField fld_CarryOverLastY {this, "fld_CarryOverLastY"};
    CFloatField fld_119 {this, "fld_119", FieldOptions().code(119).noEntry().calculated()};
    CFloatField fld_FedTaxT1206_1 {
        this, "fld_FedTaxT1206_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_121 {this, "fld_121", FieldOptions().code(121).noEntry().calculated()};
    CFloatField fld_122 {this, "fld_122", FieldOptions().code(122)};
    CFloatField fld_MaxCarryOver {this, "fld_MaxCarryOver", FieldOptions().noEntry().calculated()};
    CFloatField fld_CarryOverApplied {this, "fld_CarryOverApplied"};
    CFloatField fld_125 {this, "fld_125", FieldOptions().code(125).noEntry().calculated()};
    CFloatField fld_126 {this, "fld_126", FieldOptions().code(126)};
    CFloatField fld_127 {this, "fld_127", FieldOptions().code(127).noEntry().calculated()};
    CFloatField fld_128 {this, "fld_128", FieldOptions().code(128)};
    CFloatField fld_CarryOverNextY {
        this, "fld_CarryOverNextY", FieldOptions().noEntry().calculated()};
    CFloatField fld_130 {this, "fld_130", FieldOptions().code(130).noEntry().calculated()};
    CFloatField fld_131 {this, "fld_131", FieldOptions().code(131)};
    CFloatField fld_132 {this, "fld_132", FieldOptions().code(132).noEntry().calculated()};
    CFloatField fld_133_a {this, "fld_133_a"};
    CFloatField fld_133 {this, "fld_133", FieldOptions().code(133).noEntry().calculated()};
    CFloatField fld_134_a {this, "fld_134_a"};
    CFloatField fld_134 {this, "fld_134", FieldOptions().code(134).noEntry().calculated()};
    CFloatField fld_135_a {this, "fld_135_a"};
    CFloatField fld_135 {this, "fld_135", FieldOptions().code(135).noEntry().calculated()};
    CFloatField fld_136_a {this, "fld_136_a"};
    CFloatField fld_136 {this, "fld_136", FieldOptions().code(136)};
    CFloatField fld_137_a {this, "fld_137_a"};
    CFloatField fld_137 {this, "fld_137", FieldOptions().code(137).noEntry().calculated()};
    CFloatField fld_138 {this, "fld_138", FieldOptions().code(138).noEntry().calculated()};
    CFloatField fld_139 {this, "fld_139", FieldOptions().code(139).noEntry().calculated()};
    CFloatField fld_140_a {this, "fld_140_a"};
    CFloatField fld_140 {this, "fld_140", FieldOptions().code(140).noEntry().calculated()};
    CFloatField fld_141_a {this, "fld_141_a"};
    CFloatField fld_141 {this, "fld_141", FieldOptions().code(141).noEntry().calculated()};
    CFloatField fld_142_a {this, "fld_142_a"};
    CFloatField fld_142 {this, "fld_142", FieldOptions().code(142).noEntry().calculated()};
    CFloatField fld_143_a {this, "fld_143_a"};
    CFloatField fld_143 {this, "fld_143", FieldOptions().code(143).noEntry().calculated()};
    CFloatField fld_144_a {this, "fld_144_a"};
    CFloatField fld_144 {this, "fld_144", FieldOptions().code(144).noEntry().calculated()};
    CFloatField fld_145_a {this, "fld_145_a"};
    CFloatField fld_145 {this, "fld_145", FieldOptions().code(145).noEntry().calculated()};
    CFloatField fld_146 {this, "fld_146", FieldOptions().code(146).noEntry().calculated()};
    CFloatField fld_147 {this, "fld_147", FieldOptions().code(147).noEntry().calculated()};
    CFloatField fld_148 {this, "fld_148", FieldOptions().code(148).noEntry().calculated()};
    CFloatField fld_149 {this, "fld_149", FieldOptions().code(149).noEntry().calculated()};
    CFloatField fld_151 {this, "fld_151", FieldOptions().code(151).noEntry().calculated()};
    CFloatField fld_152 {this, "fld_152", FieldOptions().code(152).noEntry().calculated()};
    CFloatField fld_153 {this, "fld_153", FieldOptions().code(153).noEntry().calculated()};
    CFloatField fld_154 {this, "fld_154", FieldOptions().code(154).noEntry().calculated()};
    CFloatField fld_155 {this, "fld_155", FieldOptions().code(155)};
    CFloatField fld_156 {this, "fld_156", FieldOptions().code(156).noEntry().calculated()};
    CFloatField fld_t1con_6782 {
        this, "fld_t1con_6782", FieldOptions().code(67820).noEntry().calculated().extra(1)};
    CFloatField fld_t1con_6783 {
        this, "fld_t1con_6783", FieldOptions().code(67830).noEntry().calculated().extra(1)};
    CFloatField fld_t1con_6784 {
        this, "fld_t1con_6784", FieldOptions().code(67840).noEntry().calculated().extra(1)};
    CFloatField fld_t1con_6786 {
        this, "fld_t1con_6786", FieldOptions().code(67860).noEntry().calculated().extra(1)};
    CStringField fld_t1con_6790 {this,
        "fld_t1con_6790",
        FieldOptions().code(67900).storedSince(FileVersion::V65990).maxLength(10)};

    // Amounts of the return set before the first stage; not stored.
    double t1Line12200 = 0.0;
    double t1Line22100 = 0.0;
    double t1Line23200 = 0.0;
    double sch3Line19700 = 0.0;
    // Set before the second stage, not stored: the share in percent of the income earned in no
    // province, on which the 48 % surtax of lines 70 and 107 falls unless the user enters a
    // percentage.
    double surtaxIncomeShare = 0.0;
};
