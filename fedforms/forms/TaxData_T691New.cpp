#include "TaxData_T691New.h"

#include "FederalYear.h"
#include "FormPageMaker.h"
#include "TaxForm_T691New_tab1.h"
#include "TaxForm_T691New_tab2.h"
#include "TaxForm_T691New_tab3.h"
#include "TaxForm_T691New_tab4.h"
#include "TaxForm_T691New_tab5.h"
#include "TaxForm_T691New_tab6.h"
#include "TaxForm_T691New_tab7.h"
#include "TaxForm_T691New_tab8.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "NonResidentSurtax.h"

#include <algorithm>

namespace {

double notBelowZero(double v)
{
    return v < 0.0 ? 0.0 : v;
}

// The percentage of line 70 or 107: the user's entry held in its range, or else the
// non-resident surtax on the share of income earned in no province.
void settlePercentage(const CTaxData_Form &form,
    const CBoolField &entered,
    CPercentField &percent,
    double surtaxShare)
{
    if (entered.IsChecked())
        percent = form.heldInRange(percent);
    else
        percent = NonResidentSurtax::rate * std::clamp(surtaxShare, 0.0, 100.0);
}

} // namespace

TaxData_T691New::TaxData_T691New()
    : CTaxData_Form(Form::T691)
{ }

TaxData_T691New::~TaxData_T691New() = default;

int TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    // Part 1, lines 4 to 29.
    fld_6782 = notBelowZero(fld_2.value - fld_3.value);
    fld_6783 = notBelowZero(fld_5.value - fld_6.value);
    fld_6784 = fld_8.value + fld_9.value + fld_10.value;
    fld_page1_result = fld_1.value + fld_6782.value + fld_6783.value + fld_6784.value;
    fld_page1_result_1 = fld_page1_result.value;
    fld_15 = fld_IncGas.value + fld_IncFrgnRes.value + fld_IncCls43.value;
    fld_6786 = notBelowZero(fld_12.value - fld_15.value);
    fld_after_6786 = fld_page1_result.value + fld_6786.value;
    if (!fld_17_overwrite.IsChecked())
        fld_19700 = sch3Line19700;
    fld_23 = fld_18.value + fld_6788.value + fld_6789.value + fld_6787.value;
    fld_24 = fld_19700.value - fld_23.value;
    fld_a = 0.3 * fld_24.value;
    fld_25 = fld_a.value;
    if (fld_24.value < 0.0 && fld_a.value > fld_12700.value)
        fld_25 = fld_12700.value;
    if (isNegativeAmount(fld_19700.value))
        fld_25 = 0.0;
    fld_page2_result = fld_after_6786.value + fld_25.value;
    fld_page2_result_1 = fld_page2_result.value;

    // Part 9, lines 131 to 157: line 49 takes its result.
    fld_130 = fld_24.value;
    fld_132 = fld_130.value - fld_131.value;
    fld_133 = fld_133_a.value * 2.0;
    fld_134 = fld_134_a.value * 3.0 * 0.5;
    fld_135 = fld_135_a.value * 4.0 / 3.0;
    fld_137 = fld_137_a.value * 2.0;
    fld_138 = fld_133.value + fld_134.value + fld_135.value + fld_136.value + fld_137.value;
    fld_139 = std::min(fld_132.value, fld_138.value);
    fld_140 = fld_140_a.value * 2.0;
    fld_141 = fld_141_a.value * 2.0;
    fld_143 = fld_143_a.value * 4.0 / 3.0;
    fld_144 = fld_144_a.value * 3.0 * 0.5;
    fld_145 = fld_145_a.value * 2.0;
    fld_146 = fld_141.value + fld_142.value + fld_143.value + fld_144.value + fld_145.value;
    fld_147 = notBelowZero(fld_140.value - fld_146.value);
    fld_148 = fld_138.value - fld_139.value;
    fld_149 = std::min(fld_147.value, fld_148.value);
    fld_151 = 0.8 * fld_149.value;
    fld_152 = std::min(fld_151.value, 2000.0);
    fld_153 = 0.8 * fld_139.value;
    fld_154 = fld_152.value + fld_153.value;
    fld_156 = notBelowZero(fld_154.value - fld_155.value);

    // Lines 31 to 45.
    fld_31 = fld_5569.value;
    fld_32 = fld_5570.value;
    fld_33 = notBelowZero(fld_31.value - fld_32.value);
    fld_34 = 0.4 * fld_33.value;
    fld_35 = fld_32.value + fld_34.value;
    fld_36 = notBelowZero(fld_31.value - fld_35.value);
    fld_5571 = fld_37.value + fld_38.value + fld_39.value;
    fld_41 = 0.6 * fld_5571.value;
    // Losses of other years count once: with or without the election, not both.
    if (isPositiveAmount(fld_Part1_c.value)) {
        fld_Part1_e = fld_Part1_c.value;
        fld_67920 = 0.0;
    } else {
        fld_Part1_e = fld_67920.value;
        fld_Part1_c = 0.0;
    }
    fld_42 = fld_Part1_e.value + fld_Part1_f.value;
    fld_page3_result = fld_page2_result.value + fld_36.value + fld_41.value + fld_42.value;
    fld_page3_result_1 = fld_page3_result.value;

    // Lines 47 to 61: the year's exemption and rate.
    const FederalYear &year = CurrentFederalYear;
    fld_44_e = 0.130435 * fld_from_F180.value;
    fld_F120MinusF180 = fld_from_F120.value - fld_from_F180.value;
    fld_44_f = 0.275362 * fld_F120MinusF180.value;
    fld_44 = fld_44_e.value + fld_44_f.value;
    fld_45 = 0.6 * fld_45_a.value;
    fld_46 = fld_156.value;
    fld_47 = fld_44.value + fld_45.value + fld_46.value;
    fld_AdjTaxInc = notBelowZero(fld_page3_result.value - fld_47.value);
    fld_NetAdjTaxInc = notBelowZero(fld_AdjTaxInc.value - year.minimumTaxExemption);
    fld_53 = year.minimumTaxRate * fld_NetAdjTaxInc.value;
    fld_57 = year.creditRate() * fld_55.value;
    fld_58 = fld_35000_1.value - fld_57.value + fld_fed_loggingcredit.value;
    fld_MinAmt = notBelowZero(fld_53.value - fld_58.value);

    // Part 2.
    fld_64 = fld_35000_2.value + fld_40425.value;
    fld_TaxB4MTCarryOver = notBelowZero(fld_60.value - fld_64.value);

    // Carryover applied.
    fld_119 = fld_TaxB4MTCarryOver.value;
    fld_121 = fld_119.value - fld_FedTaxT1206_1.value;
    fld_122 = fld_MinAmt.value;
    fld_MaxCarryOver = notBelowZero(fld_121.value - fld_122.value);
    fld_CarryOverLastY = notBelowZero(fld_CarryOverLastY.value);
    // A negative carryover applied would raise the tax.
    fld_CarryOverApplied = std::clamp(fld_CarryOverApplied.value,
        0.0,
        std::min(fld_CarryOverLastY.value, fld_MaxCarryOver.value));
    fld_MTCarryOver = fld_CarryOverApplied.value;
    fld_BasicFedTax = notBelowZero(fld_TaxB4MTCarryOver.value - fld_MTCarryOver.value);

    // Lines 99 to 105.
    fld_BasicFedTax_1 = fld_BasicFedTax.value;
    fld_96 = fld_BasicFedTax.value;
    fld_98 = notBelowZero(fld_96.value - fld_Line20T1206.value);
    fld_99 = fld_MinAmt.value;
    fld_100 = std::max(fld_98.value, fld_99.value);
    fld_102 = fld_100.value + fld_Line20T1206_1.value;
    return 0;
}

int TaxData_T691New::CalculateToLine95()
{
    // Part 3.
    settlePercentage(*this, fld_overwrite_67, fld_66ratefor67, surtaxIncomeShare);
    fld_68 = fld_66ratefor67.value * fld_BasicFedTax.value / 100.0;
    fld_69 = fld_BasicFedTax.value + fld_68.value + fld_RecaptureInvTaxCredit.value;
    fld_72 = fld_FedFrgnTC.value + fld_fed_loggingcredit.value;
    fld_73 = notBelowZero(fld_69.value - fld_72.value);
    // Ontario's own minimum tax takes these credits into account.
    if (getMainTaxProvince() == Province::ON)
        fld_77 = 0.0;
    else
        fld_77 = fld_FedPolTC.value + fld_ITCFromT2038.value + fld_41400.value;
    fld_RegFedTaxPayable = notBelowZero(fld_73.value - fld_77.value);

    // Part 4: special foreign tax credit.
    fld_81 = fld_79.value + fld_80.value;
    fld_83 = CurrentFederalYear.minimumTaxRate * fld_81.value;
    fld_84 = 0.666666 * fld_84_a.value;
    fld_86 = fld_85.value + fld_84.value;
    fld_87 = std::min(fld_83.value, fld_86.value);
    fld_SpclFrgnTC = std::max(fld_87.value, fld_FedFrgnTC.value);

    // Part 5.
    fld_MinAmt_1 = fld_MinAmt.value;
    fld_SpclFrgnTC_1 = fld_SpclFrgnTC.value;
    fld_NetMinTaxPayable = notBelowZero(fld_MinAmt_1.value - fld_SpclFrgnTC_1.value);
    fld_93 = fld_68.value;
    fld_RegFedTaxPayable_1 = fld_RegFedTaxPayable.value;
    fld_94 = notBelowZero(fld_RegFedTaxPayable_1.value - fld_93.value);
    fld_95 = notBelowZero(fld_NetMinTaxPayable.value - fld_94.value);
    return 0;
}

