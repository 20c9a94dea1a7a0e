/*
 * Works out the principal residence designation from the entries for one property. Calculate01
 * settles the address and the years owned first, then reduces the gain by the designated share of
 * those years in Part 1, and in Part 2 splits it at the end of 1981 where that part applies. A
 * three-part worksheet then finds a reduction for an earlier capital gains election, which is
 * taken off the smaller gain. The methods share no local results: they pass everything through the
 * form's fields, so their order matters. Validate and WriteFreeData read the finished fields.
 */
#include "TaxData_T2091.h"

#include "FormPageMaker.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "StringUtils.h"
#include "TaxForm_T2091_tab1.h"
#include "TaxForm_T2091_tab2.h"
#include "TaxForm_T2091_tab3.h"
#include "TaxForm_T2091_tab4.h"
#include "TaxYear.h"
#include "Validators.h"

#include <algorithm>
#include <cmath>

TaxData_T2091::TaxData_T2091(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId)
{ }

TaxData_T2091::~TaxData_T2091() = default;

namespace {

// With 0.0 as the first argument, std::max also turns a NaN into 0, because the comparison with it
// is false and the first argument is returned.
double notBelowZero(double v)
{
    return std::max(0.0, v);
}

// More than one year owned before 1982: a count of 1 gives no pre-1982 gain, as 0 does.
bool ownedYearsBefore1982(double years)
{
    // The bound of 1.1 lies between the counts 1 and 2: a property acquired in 1981 has 1982 -
    // 1981 = 1 such year and does not pass, one acquired in 1980 has 2 and does.
    return amountExceeds(years, 1.1);
}

} // namespace

void TaxData_T2091::calculateAddress()
{
    // A negative index is raised to 0 before it is used, since it reads the country table further
    // down and only the upper end is tested there.
    if (fld_iCountry.value < 0)
        fld_iCountry.value = 0;
    const int country = fld_iCountry.value;
    // Only countries 1 and 2 have a province list, whose index starts at 1. For other countries
    // the index and the name are both cleared, so no province is left over from an earlier choice.
    if (country == 1 || country == 2) {
        if (fld_iprov.value < 1)
            fld_iprov.value = 1;
        setProvValueToShortName(country, fld_iprov.value, fld_prov.value);
        if (country == 1)
            keepCAPostCodeCanonical(fld_postcode);
    } else {
        fld_iprov.value = 0;
        fld_prov = "";
    }
    // An index beyond the table (a damaged file) keeps the code as entered.
    if (country <= 998 && country < Global_Countries_Num)
        fld_country = Global_Countries_Info[country].code3;
}

void TaxData_T2091::calculateYearsOwned()
{
    const CString acquired = fld_9955.GetTrimedString();
    // With fewer than four characters the year is not complete, and both counts keep what they
    // hold. This lets typed counts stand, and stops a half-typed year from changing them.
    if (acquired.GetLength() >= 4) {
        const double year = std::trunc(myStringToDouble(fld_9955.value));
        if (year >= 1982) {
            fld_Years2After1981 = TaxYear::Next - year;
            fld_Years2Before1982 = 0;
        } else if (year > 1971) {
            // A property bought before 1982 was owned for the whole span after 1981, so this count
            // does not depend on the year entered. Only the earlier count does: 1975 gives 1982 -
            // 1975 = 7.
            fld_Years2After1981 = 42;
            fld_Years2Before1982 = 1982 - year;
        } else if (year > 0) {
            fld_Years2After1981 = 42;
            // Years before 1972 do not count, so an acquisition in 1971 or earlier gets the ten
            // years from 1972 to 1981.
            fld_Years2Before1982 = 10;
        }
    }
    // Added up even when no year could be read, so the total follows typed counts too.
    fld_Year2Total = fld_Years2After1981.value + fld_Years2Before1982.value;
}

void TaxData_T2091::calculatePart1()
{
    fld_13 = fld_7.value;
    fld_15 = fld_8.value;
    fld_14 = fld_9.value;
    fld_16 = fld_9.value + fld_8.value;
    fld_17 = notBelowZero(fld_13.value - fld_16.value);
    fld_18 = fld_17.value;
    fld_19 = 1 + fld_Year1Total.value;
    fld_20 = fld_18.value * fld_19.value;
    fld_21 = fld_Year2Total.value;
    fld_22 = div(fld_20.value, fld_21.value, 0);
    fld_23 = notBelowZero(fld_17.value - fld_22.value);
}

