#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CTaxData_Form.h"
#include "StruMultipleProvInd.h"

#include <initializer_list>
#include <list>
#include <optional>

// T2203: provincial and territorial taxes for multiple jurisdictions.
class TaxData_T2203 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2203();
    ~TaxData_T2203() override;
    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    // Business income attributed to each jurisdiction during one calculation. Codes 1 to 13 pick
    // their own column; 0, 14 and above pick the Other column.
    int resetBusiIncFromAllProvs();
    int addBusiInc(ENUMTYPE_PROVINCE province, double amount);
    // Whether business income (possibly zero) was attributed to the province; never for Other.
    bool isProvActiveByBusiInc(ENUMTYPE_PROVINCE province) const;
    // Jurisdictions with attributed business income, Other included.
    int getCountOfActiveProvs() const;
    // Clears the Part 5 taxes and their total before the provinces fill them in.
    void initAmounts();
    // Part 1: shares line 2 among the jurisdictions by their business income and gives line 3 to
    // the person's own jurisdiction (Other for a non-resident), then the percentages of line 1.
    int Calculate01();
    // Part 2: 48 % surtax on the Other share and the 16.5 % refundable Quebec abatement.
    int CalculatePage2();
    // Columns 2 and 3 of a province or territory (codes 1 to 13) as they stand: what the last
    // allocation gave it, or what the user typed; 0 for any other code.
    double incomeAllocatedTo(ENUMTYPE_PROVINCE province) const;
    // What an amount of column 2 or 3 may be before the calculation lowers it: its line (2 or 3)
    // less what the columns above take of it; nothing for any other field.
    std::optional<double> allocationRoom(const CFloatField &column) const;

    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // Allocated income of every jurisdiction that took part in the last calculation.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part 3 of each jurisdiction with a library, called by that library after it filled its
    // column: rate1 on the column's credit base, rate2 on its second donation amount.
    int calculatePart3_NL(double rate1, double rate2);
    int calculatePart3_PE(double rate1, double rate2);
    int calculatePart3_NS(double rate1, double rate2);
    int calculatePart3_NB(double rate1, double rate2);
    int calculatePart3_ON(double rate1, double rate2);
    int calculatePart3_MB(double rate1, double rate2);
    int calculatePart3_SK(double rate1, double rate2);
    int calculatePart3_AB(double rate1, double rate2);
    // The BC donation credit comes in dollars in fld_Amt1Sch9_bc; rate2 is not used.
    int calculatePart3_BC(double rate1, double rate2);
    int calculatePart3_YT(double rate1, double rate2);
    int calculatePart3_NT(double rate1, double rate2);
    int calculatePart3_NU(double rate1, double rate2);

    // Part 1: allocation of income to the jurisdictions.
    CFloatField fld_line236 {this, "fld_line236", FieldOptions().calculated()};
    CFloatField fld_BusiInc {this, "fld_BusiInc", FieldOptions().calculated()};
    CFloatField fld_ExcessInc {this, "fld_ExcessInc", FieldOptions().calculated()};
    CBoolField fld_bAllocOverwrite {this, "fld_bAllocOverwrite"};
    CFloatField fld_AlocBusiInc_NL {this, "fld_AlocBusiInc_NL"};
    CFloatField fld_ExcessInc_NL {this, "fld_ExcessInc_NL"};
    CFloatField fld_5210_NL {this, "fld_5210_NL", FieldOptions().code(52100).calculated()};
    CPercentField fld_AlocIncPercent_NL {
        this, "fld_AlocIncPercent_NL", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_PE {this, "fld_AlocBusiInc_PE"};
    CFloatField fld_ExcessInc_PE {this, "fld_ExcessInc_PE"};
    CFloatField fld_5211_PE {this, "fld_5211_PE", FieldOptions().code(52110).calculated()};
    CPercentField fld_AlocIncPercent_PE {
        this, "fld_AlocIncPercent_PE", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_NS {this, "fld_AlocBusiInc_NS"};
    CFloatField fld_ExcessInc_NS {this, "fld_ExcessInc_NS"};
    CFloatField fld_5212_NS {this, "fld_5212_NS", FieldOptions().code(52120).calculated()};
    CPercentField fld_AlocIncPercent_NS {
        this, "fld_AlocIncPercent_NS", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_NB {this, "fld_AlocBusiInc_NB"};
    CFloatField fld_ExcessInc_NB {this, "fld_ExcessInc_NB"};
    CFloatField fld_5213_NB {this, "fld_5213_NB", FieldOptions().code(52130).calculated()};
    CPercentField fld_AlocIncPercent_NB {
        this, "fld_AlocIncPercent_NB", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_QC {this, "fld_AlocBusiInc_QC"};
    CFloatField fld_ExcessInc_QC {this, "fld_ExcessInc_QC"};
    CFloatField fld_5214_QC {this, "fld_5214_QC", FieldOptions().code(52140).calculated()};
    CPercentField fld_AlocIncPercent_QC {
        this, "fld_AlocIncPercent_QC", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_ON {this, "fld_AlocBusiInc_ON"};
    CFloatField fld_ExcessInc_ON {this, "fld_ExcessInc_ON"};
    CFloatField fld_5215_ON {this, "fld_5215_ON", FieldOptions().code(52150).calculated()};
    CPercentField fld_AlocIncPercent_ON {
        this, "fld_AlocIncPercent_ON", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_MB {this, "fld_AlocBusiInc_MB"};
    CFloatField fld_ExcessInc_MB {this, "fld_ExcessInc_MB"};
    CFloatField fld_5216_MB {this, "fld_5216_MB", FieldOptions().code(52160).calculated()};
    CPercentField fld_AlocIncPercent_MB {
        this, "fld_AlocIncPercent_MB", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_SK {this, "fld_AlocBusiInc_SK"};
    CFloatField fld_ExcessInc_SK {this, "fld_ExcessInc_SK"};
    CFloatField fld_5217_SK {this, "fld_5217_SK", FieldOptions().code(52170).calculated()};
    CPercentField fld_AlocIncPercent_SK {
        this, "fld_AlocIncPercent_SK", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_AB {this, "fld_AlocBusiInc_AB"};
    CFloatField fld_ExcessInc_AB {this, "fld_ExcessInc_AB"};
    CFloatField fld_5218_AB {this, "fld_5218_AB", FieldOptions().code(52180).calculated()};
    CPercentField fld_AlocIncPercent_AB {
        this, "fld_AlocIncPercent_AB", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_BC {this, "fld_AlocBusiInc_BC"};
    CFloatField fld_ExcessInc_BC {this, "fld_ExcessInc_BC"};
    CFloatField fld_5219_BC {this, "fld_5219_BC", FieldOptions().code(52190).calculated()};
    CPercentField fld_AlocIncPercent_BC {
        this, "fld_AlocIncPercent_BC", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_YT {this, "fld_AlocBusiInc_YT"};
    CFloatField fld_ExcessInc_YT {this, "fld_ExcessInc_YT"};
    CFloatField fld_5221_YT {this, "fld_5221_YT", FieldOptions().code(52210).calculated()};
    CPercentField fld_AlocIncPercent_YT {
        this, "fld_AlocIncPercent_YT", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_NT {this, "fld_AlocBusiInc_NT"};
    CFloatField fld_ExcessInc_NT {this, "fld_ExcessInc_NT"};
    CFloatField fld_5220_NT {this, "fld_5220_NT", FieldOptions().code(52200).calculated()};
    CPercentField fld_AlocIncPercent_NT {
        this, "fld_AlocIncPercent_NT", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_NU {this, "fld_AlocBusiInc_NU"};
    CFloatField fld_ExcessInc_NU {this, "fld_ExcessInc_NU"};
    CFloatField fld_5223_NU {this, "fld_5223_NU", FieldOptions().code(52230).calculated()};
    CPercentField fld_AlocIncPercent_NU {
        this, "fld_AlocIncPercent_NU", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_OT {this, "fld_AlocBusiInc_OT"};
    CFloatField fld_ExcessInc_OT {this, "fld_ExcessInc_OT"};
    CFloatField fld_5222_OT {this, "fld_5222_OT", FieldOptions().code(52220).calculated()};
    CPercentField fld_AlocIncPercent_OT {
        this, "fld_AlocIncPercent_OT", FieldOptions().calculated()};
    CFloatField fld_AlocBusiInc_Total {this, "fld_AlocBusiInc_Total", FieldOptions().calculated()};
    CFloatField fld_ExcessInc_Total {this, "fld_ExcessInc_Total", FieldOptions().calculated()};
    CFloatField fld_Inc_Total {this, "fld_Inc_Total", FieldOptions().calculated()};

    // Part 2: surtax on income earned outside Canada and the refundable Quebec abatement.
    CFloatField fld_BasicFedTax {this, "fld_BasicFedTax"};
    CFloatField fld_SplitIncTax {this, "fld_SplitIncTax"};
    CFloatField fld_part2_6 {this, "fld_part2_6", FieldOptions().calculated()};
    // Line 7: the share allocated to "Other", a fraction like line 12's Quebec share.
    CPercentField fld_part2_7 {this, "fld_part2_7", FieldOptions().calculated()};
    CFloatField fld_part2_8 {this, "fld_part2_8", FieldOptions().calculated()};
    CFloatField fld_SurTaxOutCAN {this, "fld_SurTaxOutCAN", FieldOptions().calculated()};
    CFloatField fld_part2_11 {this, "fld_part2_11"};
    CPercentField fld_pcnt_QC {this, "fld_pcnt_QC", FieldOptions().calculated()};
    CFloatField fld_part2_13 {this, "fld_part2_13", FieldOptions().calculated()};
    CFloatField fld_RefQCAbate {this, "fld_RefQCAbate", FieldOptions().calculated()};

    // Saved and loaded only.
    CBoolField fld_t2203_bNL {this, "fld_t2203_bNL"};
    CBoolField fld_t2203_bPE {this, "fld_t2203_bPE"};
    CBoolField fld_t2203_bNS {this, "fld_t2203_bNS"};
    CBoolField fld_t2203_bNB {this, "fld_t2203_bNB"};
    CBoolField fld_t2203_bQC {this, "fld_t2203_bQC"};
    CBoolField fld_t2203_bON {this, "fld_t2203_bON"};
    CBoolField fld_t2203_bMB {this, "fld_t2203_bMB"};
    CBoolField fld_t2203_bSK {this, "fld_t2203_bSK"};
    CBoolField fld_t2203_bAB {this, "fld_t2203_bAB"};
    CBoolField fld_t2203_bBC {this, "fld_t2203_bBC"};
    CBoolField fld_t2203_bNT {this, "fld_t2203_bNT"};
    CBoolField fld_t2203_bYT {this, "fld_t2203_bYT"};
    CBoolField fld_t2203_bNU {this, "fld_t2203_bNU"};
    CBoolField fld_t2203_bOT {this, "fld_t2203_bOT"};
    CFloatField fld_5920 {this, "fld_5920", FieldOptions().code(5920)};

    // Part 3, Newfoundland and Labrador, Prince Edward Island and Nova Scotia: filled by their
    // libraries.
    CFloatField fld_5804_nl {this, "fld_5804_nl"};
    CFloatField fld_5804_pe {this, "fld_5804_pe"};
    CFloatField fld_5804_ns {this, "fld_5804_ns"};
    CFloatField fld_5808_nl {this, "fld_5808_nl"};
    CFloatField fld_5808_pe {this, "fld_5808_pe"};
    CFloatField fld_5808_ns {this, "fld_5808_ns"};
    CFloatField fld_5812_nl {this, "fld_5812_nl"};
    CFloatField fld_5812_pe {this, "fld_5812_pe"};
    CFloatField fld_5812_ns {this, "fld_5812_ns"};
    CFloatField fld_5612_s1 {this, "fld_5612_s1"};
    CFloatField fld_5816_nl {this, "fld_5816_nl"};
    CFloatField fld_5816_pe {this, "fld_5816_pe"};
    CFloatField fld_5816_ns {this, "fld_5816_ns"};
    CFloatField fld_5820_nl {this, "fld_5820_nl", FieldOptions().code(56150)};
    CFloatField fld_5820_pe {this, "fld_5820_pe", FieldOptions().code(56160)};
    CFloatField fld_5820_ns {this, "fld_5820_ns", FieldOptions().code(56170)};
    CFloatField fld_6372_s1 {this, "fld_6372_s1"};
    CFloatField fld_5823_pe {this, "fld_5823_pe"};
    CFloatField fld_5823_ns {this, "fld_5823_ns"};
    CFloatField fld_5824_nl {this, "fld_5824_nl"};
    CFloatField fld_5824_pe {this, "fld_5824_pe"};
    CFloatField fld_5824_ns {this, "fld_5824_ns"};
    CFloatField fld_5828_nl {this, "fld_5828_nl"};
    CFloatField fld_5828_pe {this, "fld_5828_pe"};
    CFloatField fld_5828_ns {this, "fld_5828_ns"};
    CFloatField fld_5832_nl {this, "fld_5832_nl"};
    CFloatField fld_5832_pe {this, "fld_5832_pe"};
    CFloatField fld_5832_ns {this, "fld_5832_ns"};
    CFloatField fld_5829_nl {this, "fld_5829_nl"};
    CFloatField fld_5829_pe {this, "fld_5829_pe"};
    CFloatField fld_5829_ns {this, "fld_5829_ns"};
    CFloatField fld_5830_nl {this, "fld_5830_nl", FieldOptions().code(58315)};
    CFloatField fld_58316_nl {this, "fld_58316_nl", FieldOptions().code(58316)};
    CFloatField fld_5831_nl {this, "fld_5831_nl", FieldOptions().code(58320)};
    CFloatField fld_5833_nl {this, "fld_5833_nl", FieldOptions().code(58330)};
    CFloatField fld_5836_nl {this, "fld_5836_nl"};
    CFloatField fld_5836_pe {this, "fld_5836_pe"};
    CFloatField fld_5836_ns {this, "fld_5836_ns"};
    CFloatField fld_5840_nl {this, "fld_5840_nl", FieldOptions().code(56220)};
    CFloatField fld_5840_pe {this, "fld_5840_pe", FieldOptions().code(56230)};
    CFloatField fld_5840_ns {this, "fld_5840_ns", FieldOptions().code(56240)};
    CFloatField fld_5844_nl {this, "fld_5844_nl", FieldOptions().code(56290)};
    CFloatField fld_5844_pe {this, "fld_5844_pe", FieldOptions().code(56300)};
    CFloatField fld_5844_ns {this, "fld_5844_ns", FieldOptions().code(56310)};
    CFloatField fld_5848_nl {this, "fld_5848_nl", FieldOptions().code(56360)};
    CFloatField fld_5848_pe {this, "fld_5848_pe", FieldOptions().code(56370)};
    CFloatField fld_5848_ns {this, "fld_5848_ns", FieldOptions().code(56380)};
    CFloatField fld_5850_pe {this, "fld_5850_pe", FieldOptions().code(58500)};
    CFloatField fld_5852_nl {this, "fld_5852_nl"};
    CFloatField fld_5852_pe {this, "fld_5852_pe"};
    CFloatField fld_5852_ns {this, "fld_5852_ns"};
    CFloatField fld_5856_nl {this, "fld_5856_nl"};
    CFloatField fld_5856_pe {this, "fld_5856_pe"};
    CFloatField fld_5856_ns {this, "fld_5856_ns"};
    CFloatField fld_5860_nl {this, "fld_5860_nl", FieldOptions().code(57740)};
    CFloatField fld_5860_pe {this, "fld_5860_pe", FieldOptions().code(57750)};
    CFloatField fld_5860_ns {this, "fld_5860_ns", FieldOptions().code(57760)};
    CFloatField fld_5864_nl {this, "fld_5864_nl", FieldOptions().code(56430)};
    CFloatField fld_5864_pe {this, "fld_5864_pe", FieldOptions().code(56440)};
    CFloatField fld_5864_ns {this, "fld_5864_ns", FieldOptions().code(56450)};
    CFloatField fld_ME_nl {this, "fld_ME_nl"};
    CFloatField fld_ME_pe {this, "fld_ME_pe"};
    CFloatField fld_ME_ns {this, "fld_ME_ns"};
    CFloatField fld_5872_nl {this, "fld_5872_nl", FieldOptions().code(57810)};
    CFloatField fld_5872_pe {this, "fld_5872_pe", FieldOptions().code(57820)};
    CFloatField fld_5872_ns {this, "fld_5872_ns", FieldOptions().code(57830)};
    CFloatField fld_Amt1Sch9_nl {this, "fld_Amt1Sch9_nl"};
    CFloatField fld_Amt1Sch9_pe {this, "fld_Amt1Sch9_pe"};
    CFloatField fld_Amt1Sch9_ns {this, "fld_Amt1Sch9_ns"};
    CFloatField fld_b4Rate_nl {this, "fld_b4Rate_nl"};
    CFloatField fld_b4Rate_pe {this, "fld_b4Rate_pe"};
    CFloatField fld_b4Rate_ns {this, "fld_b4Rate_ns"};
    CFloatField fld_A_nl {this, "fld_A_nl"};
    CFloatField fld_A_pe {this, "fld_A_pe"};
    CFloatField fld_A_ns {this, "fld_A_ns"};
    CFloatField fld_Amt2Sch9_nl {this, "fld_Amt2Sch9_nl"};
    CFloatField fld_Amt2Sch9_pe {this, "fld_Amt2Sch9_pe"};
    CFloatField fld_Amt2Sch9_ns {this, "fld_Amt2Sch9_ns"};
    CFloatField fld_B_nl {this, "fld_B_nl"};
    CFloatField fld_B_pe {this, "fld_B_pe"};
    CFloatField fld_B_ns {this, "fld_B_ns"};
    CFloatField fld_C_nl {this, "fld_C_nl"};
    CFloatField fld_C_pe {this, "fld_C_pe"};
    CFloatField fld_C_ns {this, "fld_C_ns"};
    CFloatField fld_5789_nl {this, "fld_5789_nl", FieldOptions().code(57890)};
    CFloatField fld_5790_pe {this, "fld_5790_pe", FieldOptions().code(57900)};
    CFloatField fld_5791_ns {this, "fld_5791_ns", FieldOptions().code(57910)};

    // Part 3, New Brunswick, Ontario and Manitoba.
    CFloatField fld_5804_nb {this, "fld_5804_nb"};
    CFloatField fld_5804_on {this, "fld_5804_on"};
    CFloatField fld_5804_mb {this, "fld_5804_mb"};
    CFloatField fld_5808_nb {this, "fld_5808_nb"};
    CFloatField fld_5808_on {this, "fld_5808_on"};
    CFloatField fld_5808_mb {this, "fld_5808_mb"};
    CFloatField fld_5812_nb {this, "fld_5812_nb"};
    CFloatField fld_5812_on {this, "fld_5812_on"};
    CFloatField fld_5812_mb {this, "fld_5812_mb"};
    CFloatField fld_5612_s2 {this, "fld_5612_s2"};
    CFloatField fld_5816_nb {this, "fld_5816_nb"};
    CFloatField fld_5816_on {this, "fld_5816_on"};
    CFloatField fld_5816_mb {this, "fld_5816_mb"};
    CFloatField fld_5819_on {this, "fld_5819_on", FieldOptions().code(58185)};
    CFloatField fld_5820_nb {this, "fld_5820_nb", FieldOptions().code(59310)};
    CFloatField fld_5820_mb {this, "fld_5820_mb", FieldOptions().code(56860)};
    CFloatField fld_5824_nb {this, "fld_5824_nb"};
    CFloatField fld_5824_on {this, "fld_5824_on"};
    CFloatField fld_5824_mb {this, "fld_5824_mb"};
    CFloatField fld_5828_nb {this, "fld_5828_nb"};
    CFloatField fld_5828_on {this, "fld_5828_on"};
    CFloatField fld_5828_mb {this, "fld_5828_mb"};
    CFloatField fld_5832_nb {this, "fld_5832_nb"};
    CFloatField fld_5832_on {this, "fld_5832_on"};
    CFloatField fld_5832_mb {this, "fld_5832_mb"};
    CFloatField fld_5829_nb {this, "fld_5829_nb"};
    CFloatField fld_5829_on {this, "fld_5829_on"};
    CFloatField fld_5829_mb {this, "fld_5829_mb"};
    CFloatField fld_5830_mb {this, "fld_5830_mb", FieldOptions().code(58315)};
    CFloatField fld_5845_mb {this, "fld_5845_mb", FieldOptions().code(58316)};
    CFloatField fld_5839_mb {this, "fld_5839_mb", FieldOptions().code(58325)};
    CFloatField fld_5841_mb {this, "fld_5841_mb", FieldOptions().code(58326)};
    CFloatField fld_5833_on {this, "fld_5833_on", FieldOptions().code(58330)};
    CFloatField fld_5833_mb {this, "fld_5833_mb"};
    CFloatField fld_5836_nb {this, "fld_5836_nb"};
    CFloatField fld_5836_on {this, "fld_5836_on"};
    CFloatField fld_5836_mb {this, "fld_5836_mb"};
    CFloatField fld_5840_nb {this, "fld_5840_nb", FieldOptions().code(59320)};
    CFloatField fld_5840_mb {this, "fld_5840_mb", FieldOptions().code(56870)};
    CFloatField fld_5844_nb {this, "fld_5844_nb", FieldOptions().code(59330)};
    CFloatField fld_5844_on {this, "fld_5844_on", FieldOptions().code(56320)};
    CFloatField fld_5844_mb {this, "fld_5844_mb", FieldOptions().code(56880)};
    CFloatField fld_5848_nb {this, "fld_5848_nb", FieldOptions().code(59340)};
    CFloatField fld_5848_on {this, "fld_5848_on", FieldOptions().code(56390)};
    CFloatField fld_5848_mb {this, "fld_5848_mb", FieldOptions().code(56890)};
    CFloatField fld_5852_nb {this, "fld_5852_nb"};
    CFloatField fld_5852_on {this, "fld_5852_on"};
    CFloatField fld_5852_mb {this, "fld_5852_mb"};
    CFloatField fld_5856_nb {this, "fld_5856_nb"};
    CFloatField fld_5856_on {this, "fld_5856_on"};
    CFloatField fld_5856_mb {this, "fld_5856_mb"};
    CFloatField fld_5860_nb {this, "fld_5860_nb", FieldOptions().code(59350)};
    CFloatField fld_5860_on {this, "fld_5860_on"};
    CFloatField fld_5860_mb {this, "fld_5860_mb", FieldOptions().code(56900)};
    CFloatField fld_5864_nb {this, "fld_5864_nb", FieldOptions().code(59360)};
    CFloatField fld_5864_on {this, "fld_5864_on", FieldOptions().code(56460)};
    CFloatField fld_5864_mb {this, "fld_5864_mb", FieldOptions().code(56910)};
    CFloatField fld_6147_mb {this, "fld_6147_mb", FieldOptions().code(61470)};
    CFloatField fld_ME_nb {this, "fld_ME_nb"};
    CFloatField fld_ME_on {this, "fld_ME_on"};
    CFloatField fld_ME_mb {this, "fld_ME_mb"};
    CFloatField fld_5872_nb {this, "fld_5872_nb", FieldOptions().code(59370)};
    CFloatField fld_5872_on {this, "fld_5872_on", FieldOptions().code(57840)};
    CFloatField fld_5872_mb {this, "fld_5872_mb", FieldOptions().code(56920)};
    CFloatField fld_Amt1Sch9_nb {this, "fld_Amt1Sch9_nb"};
    CFloatField fld_Amt1Sch9_on {this, "fld_Amt1Sch9_on"};
    CFloatField fld_Amt1Sch9_mb {this, "fld_Amt1Sch9_mb"};
    CFloatField fld_b4Rate_nb {this, "fld_b4Rate_nb"};
    CFloatField fld_b4Rate_on {this, "fld_b4Rate_on"};
    CFloatField fld_b4Rate_mb {this, "fld_b4Rate_mb"};
    CFloatField fld_A_nb {this, "fld_A_nb"};
    CFloatField fld_A_on {this, "fld_A_on"};
    CFloatField fld_A_mb {this, "fld_A_mb"};
    CFloatField fld_Amt2Sch9_nb {this, "fld_Amt2Sch9_nb"};
    CFloatField fld_Amt2Sch9_on {this, "fld_Amt2Sch9_on"};
    CFloatField fld_Amt2Sch9_mb {this, "fld_Amt2Sch9_mb"};
    CFloatField fld_B_nb {this, "fld_B_nb"};
    CFloatField fld_B_on {this, "fld_B_on"};
    CFloatField fld_B_mb {this, "fld_B_mb"};
    CFloatField fld_C_nb {this, "fld_C_nb"};
    CFloatField fld_C_on {this, "fld_C_on"};
    CFloatField fld_C_mb {this, "fld_C_mb"};
    CFloatField fld_5694_nb {this, "fld_5694_nb", FieldOptions().code(56940)};
    CFloatField fld_5792_on {this, "fld_5792_on", FieldOptions().code(57920)};
    CFloatField fld_5693_mb {this, "fld_5693_mb", FieldOptions().code(56930)};
    CFloatField fld_5788_on {this, "fld_5788_on", FieldOptions().code(57880)};

    // Part 3, Saskatchewan, Alberta and British Columbia.
    CFloatField fld_5804_sk {this, "fld_5804_sk"};
    CFloatField fld_5804_ab {this, "fld_5804_ab"};
    CFloatField fld_5804_bc {this, "fld_5804_bc"};
    CFloatField fld_5808_sk {this, "fld_5808_sk"};
    CFloatField fld_5808_ab {this, "fld_5808_ab"};
    CFloatField fld_5808_bc {this, "fld_5808_bc"};
    CFloatField fld_5812_sk {this, "fld_5812_sk"};
    CFloatField fld_5812_ab {this, "fld_5812_ab"};
    CFloatField fld_5812_bc {this, "fld_5812_bc"};
    CFloatField fld_5612_s3 {this, "fld_5612_s3"};
    CFloatField fld_5816_sk {this, "fld_5816_sk"};
    CFloatField fld_5816_ab {this, "fld_5816_ab"};
    CFloatField fld_5816_bc {this, "fld_5816_bc"};
    CFloatField fld_5820_sk {this, "fld_5820_sk", FieldOptions().code(56190)};
    CFloatField fld_5820_ab {this, "fld_5820_ab", FieldOptions().code(56200)};
    CFloatField fld_5820_bc {this, "fld_5820_bc"};
    CFloatField fld_6370_sk {this, "fld_6370_sk", FieldOptions().code(58209)};
    CFloatField fld_5821_sk {this, "fld_5821_sk", FieldOptions().code(58210)};
    CFloatField fld_5822_sk {this, "fld_5822_sk", FieldOptions().code(58220)};
    CFloatField fld_5824_sk {this, "fld_5824_sk"};
    CFloatField fld_5824_ab {this, "fld_5824_ab"};
    CFloatField fld_5824_bc {this, "fld_5824_bc"};
    CFloatField fld_5828_sk {this, "fld_5828_sk"};
    CFloatField fld_5828_ab {this, "fld_5828_ab"};
    CFloatField fld_5828_bc {this, "fld_5828_bc"};
    CFloatField fld_5832_sk {this, "fld_5832_sk"};
    CFloatField fld_5832_ab {this, "fld_5832_ab"};
    CFloatField fld_5832_bc {this, "fld_5832_bc"};
    CFloatField fld_5829_sk {this, "fld_5829_sk"};
    CFloatField fld_5829_ab {this, "fld_5829_ab"};
    CFloatField fld_5829_bc {this, "fld_5829_bc"};
    CFloatField fld_5830_bc {this, "fld_5830_bc", FieldOptions().code(58315)};
    CFloatField fld_5845_bc {this, "fld_5845_bc", FieldOptions().code(58316)};
    CFloatField fld_5837_sk {this, "fld_5837_sk", FieldOptions().code(58357)};
    CFloatField fld_5833_ab {this, "fld_5833_ab", FieldOptions().code(58330)};
    CFloatField fld_5833_bc {this, "fld_5833_bc", FieldOptions().code(58330)};
    CFloatField fld_5838_bc {this, "fld_5838_bc"};
    CFloatField fld_5842_bc {this, "fld_5842_bc"};
    CFloatField fld_5841_bc {this, "fld_5841_bc"};
    CFloatField fld_5843_bc {this, "fld_5843_bc"};
    CFloatField fld_5836_sk {this, "fld_5836_sk"};
    CFloatField fld_5836_ab {this, "fld_5836_ab"};
    CFloatField fld_5836_bc {this, "fld_5836_bc"};
    CFloatField fld_5840_sk {this, "fld_5840_sk", FieldOptions().code(56260)};
    CFloatField fld_5840_ab {this, "fld_5840_ab", FieldOptions().code(56270)};
    CFloatField fld_5840_bc {this, "fld_5840_bc"};
    CFloatField fld_5844_sk {this, "fld_5844_sk", FieldOptions().code(56330)};
    CFloatField fld_5844_ab {this, "fld_5844_ab", FieldOptions().code(56340)};
    CFloatField fld_5844_bc {this, "fld_5844_bc", FieldOptions().code(56350)};
    CFloatField fld_5848_sk {this, "fld_5848_sk", FieldOptions().code(56400)};
    CFloatField fld_5848_ab {this, "fld_5848_ab", FieldOptions().code(56410)};
    CFloatField fld_5848_bc {this, "fld_5848_bc", FieldOptions().code(56420)};
    CFloatField fld_5852_sk {this, "fld_5852_sk"};
    CFloatField fld_5852_ab {this, "fld_5852_ab"};
    CFloatField fld_5852_bc {this, "fld_5852_bc"};
    CFloatField fld_5856_sk {this, "fld_5856_sk"};
    CFloatField fld_5856_ab {this, "fld_5856_ab"};
    CFloatField fld_5856_bc {this, "fld_5856_bc"};
    CFloatField fld_5860_sk {this, "fld_5860_sk"};
    CFloatField fld_5860_ab {this, "fld_5860_ab", FieldOptions().code(57790)};
    CFloatField fld_5860_bc {this, "fld_5860_bc", FieldOptions().code(57800)};
    CFloatField fld_5864_sk {this, "fld_5864_sk", FieldOptions().code(56470)};
    CFloatField fld_5864_ab {this, "fld_5864_ab", FieldOptions().code(56480)};
    CFloatField fld_5864_bc {this, "fld_5864_bc", FieldOptions().code(56490)};
    CFloatField fld_ME_sk {this, "fld_ME_sk"};
    CFloatField fld_ME_ab {this, "fld_ME_ab"};
    CFloatField fld_ME_bc {this, "fld_ME_bc"};
    CFloatField fld_5872_sk {this, "fld_5872_sk"};
    CFloatField fld_5872_ab {this, "fld_5872_ab"};
    CFloatField fld_5872_bc {this, "fld_5872_bc"};
    CFloatField fld_Amt1Sch9_sk {this, "fld_Amt1Sch9_sk"};
    CFloatField fld_Amt1Sch9_ab {this, "fld_Amt1Sch9_ab"};
    CFloatField fld_Amt1Sch9_bc {this, "fld_Amt1Sch9_bc"};
    CFloatField fld_b4Rate_sk {this, "fld_b4Rate_sk"};
    CFloatField fld_b4Rate_ab {this, "fld_b4Rate_ab"};
    CFloatField fld_b4Rate_bc {this, "fld_b4Rate_bc"};
    CFloatField fld_A_sk {this, "fld_A_sk"};
    CFloatField fld_A_ab {this, "fld_A_ab"};
    CFloatField fld_A_bc {this, "fld_A_bc"};
    CFloatField fld_Amt2Sch9_sk {this, "fld_Amt2Sch9_sk"};
    CFloatField fld_Amt2Sch9_ab {this, "fld_Amt2Sch9_ab"};
    CFloatField fld_Amt2Sch9_bc {this, "fld_Amt2Sch9_bc"};
    CFloatField fld_B_sk {this, "fld_B_sk"};
    CFloatField fld_B_ab {this, "fld_B_ab"};
    CFloatField fld_B_bc {this, "fld_B_bc"};
    CFloatField fld_5898_bc {this, "fld_5898_bc", FieldOptions().code(58980)};
    CFloatField fld_5793_sk {this, "fld_5793_sk", FieldOptions().code(57930)};
    CFloatField fld_5794_ab {this, "fld_5794_ab", FieldOptions().code(57940)};
    CFloatField fld_5795_bc {this, "fld_5795_bc", FieldOptions().code(57950)};

    // Part 3, Yukon, Northwest Territories and Nunavut.
    CFloatField fld_5804_yt {this, "fld_5804_yt"};
    CFloatField fld_5804_nt {this, "fld_5804_nt"};
    CFloatField fld_5804_nu {this, "fld_5804_nu"};
    CFloatField fld_5808_yt {this, "fld_5808_yt"};
    CFloatField fld_5808_nt {this, "fld_5808_nt"};
    CFloatField fld_5808_nu {this, "fld_5808_nu"};
    CFloatField fld_5812_yt {this, "fld_5812_yt"};
    CFloatField fld_5812_nt {this, "fld_5812_nt"};
    CFloatField fld_5812_nu {this, "fld_5812_nu"};
    CFloatField fld_5814_yt {this, "fld_5814_yt"};
    CFloatField fld_5612_s4 {this, "fld_5612_s4"};
    CFloatField fld_5816_yt {this, "fld_5816_yt"};
    CFloatField fld_5816_nt {this, "fld_5816_nt"};
    CFloatField fld_5816_nu {this, "fld_5816_nu"};
    CFloatField fld_5818_yt {this, "fld_5818_yt"};
    CFloatField fld_5825_yt {this, "fld_5825_yt", FieldOptions().code(58189)};
    CFloatField fld_5820_nt {this, "fld_5820_nt", FieldOptions().code(56760)};
    CFloatField fld_5820_nu {this, "fld_5820_nu", FieldOptions().code(56770)};
    CFloatField fld_6371_nu {this, "fld_6371_nu", FieldOptions().code(63710)};
    CFloatField fld_5823_nu {this, "fld_5823_nu", FieldOptions().code(58230)};
    CFloatField fld_5824_yt {this, "fld_5824_yt"};
    CFloatField fld_5824_nt {this, "fld_5824_nt"};
    CFloatField fld_5824_nu {this, "fld_5824_nu"};
    CFloatField fld_5828_yt {this, "fld_5828_yt"};
    CFloatField fld_5828_nt {this, "fld_5828_nt"};
    CFloatField fld_5828_nu {this, "fld_5828_nu"};
    CFloatField fld_5832_yt {this, "fld_5832_yt"};
    CFloatField fld_5832_nt {this, "fld_5832_nt"};
    CFloatField fld_5832_nu {this, "fld_5832_nu"};
    CFloatField fld_5829_yt {this, "fld_5829_yt"};
    CFloatField fld_5829_nt {this, "fld_5829_nt"};
    CFloatField fld_5829_nu {this, "fld_5829_nu"};
    CFloatField fld_5834_yt {this, "fld_5834_yt", FieldOptions().code(58310)};
    CFloatField fld_5841_yt {this, "fld_5841_yt", FieldOptions().code(58326)};
    CFloatField fld_5833_yt {this, "fld_5833_yt", FieldOptions().code(58330)};
    CFloatField fld_5836_yt {this, "fld_5836_yt"};
    CFloatField fld_5836_nt {this, "fld_5836_nt"};
    CFloatField fld_5836_nu {this, "fld_5836_nu"};
    CFloatField fld_5840_nt {this, "fld_5840_nt", FieldOptions().code(56780)};
    CFloatField fld_5840_nu {this, "fld_5840_nu", FieldOptions().code(56790)};
    CFloatField fld_5844_yt {this, "fld_5844_yt", FieldOptions().code(59430)};
    CFloatField fld_5844_nt {this, "fld_5844_nt", FieldOptions().code(56800)};
    CFloatField fld_5844_nu {this, "fld_5844_nu", FieldOptions().code(56810)};
    CFloatField fld_5848_yt {this, "fld_5848_yt", FieldOptions().code(59440)};
    CFloatField fld_5848_nt {this, "fld_5848_nt", FieldOptions().code(56820)};
    CFloatField fld_5848_nu {this, "fld_5848_nu", FieldOptions().code(56830)};
    CFloatField fld_5852_yt {this, "fld_5852_yt"};
    CFloatField fld_5852_nt {this, "fld_5852_nt"};
    CFloatField fld_5852_nu {this, "fld_5852_nu"};
    CFloatField fld_5856_yt {this, "fld_5856_yt"};
    CFloatField fld_5856_nt {this, "fld_5856_nt"};
    CFloatField fld_5856_nu {this, "fld_5856_nu"};
    CFloatField fld_5860_yt {this, "fld_5860_yt", FieldOptions().code(59450)};
    CFloatField fld_5860_nt {this, "fld_5860_nt", FieldOptions().code(57960)};
    CFloatField fld_5860_nu {this, "fld_5860_nu", FieldOptions().code(57970)};
    CFloatField fld_5864_yt {this, "fld_5864_yt", FieldOptions().code(59460)};
    CFloatField fld_5864_nt {this, "fld_5864_nt", FieldOptions().code(56840)};
    CFloatField fld_5864_nu {this, "fld_5864_nu", FieldOptions().code(56850)};
    CFloatField fld_ME_yt {this, "fld_ME_yt"};
    CFloatField fld_ME_nt {this, "fld_ME_nt"};
    CFloatField fld_ME_nu {this, "fld_ME_nu"};
    CFloatField fld_5872_yt {this, "fld_5872_yt", FieldOptions().code(59470)};
    CFloatField fld_5872_nt {this, "fld_5872_nt", FieldOptions().code(58000)};
    CFloatField fld_5872_nu {this, "fld_5872_nu", FieldOptions().code(58010)};
    CFloatField fld_Amt1Sch9_yt {this, "fld_Amt1Sch9_yt"};
    CFloatField fld_Amt1Sch9_nt {this, "fld_Amt1Sch9_nt"};
    CFloatField fld_Amt1Sch9_nu {this, "fld_Amt1Sch9_nu"};
    CFloatField fld_b4Rate_yt {this, "fld_b4Rate_yt"};
    CFloatField fld_b4Rate_nt {this, "fld_b4Rate_nt"};
    CFloatField fld_b4Rate_nu {this, "fld_b4Rate_nu"};
    CFloatField fld_A_yt {this, "fld_A_yt"};
    CFloatField fld_A_nt {this, "fld_A_nt"};
    CFloatField fld_A_nu {this, "fld_A_nu"};
    CFloatField fld_Amt2Sch9_yt {this, "fld_Amt2Sch9_yt"};
    CFloatField fld_Amt2Sch9_nt {this, "fld_Amt2Sch9_nt"};
    CFloatField fld_Amt2Sch9_nu {this, "fld_Amt2Sch9_nu"};
    CFloatField fld_B_yt {this, "fld_B_yt"};
    CFloatField fld_B_nt {this, "fld_B_nt"};
    CFloatField fld_B_nu {this, "fld_B_nu"};
    CFloatField fld_C_yt {this, "fld_C_yt"};
    CFloatField fld_C_nt {this, "fld_C_nt"};
    CFloatField fld_C_nu {this, "fld_C_nu"};
    CFloatField fld_5695_yt {this, "fld_5695_yt", FieldOptions().code(56950)};
    CFloatField fld_5798_nt {this, "fld_5798_nt", FieldOptions().code(57980)};
    CFloatField fld_5799_nu {this, "fld_5799_nu", FieldOptions().code(57990)};

    // Part 5: each jurisdiction's tax and their total.
    CFloatField fld_nl_tax {this, "fld_nl_tax", FieldOptions().calculated()};
    CFloatField fld_pe_tax {this, "fld_pe_tax", FieldOptions().calculated()};
    CFloatField fld_ns_tax {this, "fld_ns_tax", FieldOptions().calculated()};
    CFloatField fld_nb_tax {this, "fld_nb_tax", FieldOptions().calculated()};
    CFloatField fld_on_tax {this, "fld_on_tax", FieldOptions().calculated()};
    CFloatField fld_mb_tax {this, "fld_mb_tax", FieldOptions().calculated()};
    CFloatField fld_sk_tax {this, "fld_sk_tax", FieldOptions().calculated()};
    CFloatField fld_ab_tax {this, "fld_ab_tax", FieldOptions().calculated()};
    CFloatField fld_bc_tax {this, "fld_bc_tax", FieldOptions().calculated()};
    CFloatField fld_yt_tax {this, "fld_yt_tax", FieldOptions().calculated()};
    CFloatField fld_nt_tax {this, "fld_nt_tax", FieldOptions().calculated()};
    CFloatField fld_nu_tax {this, "fld_nu_tax", FieldOptions().calculated()};
    CFloatField fld_total_tax {this, "fld_total_tax", FieldOptions().calculated()};

    // Not stored: rebuilt by every calculation, in jurisdiction index order (NT before YT).
    double busiIncOfProvs[StruMultipleProvInd::Count] = {};
    StruMultipleProvInd provIndByBusiInc;

private:
    static int indexOfProvince(ENUMTYPE_PROVINCE province);
    int calculatePart3(std::initializer_list<CFloatField *> base,
        double rate1,
        double rate2,
        CFloatField &b4Rate,
        CFloatField &a,
        CFloatField &amt2,
        CFloatField &b,
        CFloatField *c,
        CFloatField &total);
};
