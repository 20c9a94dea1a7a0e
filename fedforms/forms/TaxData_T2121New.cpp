/*
 * Works out a fishing statement from its typed boxes, checks it, carries it into a new year and
 * writes its lines to the barcode record. Calculate01 is the centre: it takes vehicle costs,
 * capital cost allowance and home use from the shared statement bases, runs them through gross
 * income, expenses and the owner's share, and leaves net income in fld_9946. Validate and
 * WriteFreeData read the stored fields without recalculating, so they depend on Calculate01 having
 * run after the last edit. Loading a record and syncing the spouse's copy both finish by taking
 * the vehicle sales tax rates for the province then held.
 */
#include "TaxData_T2121New.h"

#include "CCCAClassTable.h"
#include "CPostCodeInfo.h"
#include "FormPageMaker.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MyDataStream.h"
#include "NetfileWriters.h"
#include "StatementRules.h"
#include "StringUtils.h"
#include "TaxForm_T2121New_CCAPage1.h"
#include "TaxForm_T2121New_CCAPage2.h"
#include "TaxForm_T2121New_tab1.h"
#include "TaxForm_T2121New_tab2.h"
#include "TaxForm_T2121New_tab3.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include "TaxYear.h"
#include "Validators.h"

#include <algorithm>
#include <iterator>

#include <QDate>

TaxData_T2121New::TaxData_T2121New()
    : CSharableTaxData_Form(Form::T2121.id)
{ }

TaxData_T2121New::~TaxData_T2121New() = default;

bool TaxData_T2121New::IsShared()
{
    // Both tests have to pass, so a share of exactly 100 is not shared, and amountExceeds decides
    // whether the gap below 100 counts. Calculate01 passes the answer on to the home use area.
    return fld_percentowner.value < 100.0 && amountExceeds(100.0, fld_percentowner.value);
}

