#include "TaxData_T2203.h"

#include "FormPageMaker.h"
#include "QuebecAbatement.h"
#include "TaxForm_T2203_LastPage.h"
#include "TaxForm_T2203_tab1.h"
#include "TaxForm_T2203_tab2.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "NonResidentSurtax.h"

#include <algorithm>
#include <array>

TaxData_T2203::TaxData_T2203()
    : CTaxData_Form(Form::T2203)
{ }

TaxData_T2203::~TaxData_T2203() = default;

int TaxData_T2203::indexOfProvince(ENUMTYPE_PROVINCE province)
{
    // Index order of the accumulators: NL PE NS NB QC ON MB SK AB BC NT YT NU, then Other.
    static const int byCode[] = {13, 8, 9, 6, 3, 0, 2, 10, 12, 5, 1, 4, 7, 11};
    if (province >= Province::First && province <= Province::Last)
        return byCode[province];
    return 13;
}

int TaxData_T2203::resetBusiIncFromAllProvs()
{
    for (int i = 0; i < StruMultipleProvInd::Count; ++i) {
        busiIncOfProvs[i] = 0.0;
        provIndByBusiInc.flags[i] = false;
    }
    return 0;
}

int TaxData_T2203::addBusiInc(ENUMTYPE_PROVINCE province, double amount)
{
    const int index = indexOfProvince(province);
    busiIncOfProvs[index] += amount;
    // A zero or negative amount still makes the jurisdiction take part.
    provIndByBusiInc.flags[index] = true;
    return 0;
}

bool TaxData_T2203::isProvActiveByBusiInc(ENUMTYPE_PROVINCE province) const
{
    if (province < Province::First || province > Province::Last)
        return false;
    return provIndByBusiInc.flags[indexOfProvince(province)];
}

int TaxData_T2203::getCountOfActiveProvs() const
{
    int count = 0;
    for (bool flag : provIndByBusiInc.flags) {
        if (flag)
            ++count;
    }
    return count;
}

void TaxData_T2203::initAmounts()
{
    for (CFloatField *tax : {&fld_nl_tax,
             &fld_pe_tax,
             &fld_ns_tax,
             &fld_nb_tax,
             &fld_on_tax,
             &fld_mb_tax,
             &fld_sk_tax,
             &fld_ab_tax,
             &fld_bc_tax,
             &fld_yt_tax,
             &fld_nt_tax,
             &fld_nu_tax,
             &fld_total_tax})
        tax->value = 0.0;
}