void TaxData_T2091::calculatePart2()
{
    CFloatField *const lines[] = {&fld_24,
        &fld_25,
        &fld_26,
        &fld_27,
        &fld_28,
        &fld_29,
        &fld_30,
        &fld_31,
        &fld_32,
        &fld_33,
        &fld_34,
        &fld_35,
        &fld_36,
        &fld_37,
        &fld_38,
        &fld_39,
        &fld_40,
        &fld_41,
        &fld_42,
        &fld_43,
        &fld_44,
        &fld_45,
        &fld_46,
        &fld_47,
        &fld_48,
        &fld_49,
        &fld_50,
        &fld_51,
        &fld_52};
    for (CFloatField *line : lines)
        line->value = 0.0;
    if (!fld_Part2Apply.value)
        return;

    if (ownedYearsBefore1982(fld_Years2Before1982.value)) {
        fld_24 = fld_11.value;
        fld_25 = fld_10.value;
        fld_26 = fld_11.value - fld_10.value;
        fld_27 = fld_26.value;
        fld_28 = 1 + fld_year2.value;
        fld_29 = fld_27.value * fld_28.value;
        fld_30 = fld_Years2Before1982.value;
        fld_31 = div(fld_29.value, fld_30.value, 0);
        fld_32 = notBelowZero(fld_26.value - fld_31.value);
    }

    fld_33 = fld_7.value;
    fld_36 = fld_8.value;
    fld_35 = fld_12.value;
    fld_34 = fld_11.value;
    fld_37 = fld_35.value + fld_34.value + fld_36.value;
    fld_38 = fld_33.value - fld_37.value;
    fld_40 = fld_year1.value;
    fld_39 = fld_38.value;
    fld_41 = fld_39.value * fld_40.value;
    fld_42 = fld_Years2After1981.value;
    fld_43 = div(fld_41.value, fld_42.value, 0);
    fld_44 = notBelowZero(fld_38.value - fld_43.value);

    fld_45 = fld_11.value;
    fld_46 = fld_7.value;
    fld_47 = notBelowZero(fld_11.value - fld_7.value);

    fld_49 = fld_44.value;
    fld_48 = fld_32.value;
    fld_50 = fld_32.value + fld_44.value;
    fld_51 = fld_47.value;
    fld_52 = notBelowZero(fld_50.value - fld_47.value);
}

void TaxData_T2091::calculateWorksheetPart1()
{
    // Both counts pass through their range before the sums and divisions below use them, so a
    // stored value is treated like a typed one.
    fld_p1year1res = heldInRange(fld_p1year1res);
    fld_p1year2res = fld_year2.value;
    fld_p1year3res = fld_year2.value + fld_p1year1res.value;
    fld_p1year4own = heldInRange(fld_p1year4own);
    fld_p1year5own = fld_Years2Before1982.value;
    fld_p1year6own = fld_Years2Before1982.value + fld_p1year4own.value;

    if (amountExceeds(fld_p1DesProcDisp.value, fld_p1FMV1994.value)) {
        fld_p1DesProcDisp_1 = fld_p1DesProcDisp.value;
        fld_p1Line14Mul1Pt1 = 1.1 * fld_p1FMV1994.value;
        fld_p1FMV1994_1 = fld_p1FMV1994.value;
        fld_p1Line17 = notBelowZero(fld_p1DesProcDisp.value - fld_p1Line14Mul1Pt1.value);
        fld_p1Line18 = fld_p1FMV1994.value - fld_p1Line17.value;
        fld_p1Line19 = fld_p1Line18.value;
    } else {
        fld_p1Line19 = fld_p1FMV1994.value;
        for (CFloatField *line : {&fld_p1FMV1994_1,
                 &fld_p1DesProcDisp_1,
                 &fld_p1Line14Mul1Pt1,
                 &fld_p1Line17,
                 &fld_p1Line18})
            line->value = 0.0;
    }

    fld_p1AdjGainB4 = fld_p1Line19.value - fld_p1AdjCost1994.value;
    fld_p1AdjCost1994_1 = fld_p1AdjCost1994.value;
    fld_p1Line22 = fld_p1AdjGainB4.value;
    fld_p1year3resplus1 = 1 + fld_p1year3res.value;
    fld_p1Line22Mul23 = fld_p1Line22.value * fld_p1year3resplus1.value;
    fld_p1year6own_1 = fld_p1year6own.value;
    fld_p1Line26 = div(fld_p1Line22Mul23.value, fld_p1year6own_1.value, 0);
    // Not held at 0 here. A negative figure travels on through worksheet Part 2 or Part 3 and is
    // stopped at fld_part3Result.
    fld_p1NetAdjGain = fld_p1AdjGainB4.value - fld_p1Line26.value;
}