void TaxData_T2121New::GetDisplayName(CString &name)
{
    // Only an empty name falls back to the base's display name; Validate is stricter and also
    // refuses a name made of blanks.
    if (!fld_boatname.value.IsEmpty())
        name = fld_boatname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

TaxData_T2121New &TaxData_T2121New::operator=(TaxData_T2121New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    return *this;
}

// Each page is built when its tab is first shown.
int TaxData_T2121New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2121New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2121New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2121New_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2121New_CCAPage1>(4, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2121New_CCAPage2>(5, this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle01>("Vehicle 1", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle02>("Vehicle 2", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle03>("Vehicle 3", this));
    return static_cast<int>(makers.size());
}

bool TaxData_T2121New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T2121New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, this, keepAll);
}

void TaxData_T2121New::SyncSharedData(CTaxData_Form *edited)
{
    // A false result ends the sync here, with neither the epop amounts nor the tax rates touched.
    if (!StatementRules::syncSpouseCopy(*this, edited))
        return;
    calculateEpop();
    takeStoredSalesTaxRates(fld_iProv.value);
}

int TaxData_T2121New::Serialize(unsigned version, const CString &passText, MyDataStream &ar)
{
    // The base has to run first: on loading it fills fld_iProv, which the tax rates are then taken
    // from. Saving takes no new rates.
    const int result = CTaxData_Form::Serialize(version, passText, ar);
    if (ar.IsLoading())
        takeStoredSalesTaxRates(fld_iProv.value);
    return result;
}

int TaxData_T2121New::Calculate01()
{
    // Postal code and province are settled first because the vehicle calculation below takes the
    // province.
    StatementRules::settlePostCode(fld_postcode, fld_iProv);
    StatementRules::calculateAssetAreas(*this, fld_b_rows, fld_c_rows, fld_d_rows, fld_e_rows);
    calculateCcaAreaA();
    // A negative allowance counts as nil: -250 gives 0, 1,200 stays 1,200.
    fld_exp_17 = std::max(0.0, fld_a_cca.value);

    // Overwrites whatever row 9 held, and has to come before the expense rows are added up.
    fld_exp_rows.row(kMotorVehicleLine).amount.value = calculateVehicles(fld_iProv.value);
    fld_deduct_partnership_6 = fld_deduct_rows.row(1).partnership.value
        + fld_deduct_rows.row(2).partnership.value + fld_deduct_rows.row(3).partnership.value
        + fld_deduct_rows.row(4).partnership.value + fld_deduct_rows.row(5).partnership.value;
    fld_9943.value = fld_deduct_partnership_6.value;
    fld_percentowner.value = heldInRange(fld_percentowner);
    double income = 0.0;
    for (const IncomeLine &line : fld_inc_rows)
        income += line.amount.value;
    fld_inc_a = std::max(0.0, income + fld_9600.value + fld_SharePsnInc.value);
    // Amount 4A on page 2 repeats gross income.
    fld_8299_1 = fld_inc_a.value;
    // With 3,000, 1,000 and 500 less 700 in fld_exp_14_e, fld_exp_14 is 3,800. No floor applies,
    // so a larger deduction makes it negative.
    fld_exp_14_d = fld_exp_14_a.value + fld_exp_14_b.value + fld_exp_14_c.value;
    fld_exp_14 = fld_exp_14_d.value - fld_exp_14_e.value;
    double expenses = 0.0;
    for (const ExpenseLine &line : fld_exp_rows)
        expenses += line.amount.value;
    fld_exp_16 = expenses + fld_exp_14.value + fld_exp_15.value;
    // The allowance joins only here, so fld_exp_16 is the total before it and fld_b the total
    // after it.
    fld_b = fld_exp_16.value + fld_exp_17.value;
    // Gross income of 47,000 less 27,000 leaves 20,000; a 60% share is 12,000, fld_9974 of 500
    // makes 12,500, and deductions of 1,500 leave 11,000 in fld_e. A loss passes through as a
    // negative amount.
    fld_9369 = fld_inc_a.value - fld_b.value;
    fld_c = fld_9369.value * fld_percentowner.value / 100.0;
    fld_9974_after = fld_c.value + fld_9974.value;
    fld_e = fld_9974_after.value - fld_9943.value;

    fld_9945.value = calculateHomeUse(*this, fld_e.value, IsShared(), fld_percentowner.value);
    fld_9946 = fld_e.value - fld_usehome_17.value;

    // This array and the next run in step: index k is co-owner row k + 1.
    CPercentField *percents[] = {&fld_coowner_rows.row(1).percent,
        &fld_coowner_rows.row(2).percent,
        &fld_coowner_rows.row(3).percent,
        &fld_coowner_rows.row(4).percent};
    CFloatField *incomes[] = {&fld_coowner_rows.row(1).netincome,
        &fld_coowner_rows.row(2).netincome,
        &fld_coowner_rows.row(3).netincome,
        &fld_coowner_rows.row(4).netincome};
    for (CPercentField *percent : percents)
        percent->value = heldInRange(*percent);
    for (size_t k = 0; k < std::size(incomes); ++k)
        *incomes[k] = fld_9369.value * percents[k]->value / 100.0;
    calculateEpop();
    return 0;
}

int TaxData_T2121New::Validate(unsigned char, std::list<CString> &messages)
{
    // The list may already hold messages, so the return value counts only those added here.
    const std::size_t before = messages.size();
    const char *const postCodeMessage
        = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    if (fld_boatname.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the boat name.");
    if (isCanProvince(fld_iProv.value)) {
        if (fld_postcode.IsEmptyIfRemoveBlank())
            messages.push_back(postCodeMessage);
        // Kept in a named variable because constData points into it during both checks.
        const QByteArray postCode = fld_postcode.value.toUtf8();
        // The province lookup runs only for a code whose format has passed.
        if (!CheckCAPostCode(postCode.constData())
            || !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(
                postCode.constData(), ENUMTYPE_PROVINCE(fld_iProv.value)))
            messages.push_back(postCodeMessage);
    }
    if (!fld_GSTNumber.IsEmptyIfRemoveBlank()
        && !CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        messages.push_back("Business number has the format of 123456789RT0001.");
    // The field starts at -1, meaning not answered.
    if (fld_accountmethod.value < 0)
        messages.push_back("Please choose the accounting method on page 1.");
    const CString shelter = fld_taxshelterID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        messages.push_back("Tax shelter number has the format of TS999999.");
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        messages.push_back("Partnership ID is a 9 digit number.");
    StatementRules::checkIndustryCode(fld_industrycode.value, messages);
    if (!StatementRules::isFiscalPeriodValid(fld_beginperiod.value, fld_endperiod.value))
        messages.push_back("Invalid business period dates were entered in form T2121.");
    if (!fld_bReviewSupportFld.IsChecked())
        messages.push_back("Please review the supporting fields for net fishing income. Check the "
                           "checkbox of reviewing supporting fields on page 1 of form T2121.");
    if (isZeroAmount(fld_percentowner.value))
        messages.push_back("Fishing ownership percentage on page 1 must be greater than zero.");
    const char *const marks = "*!";
    if (StringHasChars(fld_partnerID.value, marks) || StringHasChars(fld_taxshelterID.value, marks)
        || StringHasChars(fld_boatname.value, marks))
        messages.push_back(
            "Boat name, business number and partnership ID have invalid characters.");
    const CStringField *firstNames[] = {&fld_coowner_rows.row(1).name,
        &fld_coowner_rows.row(2).name,
        &fld_coowner_rows.row(3).name,
        &fld_coowner_rows.row(4).name};
    const CStringField *lastNames[] = {&fld_coowner_rows.row(1).lastname,
        &fld_coowner_rows.row(2).lastname,
        &fld_coowner_rows.row(3).lastname,
        &fld_coowner_rows.row(4).lastname};
    const int partners = 4;
    bool badName = false;
    // One message covers all four partners, however many names contain a barred mark.
    for (int k = 0; k < partners; ++k)
        badName = badName || StringHasChars(firstNames[k]->value, marks)
            || StringHasChars(lastNames[k]->value, marks);
    if (badName)
        messages.push_back("Partner's name have invalid characters.");
    StatementRules::checkPartnerShares(*this, messages);
    checkZeroEmissionAdditions(messages);
    return int(messages.size() - before);
}

void TaxData_T2121New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    struct Line
    {
        int code;
        CFloatField TaxData_T2121New::*field;
        // Lines the record must carry even at zero.
        bool required;
    };
    static const Line income[] = {
        {9600, &TaxData_T2121New::fld_9600, false},
        {8299, &TaxData_T2121New::fld_inc_a, true},
    };
    // Lines 4B to 4N.
    static const int expenseCodes[kExpenseLines]
        = {9138, 9062, 9224, 9136, 8690, 8710, 8523, 8760, 9281, 8810, 9137, 8860, 9060};
    static const Line lines[] = {
        {8963, &TaxData_T2121New::fld_exp_14, false},
        {9270, &TaxData_T2121New::fld_exp_15, false},
        {9936, &TaxData_T2121New::fld_exp_17, false},
        {9368, &TaxData_T2121New::fld_b, false},
        {9369, &TaxData_T2121New::fld_9369, true},
        {9943, &TaxData_T2121New::fld_9943, false},
        {9974, &TaxData_T2121New::fld_9974, false},
        {9945, &TaxData_T2121New::fld_9945, false},
        {9946, &TaxData_T2121New::fld_9946, true},
        {9931, &TaxData_T2121New::fld_9931, false},
        {9932, &TaxData_T2121New::fld_9932, false},
        {9933, &TaxData_T2121New::fld_9933, false},
        {9923, &TaxData_T2121New::fld_9923, false},
        {9924, &TaxData_T2121New::fld_9924, false},
        {9925, &TaxData_T2121New::fld_9925, false},
        {9927, &TaxData_T2121New::fld_9927, false},
        {9926, &TaxData_T2121New::fld_9926, false},
        {9928, &TaxData_T2121New::fld_9928, false},
    };
    auto write = [this, &param](const Line &line) {
        if (line.required)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(line.code, this->*line.field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(line.code, this->*line.field, param);
    };
    for (const Line &line : income)
        write(line);
    // Row numbers start at 1 and the code table at 0, so row 1 goes out as 9138 and row 9, the
    // vehicle line, as 9281. The table must keep the order of the rows.
    for (ExpenseLine &line : fld_exp_rows)
        NETFILE_DOLLAR_FIELD_Func(expenseCodes[line.number() - 1], line.amount, param);
    for (const Line &line : lines)
        write(line);
}