namespace {

// One column of the allocation chart, in record order.
struct Column
{
    ENUMTYPE_PROVINCE province;
    int index; // of the accumulators and flags
    int lineCode;
    CFloatField TaxData_T2203::*business;
    CFloatField TaxData_T2203::*excess;
    CFloatField TaxData_T2203::*income;
    CPercentField TaxData_T2203::*percent;
};

const Column kColumns[] = {
    {Province::NL,
        0,
        52100,
        &TaxData_T2203::fld_AlocBusiInc_NL,
        &TaxData_T2203::fld_ExcessInc_NL,
        &TaxData_T2203::fld_5210_NL,
        &TaxData_T2203::fld_AlocIncPercent_NL},
    {Province::PE,
        1,
        52110,
        &TaxData_T2203::fld_AlocBusiInc_PE,
        &TaxData_T2203::fld_ExcessInc_PE,
        &TaxData_T2203::fld_5211_PE,
        &TaxData_T2203::fld_AlocIncPercent_PE},
    {Province::NS,
        2,
        52120,
        &TaxData_T2203::fld_AlocBusiInc_NS,
        &TaxData_T2203::fld_ExcessInc_NS,
        &TaxData_T2203::fld_5212_NS,
        &TaxData_T2203::fld_AlocIncPercent_NS},
    {Province::NB,
        3,
        52130,
        &TaxData_T2203::fld_AlocBusiInc_NB,
        &TaxData_T2203::fld_ExcessInc_NB,
        &TaxData_T2203::fld_5213_NB,
        &TaxData_T2203::fld_AlocIncPercent_NB},
    {Province::QC,
        4,
        52140,
        &TaxData_T2203::fld_AlocBusiInc_QC,
        &TaxData_T2203::fld_ExcessInc_QC,
        &TaxData_T2203::fld_5214_QC,
        &TaxData_T2203::fld_AlocIncPercent_QC},
    {Province::ON,
        5,
        52150,
        &TaxData_T2203::fld_AlocBusiInc_ON,
        &TaxData_T2203::fld_ExcessInc_ON,
        &TaxData_T2203::fld_5215_ON,
        &TaxData_T2203::fld_AlocIncPercent_ON},
    {Province::MB,
        6,
        52160,
        &TaxData_T2203::fld_AlocBusiInc_MB,
        &TaxData_T2203::fld_ExcessInc_MB,
        &TaxData_T2203::fld_5216_MB,
        &TaxData_T2203::fld_AlocIncPercent_MB},
    {Province::SK,
        7,
        52170,
        &TaxData_T2203::fld_AlocBusiInc_SK,
        &TaxData_T2203::fld_ExcessInc_SK,
        &TaxData_T2203::fld_5217_SK,
        &TaxData_T2203::fld_AlocIncPercent_SK},
    {Province::AB,
        8,
        52180,
        &TaxData_T2203::fld_AlocBusiInc_AB,
        &TaxData_T2203::fld_ExcessInc_AB,
        &TaxData_T2203::fld_5218_AB,
        &TaxData_T2203::fld_AlocIncPercent_AB},
    {Province::BC,
        9,
        52190,
        &TaxData_T2203::fld_AlocBusiInc_BC,
        &TaxData_T2203::fld_ExcessInc_BC,
        &TaxData_T2203::fld_5219_BC,
        &TaxData_T2203::fld_AlocIncPercent_BC},
    {Province::YT,
        11,
        52210,
        &TaxData_T2203::fld_AlocBusiInc_YT,
        &TaxData_T2203::fld_ExcessInc_YT,
        &TaxData_T2203::fld_5221_YT,
        &TaxData_T2203::fld_AlocIncPercent_YT},
    {Province::NT,
        10,
        52200,
        &TaxData_T2203::fld_AlocBusiInc_NT,
        &TaxData_T2203::fld_ExcessInc_NT,
        &TaxData_T2203::fld_5220_NT,
        &TaxData_T2203::fld_AlocIncPercent_NT},
    {Province::NU,
        12,
        52230,
        &TaxData_T2203::fld_AlocBusiInc_NU,
        &TaxData_T2203::fld_ExcessInc_NU,
        &TaxData_T2203::fld_5223_NU,
        &TaxData_T2203::fld_AlocIncPercent_NU},
    {Province::NonResident,
        13,
        52220,
        &TaxData_T2203::fld_AlocBusiInc_OT,
        &TaxData_T2203::fld_ExcessInc_OT,
        &TaxData_T2203::fld_5222_OT,
        &TaxData_T2203::fld_AlocIncPercent_OT},
};

// The column of a jurisdiction, null for one without a column: the calculation asks for each
// province's allocation on every run, so the columns are not walked each time.
const Column *columnOf(ENUMTYPE_PROVINCE province)
{
    static const std::array<const Column *, Province::Count> columns = [] {
        std::array<const Column *, Province::Count> byProvince {};
        for (const Column &column : kColumns) {
            if (!byProvince[size_t(column.province)])
                byProvince[size_t(column.province)] = &column;
        }
        return byProvince;
    }();
    return province >= 0 && province < Province::Count ? columns[size_t(province)] : nullptr;
}

} // namespace

int TaxData_T2203::Calculate01()
{
    if (fld_line236.value < 0.0)
        fld_line236.value = 0.0;
    if (fld_BusiInc.value < 0.0)
        fld_BusiInc.value = 0.0;
    if (fld_BusiInc.value > fld_line236.value)
        fld_BusiInc.value = fld_line236.value;
    fld_ExcessInc = fld_line236.value - fld_BusiInc.value;
    if (fld_ExcessInc.value < 0.0)
        fld_ExcessInc.value = 0.0;
    const double line1 = fld_line236.value;
    const double line2 = fld_BusiInc.value;
    const double line3 = fld_ExcessInc.value;

    // A jurisdiction whose statements add up to a loss shares in nothing.
    double total = 0.0;
    for (double &amount : busiIncOfProvs) {
        if (isNotPositiveAmount(amount))
            amount = 0.0;
        else
            total += amount;
    }

    // The chart in one walk: each column is shared out (unless the person allocated it), then
    // lowered so that it runs past no line after the columns before it, then totalled.
    const bool shareOut = !fld_bAllocOverwrite.IsChecked();
    const double ratio = shareOut ? div(line2, total, 0.0) : 0.0;
    // Section 216 and 217 returns are non-resident returns too: their excess income is earned
    // outside Canada, like a non-resident's.
    ENUMTYPE_PROVINCE own = shareOut ? getMainTaxProvince() : Province::None;
    if (own == Province::Section216 || own == Province::Section217)
        own = Province::NonResident;
    double businessTotal = 0.0;
    double excessTotal = 0.0;
    for (const Column &column : kColumns) {
        CFloatField &business = this->*column.business;
        CFloatField &excess = this->*column.excess;
        if (shareOut) {
            business = busiIncOfProvs[column.index] * ratio;
            excess.value = column.province == own ? line3 : 0.0;
        }
        // A user allocation is only lowered.
        if (business.value > line2 - businessTotal)
            business.value = line2 - businessTotal;
        businessTotal += business.value;
        if (excess.value > line3 - excessTotal)
            excess.value = line3 - excessTotal;
        excessTotal += excess.value;

        CFloatField &income = this->*column.income;
        income = business.value + excess.value;
        (this->*column.percent) = line1 == 0.0 ? 0.0 : income.value / line1 * 100.0;
    }
    fld_AlocBusiInc_Total = businessTotal;
    fld_ExcessInc_Total = excessTotal;
    fld_Inc_Total = businessTotal + excessTotal;
    return 0;
}