void TaxData_T2091::calculateWorksheetPart2()
{
    // Worksheet line 38 is an entry: it stays while Part 2 is off and counts again once it is on.
    CFloatField *const lines[] = {&fld_p2FMV1981,
        &fld_p2AdjCostBase1981,
        &fld_p2AdjPre1982GainB4Exem,
        &fld_p2Line31,
        &fld_p2year2plus1,
        &fld_p2line33,
        &fld_p2year5,
        &fld_p2Line35,
        &fld_p2AdjPre1982Gain,
        &fld_p2Line37,
        &fld_p2Line39,
        &fld_p2Line40,
        &fld_p2AdjPost1981GainB4Exem,
        &fld_p2Line42,
        &fld_p2year1,
        &fld_p2line44,
        &fld_p2year4,
        &fld_p2Line46,
        &fld_p2AdjPost1981Gain,
        &fld_p2Line48,
        &fld_p2Line49,
        &fld_p2AdjPost1981Loss,
        &fld_p2Line51,
        &fld_p2Line52,
        &fld_p2Line53,
        &fld_p2Line54,
        &fld_p2NetGain,
        &fld_p2Line56,
        &fld_p2Line57,
        &fld_p2Line58};
    for (CFloatField *line : lines)
        line->value = 0.0;
    if (!fld_Part2Apply.value)
        return;

    // The same test as in Part 2 of the form, so both leave out the pre-1982 gain for the same
    // properties.
    if (ownedYearsBefore1982(fld_Years2Before1982.value)) {
        fld_p2AdjCostBase1981 = fld_p1AdjCost1981.value;
        fld_p2FMV1981 = fld_p1FMV1981.value;
        fld_p2AdjPre1982GainB4Exem = fld_p2FMV1981.value - fld_p2AdjCostBase1981.value;
        fld_p2Line31 = fld_p2AdjPre1982GainB4Exem.value;
        fld_p2year2plus1 = 1 + fld_p1year2res.value;
        fld_p2line33 = fld_p2year2plus1.value * fld_p2Line31.value;
        fld_p2year5 = fld_p1year5own.value;
        fld_p2Line35 = div(fld_p2line33.value, fld_p2year5.value, 0);
        fld_p2AdjPre1982Gain = notBelowZero(fld_p2AdjPre1982GainB4Exem.value - fld_p2Line35.value);
    }

    fld_p2Line39 = fld_p1Adj8194.value;
    fld_p2Line37 = fld_p1Line19.value;
    fld_p2Line40 = fld_p2Line38.value + fld_p2Line39.value;
    fld_p2AdjPost1981GainB4Exem = fld_p2Line37.value - fld_p2Line40.value;
    fld_p2year1 = fld_p1year1res.value;
    fld_p2Line42 = fld_p2AdjPost1981GainB4Exem.value;
    fld_p2line44 = fld_p2Line42.value * fld_p2year1.value;
    fld_p2year4 = fld_p1year4own.value;
    fld_p2Line46 = div(fld_p2line44.value, fld_p2year4.value, 0);
    fld_p2AdjPost1981Gain = notBelowZero(fld_p2AdjPost1981GainB4Exem.value - fld_p2Line46.value);

    fld_p2Line48 = fld_p1FMV1981.value;
    fld_p2Line49 = fld_p1Line19.value;
    // Compares the 1981 value with the reduced 1994 value: 100,000 against 80,000 gives a loss of
    // 20,000, which would bring a combined gain of 15,000 to 0.
    fld_p2AdjPost1981Loss = notBelowZero(fld_p2Line48.value - fld_p2Line49.value);

    fld_p2Line54 = fld_p2AdjPost1981Loss.value;
    fld_p2Line51 = fld_p2AdjPre1982Gain.value;
    fld_p2Line52 = fld_p2AdjPost1981Gain.value;
    fld_p2Line53 = fld_p2Line51.value + fld_p2Line52.value;
    // A loss here must not raise the gain through the reduction on line 56.
    fld_p2NetGain = notBelowZero(fld_p2Line53.value - fld_p2Line54.value);

    fld_p2Line56 = fld_p1NetAdjGain.value;
    fld_p2Line57 = fld_p2NetGain.value;
    // The lesser of the two nets is used, so Part 2 can lower the worksheet's result but not raise
    // it.
    fld_p2Line58 = fld_p2NetGain.value < fld_p1NetAdjGain.value ? fld_p2NetGain.value
                                                                : fld_p1NetAdjGain.value;
}