int TaxData_T691New::CalculateToEnd()
{
    // Part 6.
    fld_103 = fld_NetMinTaxPayable.value;
    settlePercentage(*this, fld_overwrite_104, fld_102ratefor104, surtaxIncomeShare);
    fld_104 = fld_102ratefor104.value * fld_102.value / 100.0;
    fld_105 = fld_103.value + fld_104.value;
    fld_67930 = fld_95.IsZero() ? 0.0 : std::max(fld_105.value, fld_Line22T1206.value);

    // Part 7.
    fld_MinAmt_2 = fld_MinAmt.value;
    fld_113 = fld_FedFrgnTC.value;
    fld_BasicFedTax_2 = fld_BasicFedTax.value;
    fld_112 = fld_SpclFrgnTC.value;
    fld_114 = notBelowZero(fld_112.value - fld_113.value);
    fld_taxForSpecialFTC = fld_86.value;
    fld_taxAllForeign = fld_84_a.value + fld_85.value;
    fld_115 = div(fld_114.value * fld_taxForSpecialFTC.value, fld_taxAllForeign.value, 0.0);
    fld_116 = fld_BasicFedTax_2.value + fld_115.value;
    fld_CarryOverAdd = notBelowZero(fld_MinAmt_2.value - fld_116.value);

    // Part 8 balance.
    fld_125 = fld_CarryOverLastY.value - fld_CarryOverApplied.value;
    fld_126 = fld_CarryOverAdd.value;
    fld_127 = fld_125.value + fld_126.value;
    if (fld_128.value > fld_127.value)
        fld_128 = fld_127.value;
    fld_CarryOverNextY = fld_127.value - fld_128.value;

    // Barcode copies; 67840 says 1 when minimum tax applies for reasons the form has no line for.
    fld_t1con_6782 = fld_6782.value;
    fld_t1con_6783 = fld_6783.value;
    fld_t1con_6786 = fld_6786.value;
    fld_t1con_6784 = fld_6784.value;
    if (!fld_95.IsZero() && isNotPositiveAmount(fld_6784.value)
        && (isNonZeroAmount(t1Line12200) || isNonZeroAmount(t1Line22100)
            || isNonZeroAmount(t1Line23200)))
        fld_t1con_6784 = 1.0;
    return 0;
}

// Each page is built when its tab is first shown.
int TaxData_T691New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab4>(4, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab5>(5, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab6>(6, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab7>(7, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T691New_tab8>(8, this));
    return static_cast<int>(makers.size());
}

double TaxData_T691New::getProvAMTAmount() const
{
    return notBelowZero(fld_MinAmt_2.value - fld_BasicFedTax_2.value);
}

void TaxData_T691New::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    const bool minimumTax = !fld_95.IsZero();
    NETFILE_DOLLAR_FIELD_Func(67820, fld_t1con_6782, param);
    NETFILE_DOLLAR_FIELD_Func(67830, fld_t1con_6783, param);
    NETFILE_DOLLAR_FIELD_Func(67840, fld_t1con_6784, param);
    NETFILE_DOLLAR_FIELD_Func(67860, fld_t1con_6786, param);
    NETFILE_DOLLAR_FIELD_Func(67880, fld_6788, param);
    // Written for every filing, minimum tax or not.
    NETFILE_DOLLAR_FIELD_Func(67890, fld_6789, param);
    NETFILE_DOLLAR_FIELD_Func(67870, fld_6787, param);
    NETFILE_DOLLAR_FIELD_Func(67914, fld_5570, param);
    if (minimumTax) {
        NETFILE_DOLLAR_FIELD_Func(67918, fld_5571, param);
        NETFILE_DOLLAR_FIELD_Func(67930, fld_67930, param);
    }
}