double TaxData_T2203::incomeAllocatedTo(ENUMTYPE_PROVINCE province) const
{
    if (province < Province::First || province > Province::Last)
        return 0.0;
    const Column *column = columnOf(province);
    return column ? (this->*column->business).value + (this->*column->excess).value : 0.0;
}

std::optional<double> TaxData_T2203::allocationRoom(const CFloatField &column) const
{
    for (const bool business : {true, false}) {
        const double line = business ? fld_BusiInc.value : fld_ExcessInc.value;
        double taken = 0.0;
        for (const Column &each : kColumns) {
            const CFloatField &amount = this->*(business ? each.business : each.excess);
            const double room = line - taken;
            if (&amount == &column)
                return room;
            taken += std::min(amount.value, room);
        }
    }
    return std::nullopt;
}

int TaxData_T2203::CalculatePage2()
{
    const double line4 = fld_BasicFedTax.value;
    const double line5 = fld_SplitIncTax.value;
    const double larger = line5 > line4 ? line5 : line4;

    const double otherPercent = fld_AlocIncPercent_OT.value;
    if (isNotPositiveAmount(otherPercent) && isNotNegativeAmount(otherPercent)) {
        fld_part2_6.value = 0.0;
        fld_part2_7.value = 0.0;
        fld_part2_8.value = 0.0;
        fld_SurTaxOutCAN.value = 0.0;
    } else {
        fld_part2_6.value = larger;
        fld_part2_7.value = otherPercent / 100.0;
        fld_part2_8 = fld_part2_6.value * fld_part2_7.value;
        fld_SurTaxOutCAN = NonResidentSurtax::rate * fld_part2_8.value;
    }

    // Lines 11 to 15 are worked only with income allocated to Quebec, as line 44000's page says.
    const bool quebec = isPositiveAmount(fld_AlocIncPercent_QC.value);
    fld_part2_11.value = quebec ? larger : 0.0;
    fld_pcnt_QC.value = fld_AlocIncPercent_QC.value / 100.0;
    fld_part2_13 = fld_pcnt_QC.value * fld_part2_11.value;
    fld_RefQCAbate = QuebecAbatement::refundable(fld_part2_13.value);
    return 0;
}

int TaxData_T2203::Validate(unsigned char, std::list<CString> &messages)
{
    const size_t before = messages.size();
    if (getCountOfActiveProvs() < 2 && isProvActiveByBusiInc(getMainTaxProvince()))
        messages.push_back("T2203 is not applicable, since there is no self-employment income "
                           "allocated to other tax provinces.");
    if (amountsDiffer(fld_AlocBusiInc_Total.value, fld_BusiInc.value))
        messages.push_back("The sum of business income allocated to all provinces MUST equal to "
                           "line 2 in Part 1.");
    if (amountsDiffer(fld_ExcessInc_Total.value, fld_ExcessInc.value))
        messages.push_back(
            "The sum of excess income allocated to all provinces MUST equal to line 3 in Part 1.");
    return int(messages.size() - before);
}

void TaxData_T2203::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    // Each column as the chart prints it: one given nothing, the return's own among them, is
    // 0.00 on paper and no line here, and one the person allocated to is there with its amount.
    for (const Column &column : kColumns)
        NETFILE_DOLLAR_FIELD_Func(column.lineCode, this->*column.income, param);
}

