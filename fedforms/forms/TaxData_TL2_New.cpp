#include "TaxData_TL2_New.h"

#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_TL2_New_tab1.h"
#include "TaxForm_TL2_New_tab2.h"
#include "TaxForm_TL2_New_tab3.h"
#include "TaxYear.h"

#include <algorithm>

TaxData_TL2_New::TaxData_TL2_New()
    : CTaxData_Form(Form::TL2.id)
{ }

TaxData_TL2_New::~TaxData_TL2_New() = default;

void TaxData_TL2_New::GetDisplayName(CString &name)
{
    name.Empty();
}

namespace {

// The sum of one column over the trip rows of a table.
template <class Rows, class Column>
double columnTotal(const Rows &rows, Column column)
{
    double total = 0.0;
    for (const auto &row : rows)
        total += (row.*column).value;
    return total;
}

} // namespace

int TaxData_TL2_New::Calculate01()
{
    using PartA = TripRow<FileVersion::First>;
    using PartB = TripRow<FileVersion::V65859>;
    fld_meal_exp = columnTotal(fld_rows, &PartA::meal);
    fld_lodge_exp = columnTotal(fld_rows, &PartA::lodge);
    fld_part2B_meal_exp = columnTotal(fld_part2B_rows, &PartB::meal);
    fld_part2B_lodge_exp = columnTotal(fld_part2B_rows, &PartB::lodge);
    // Meals count at 50 %, those of long-haul truck drivers' travel periods at 80 %.
    const double mealShare = 0.5;
    const double longHaulMealShare = 0.8;
    fld_8523 = fld_meal_exp.value;
    fld_3 = std::max(0.0, fld_8523.value - fld_after_8523.value);
    fld_meal1 = fld_3.value * mealShare;
    fld_8528 = fld_part2B_meal_exp.value;
    fld_6 = std::max(0.0, fld_8528.value - fld_after_8528.value);
    fld_meal2 = fld_6.value * longHaulMealShare;
    fld_7 = fld_lodge_exp.value;
    fld_8 = fld_part2B_lodge_exp.value;
    fld_9 = fld_7.value + fld_8.value;
    fld_9200 = std::max(0.0, fld_9.value - fld_before_9200.value);
    fld_total = fld_meal1.value + fld_meal2.value + fld_9200.value;
    return 0;
}

int TaxData_TL2_New::Validate(unsigned char, std::list<CString> &messages)
{
    if (!isZeroAmount(fld_total.value))
        return 0;
    messages.push_back("Total claimable expense is 0, please remove this form from tax return.");
    return 1;
}

void TaxData_TL2_New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(8523, fld_8523, param);
    NETFILE_DOLLAR_FIELD_Func(8528, fld_8528, param);
    NETFILE_DOLLAR_FIELD_Func(9200, fld_9200, param);
}

// Each page is built when its tab is first shown.
int TaxData_TL2_New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_TL2_New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_TL2_New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_TL2_New_tab3>(3, this));
    return static_cast<int>(makers.size());
}