void TaxData_T2091::calculateWorksheetPart3()
{
    fld_part3line1 = fld_Part2Apply.value ? fld_p2Line58.value : fld_p1NetAdjGain.value;
    // Takes off the share that falls to the months entered: 12,000 with 30 of 120 months loses
    // 3,000 and leaves 9,000. An elected gain of 7,000 then caps the reduction at 7,000.
    fld_part3line3 = fld_part3line1.value * fld_part3numofmonth.value;
    fld_part3AfterDiv = div(fld_part3line3.value, fld_part3numofmonth2.value, 0);
    fld_part3AdjGain = fld_part3line1.value - fld_part3AfterDiv.value;
    fld_part3EleGain = fld_p1EleCapGain.value;
    const double reduction = fld_part3AdjGain.value > fld_part3EleGain.value
        ? fld_part3EleGain.value
        : fld_part3AdjGain.value;
    // A reduction below zero would add to the capital gain.
    fld_part3Result = notBelowZero(reduction);
}

// Each page is built when its tab is first shown.
int TaxData_T2091::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2091_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2091_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2091_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2091_tab4>(4, this));
    // The size of the whole list, which includes makers that the caller had already put in.
    return static_cast<int>(makers.size());
}

int TaxData_T2091::Calculate01()
{
    fld_year = TaxYear::Text;
    calculateAddress();
    fld_9956 = fld_year1.value + fld_year2.value;
    fld_Year1Total = fld_9956.value;
    calculateYearsOwned();
    calculatePart1();
    calculatePart2();

    fld_53 = fld_23.value;
    if (fld_Part2Apply.value && fld_23.value > fld_52.value)
        fld_53 = fld_52.value;

    calculateWorksheetPart1();
    calculateWorksheetPart2();
    calculateWorksheetPart3();

    fld_55 = fld_part3Result.value;
    fld_54 = fld_53.value;
    fld_56 = notBelowZero(fld_53.value - fld_part3Result.value);
    return 0;
}

int TaxData_T2091::Validate(unsigned char, std::list<CString> &messages)
{
    int count = 0;
    // Adds the message and counts it in one place, so the number returned cannot drift from the
    // messages added here.
    auto missing = [&](const char *what) {
        messages.push_back(CString::asprintf("Please enter %s.", what));
        ++count;
    };
    if (formId() == Form::T1255 && fld_RepName.IsEmptyIfRemoveBlank())
        missing("the legal representative name.");
    validateAddr2(count,
        messages,
        fld_addr,
        fld_addr,
        fld_city,
        fld_iprov,
        fld_iCountry,
        fld_postcode,
        "%s in [%s] is empty or invalid.",
        "designated property address");
    if (fld_9955.IsEmptyIfRemoveBlank())
        missing("the acquisition year on page 1.");
    // The proceeds and the years are numbers without a blank state, so 0 is taken as not entered.
    if (isZeroAmount(fld_9954.value))
        missing("the proceeds of disposition on page 1.");
    if (isZeroAmount(fld_9956.value))
        missing("the total years designated (9956) on page 1.");
    return count;
}

void TaxData_T2091::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_STRING_VALUE_Func(9955, 4, fld_9955.value, param);
    NETFILE_DOLLAR_FIELD_Func(9954, fld_9954, param);
    // Clamped first so that a damaged amount cannot overflow the conversion.
    const double years
        = std::isfinite(fld_9956.value) ? std::clamp(fld_9956.value, -1e9, 1e9) : 0.0;
    // The conversion cuts off the fraction and pads to two digits, so 7.5 years become "07". An
    // amount that is not finite was replaced by 0 and becomes "00".
    NETFILE_STRING_VALUE_Func(9956, 2, CString::asprintf("%02d", int(years)), param);
}