int TaxData_T2203::calculatePart3(std::initializer_list<CFloatField *> base,
    double rate1,
    double rate2,
    CFloatField &b4Rate,
    CFloatField &a,
    CFloatField &amt2,
    CFloatField &b,
    CFloatField *c,
    CFloatField &total)
{
    double sum = 0.0;
    for (CFloatField *field : base)
        sum += field->value;
    b4Rate = sum;
    a = rate1 * b4Rate.value;
    b = rate2 * amt2.value;
    if (c)
        c->value = a.value;
    total.value = a.value + b.value;
    return 0;
}

int TaxData_T2203::calculatePart3_NL(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_nl,
                              &fld_5808_nl,
                              &fld_5812_nl,
                              &fld_5816_nl,
                              &fld_5820_nl,
                              &fld_5824_nl,
                              &fld_5828_nl,
                              &fld_5832_nl,
                              &fld_5829_nl,
                              &fld_5830_nl,
                              &fld_58316_nl,
                              &fld_5831_nl,
                              &fld_5833_nl,
                              &fld_5836_nl,
                              &fld_5840_nl,
                              &fld_5844_nl,
                              &fld_5848_nl,
                              &fld_5852_nl,
                              &fld_5856_nl,
                              &fld_5860_nl,
                              &fld_5864_nl,
                              &fld_ME_nl,
                              &fld_5872_nl,
                              &fld_Amt1Sch9_nl},
        rate1,
        rate2,
        fld_b4Rate_nl,
        fld_A_nl,
        fld_Amt2Sch9_nl,
        fld_B_nl,
        &fld_C_nl,
        fld_5789_nl);
}

int TaxData_T2203::calculatePart3_PE(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_pe,
                              &fld_5808_pe,
                              &fld_5812_pe,
                              &fld_5816_pe,
                              &fld_5820_pe,
                              &fld_5824_pe,
                              &fld_5828_pe,
                              &fld_5832_pe,
                              &fld_5829_pe,
                              &fld_5836_pe,
                              &fld_5840_pe,
                              &fld_5844_pe,
                              &fld_5848_pe,
                              &fld_5852_pe,
                              &fld_5856_pe,
                              &fld_5860_pe,
                              &fld_5864_pe,
                              &fld_ME_pe,
                              &fld_5872_pe,
                              &fld_Amt1Sch9_pe},
        rate1,
        rate2,
        fld_b4Rate_pe,
        fld_A_pe,
        fld_Amt2Sch9_pe,
        fld_B_pe,
        &fld_C_pe,
        fld_5790_pe);
}

int TaxData_T2203::calculatePart3_NS(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_ns,
                              &fld_5808_ns,
                              &fld_5812_ns,
                              &fld_5816_ns,
                              &fld_5820_ns,
                              &fld_5824_ns,
                              &fld_5828_ns,
                              &fld_5832_ns,
                              &fld_5829_ns,
                              &fld_5836_ns,
                              &fld_5840_ns,
                              &fld_5844_ns,
                              &fld_5848_ns,
                              &fld_5852_ns,
                              &fld_5856_ns,
                              &fld_5860_ns,
                              &fld_5864_ns,
                              &fld_ME_ns,
                              &fld_5872_ns,
                              &fld_Amt1Sch9_ns},
        rate1,
        rate2,
        fld_b4Rate_ns,
        fld_A_ns,
        fld_Amt2Sch9_ns,
        fld_B_ns,
        &fld_C_ns,
        fld_5791_ns);
}

int TaxData_T2203::calculatePart3_NB(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_nb,
                              &fld_5808_nb,
                              &fld_5812_nb,
                              &fld_5816_nb,
                              &fld_5820_nb,
                              &fld_5824_nb,
                              &fld_5828_nb,
                              &fld_5832_nb,
                              &fld_5829_nb,
                              &fld_5836_nb,
                              &fld_5840_nb,
                              &fld_5844_nb,
                              &fld_5848_nb,
                              &fld_5852_nb,
                              &fld_5856_nb,
                              &fld_5860_nb,
                              &fld_5864_nb,
                              &fld_ME_nb,
                              &fld_5872_nb,
                              &fld_Amt1Sch9_nb},
        rate1,
        rate2,
        fld_b4Rate_nb,
        fld_A_nb,
        fld_Amt2Sch9_nb,
        fld_B_nb,
        &fld_C_nb,
        fld_5694_nb);
}

int TaxData_T2203::calculatePart3_ON(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_on,
                              &fld_5808_on,
                              &fld_5812_on,
                              &fld_5816_on,
                              &fld_5819_on,
                              &fld_5824_on,
                              &fld_5828_on,
                              &fld_5832_on,
                              &fld_5829_on,
                              &fld_5833_on,
                              &fld_5836_on,
                              &fld_5844_on,
                              &fld_5848_on,
                              &fld_5852_on,
                              &fld_5856_on,
                              &fld_5860_on,
                              &fld_5864_on,
                              &fld_ME_on,
                              &fld_5872_on,
                              &fld_Amt1Sch9_on},
        rate1,
        rate2,
        fld_b4Rate_on,
        fld_A_on,
        fld_Amt2Sch9_on,
        fld_B_on,
        &fld_C_on,
        fld_5792_on);
}

int TaxData_T2203::calculatePart3_MB(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_mb,
                              &fld_5808_mb,
                              &fld_5812_mb,
                              &fld_5816_mb,
                              &fld_5820_mb,
                              &fld_5824_mb,
                              &fld_5828_mb,
                              &fld_5832_mb,
                              &fld_5829_mb,
                              &fld_5830_mb,
                              &fld_5845_mb,
                              &fld_5839_mb,
                              &fld_5841_mb,
                              &fld_5833_mb,
                              &fld_5836_mb,
                              &fld_5840_mb,
                              &fld_5844_mb,
                              &fld_5848_mb,
                              &fld_5852_mb,
                              &fld_5856_mb,
                              &fld_5864_mb,
                              &fld_6147_mb,
                              &fld_ME_mb,
                              &fld_5872_mb,
                              &fld_Amt1Sch9_mb},
        rate1,
        rate2,
        fld_b4Rate_mb,
        fld_A_mb,
        fld_Amt2Sch9_mb,
        fld_B_mb,
        &fld_C_mb,
        fld_5693_mb);
}

int TaxData_T2203::calculatePart3_SK(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_sk,
                              &fld_5808_sk,
                              &fld_5812_sk,
                              &fld_5816_sk,
                              &fld_5820_sk,
                              &fld_5821_sk,
                              &fld_5822_sk,
                              &fld_5824_sk,
                              &fld_5828_sk,
                              &fld_5832_sk,
                              &fld_5829_sk,
                              &fld_5837_sk,
                              &fld_5836_sk,
                              &fld_5840_sk,
                              &fld_5844_sk,
                              &fld_5848_sk,
                              &fld_5852_sk,
                              &fld_5856_sk,
                              &fld_5860_sk,
                              &fld_5864_sk,
                              &fld_ME_sk,
                              &fld_5872_sk,
                              &fld_Amt1Sch9_sk},
        rate1,
        rate2,
        fld_b4Rate_sk,
        fld_A_sk,
        fld_Amt2Sch9_sk,
        fld_B_sk,
        nullptr,
        fld_5793_sk);
}

int TaxData_T2203::calculatePart3_AB(double rate1, double rate2)
{
    calculatePart3({&fld_5804_ab,
                       &fld_5808_ab,
                       &fld_5812_ab,
                       &fld_5816_ab,
                       &fld_5820_ab,
                       &fld_5824_ab,
                       &fld_5828_ab,
                       &fld_5832_ab,
                       &fld_5829_ab,
                       &fld_5833_ab,
                       &fld_5836_ab,
                       &fld_5840_ab,
                       &fld_5844_ab,
                       &fld_5848_ab,
                       &fld_5852_ab,
                       &fld_5856_ab,
                       &fld_5860_ab,
                       &fld_5864_ab,
                       &fld_ME_ab,
                       &fld_5872_ab,
                       &fld_Amt1Sch9_ab},
        rate1,
        rate2,
        fld_b4Rate_ab,
        fld_A_ab,
        fld_Amt2Sch9_ab,
        fld_B_ab,
        nullptr,
        fld_5794_ab);
    // Alberta credits the first 200 of gifts (Schedule 9 line 13) at 60 %, not at its lowest
    // rate; the amount stays in the base, so only the difference is added.
    constexpr double firstGiftsRate = 0.60;
    fld_A_ab = fld_A_ab.value + (firstGiftsRate - rate1) * fld_Amt1Sch9_ab.value;
    fld_5794_ab = fld_A_ab.value + fld_B_ab.value;
    return 0;
}

int TaxData_T2203::calculatePart3_BC(double rate1, double)
{
    double sum = 0.0;
    for (CFloatField *field : {&fld_5804_bc,
             &fld_5808_bc,
             &fld_5812_bc,
             &fld_5816_bc,
             &fld_5820_bc,
             &fld_5824_bc,
             &fld_5828_bc,
             &fld_5832_bc,
             &fld_5829_bc,
             &fld_5830_bc,
             &fld_5845_bc,
             &fld_5833_bc,
             &fld_5838_bc,
             &fld_5842_bc,
             &fld_5841_bc,
             &fld_5843_bc,
             &fld_5836_bc,
             &fld_5840_bc,
             &fld_5844_bc,
             &fld_5848_bc,
             &fld_5852_bc,
             &fld_5856_bc,
             &fld_5860_bc,
             &fld_5864_bc,
             &fld_ME_bc,
             &fld_5872_bc})
        sum += field->value;
    fld_b4Rate_bc = sum;
    fld_A_bc = rate1 * fld_b4Rate_bc.value;
    // BC hands over its donation credit already worked out in dollars.
    fld_B_bc = fld_Amt1Sch9_bc.value;
    fld_5795_bc.value = fld_A_bc.value + fld_B_bc.value + fld_5898_bc.value;
    return 0;
}

int TaxData_T2203::calculatePart3_YT(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_yt,
                              &fld_5808_yt,
                              &fld_5812_yt,
                              &fld_5814_yt,
                              &fld_5816_yt,
                              &fld_5818_yt,
                              &fld_5825_yt,
                              &fld_5824_yt,
                              &fld_5828_yt,
                              &fld_5832_yt,
                              &fld_5829_yt,
                              &fld_5834_yt,
                              &fld_5841_yt,
                              &fld_5833_yt,
                              &fld_5836_yt,
                              &fld_5844_yt,
                              &fld_5848_yt,
                              &fld_5852_yt,
                              &fld_5856_yt,
                              &fld_5860_yt,
                              &fld_5864_yt,
                              &fld_ME_yt,
                              &fld_5872_yt,
                              &fld_Amt1Sch9_yt},
        rate1,
        rate2,
        fld_b4Rate_yt,
        fld_A_yt,
        fld_Amt2Sch9_yt,
        fld_B_yt,
        &fld_C_yt,
        fld_5695_yt);
}

int TaxData_T2203::calculatePart3_NT(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_nt,
                              &fld_5808_nt,
                              &fld_5812_nt,
                              &fld_5816_nt,
                              &fld_5820_nt,
                              &fld_5824_nt,
                              &fld_5828_nt,
                              &fld_5832_nt,
                              &fld_5829_nt,
                              &fld_5836_nt,
                              &fld_5840_nt,
                              &fld_5844_nt,
                              &fld_5848_nt,
                              &fld_5852_nt,
                              &fld_5856_nt,
                              &fld_5860_nt,
                              &fld_5864_nt,
                              &fld_ME_nt,
                              &fld_5872_nt,
                              &fld_Amt1Sch9_nt},
        rate1,
        rate2,
        fld_b4Rate_nt,
        fld_A_nt,
        fld_Amt2Sch9_nt,
        fld_B_nt,
        &fld_C_nt,
        fld_5798_nt);
}

int TaxData_T2203::calculatePart3_NU(double rate1, double rate2)
{
    return calculatePart3({&fld_5804_nu,
                              &fld_5808_nu,
                              &fld_5812_nu,
                              &fld_5816_nu,
                              &fld_5820_nu,
                              &fld_5823_nu,
                              &fld_5824_nu,
                              &fld_5828_nu,
                              &fld_5832_nu,
                              &fld_5829_nu,
                              &fld_5836_nu,
                              &fld_5840_nu,
                              &fld_5844_nu,
                              &fld_5848_nu,
                              &fld_5852_nu,
                              &fld_5856_nu,
                              &fld_5860_nu,
                              &fld_5864_nu,
                              &fld_ME_nu,
                              &fld_5872_nu,
                              &fld_Amt1Sch9_nu},
        rate1,
        rate2,
        fld_b4Rate_nu,
        fld_A_nu,
        fld_Amt2Sch9_nu,
        fld_B_nu,
        &fld_C_nu,
        fld_5799_nu);
}

// Each page is built when its tab is first shown.
int TaxData_T2203::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2203_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2203_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2203_LastPage>(3, this));
    return static_cast<int>(makers.size());
}
