/*
 * Works out a business, professional or commission statement together with its T1139 pages, then
 * checks it and writes its lines to the barcode record. Calculate01 first gathers what later sums
 * need (vehicles, capital cost allowance, worksheet sales and fees), settles which kind of income
 * applies, and then goes from gross income through expenses, the owner's share and home use to
 * fld_9946. calculateT1139 continues from that line, and netIncomeAfterT1139 picks the figure it
 * left. Validate and WriteFreeData read stored fields, so they rely on Calculate01 having run
 * since the last edit.
 */
#include "TaxData_T2125_New.h"

#include "CCCAClassTable.h"
#include "CPostCodeInfo.h"
#include "FormPageMaker.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MyDataStream.h"
#include "NetfileWriters.h"
#include "StatementRules.h"
#include "TaxForm_T2125_New_T1139Page1.h"
#include "TaxForm_T2125_New_T1139Page2.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include "TaxForm_T2125_New_tab1.h"
#include "TaxForm_T2125_New_tab2.h"
#include "TaxForm_T2125_New_tab3.h"
#include "TaxForm_T2125_New_tab4.h"
#include "TaxForm_T2125_New_tab5.h"
#include "TaxYear.h"
#include "Validators.h"
#include "WholeCount.h"

#include <QDate>

#include <algorithm>
#include <initializer_list>
#include <iterator>

// The form id is passed in because the same class serves the commission statement, which
// Calculate01 tells apart by that id.
TaxData_T2125_New::TaxData_T2125_New(ENUMTYPE_FORM formId)
    // Until the business has its province, its vehicles take Ontario's rate.
    : CSharableTaxData_Form(formId)
    , StatementVehicles(*salesTaxRateIn(Province::ON))
{
    // The area shared with the other statements starts these at "not answered"; a business
    // statement starts with no extra classes.
    fld_extra_cca.value = 0;
    // The count goes with the flag above: Serialize sets the flag from it, so both start at none.
    fld_extra_cca_count.value = 0;
}

TaxData_T2125_New::~TaxData_T2125_New() = default;

bool TaxData_T2125_New::IsShared()
{
    // A share of exactly 100 fails the first test; below that, amountExceeds decides whether the
    // gap counts.
    return fld_percentowner.value < 100.0 && amountExceeds(100.0, fld_percentowner.value);
}

void TaxData_T2125_New::GetDisplayName(CString &name)
{
    if (!fld_businessname.value.IsEmpty())
        name = fld_businessname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

TaxData_T2125_New &TaxData_T2125_New::operator=(TaxData_T2125_New &other)
{
    // The base copies every registered field, the sharable base's two included, and both
    // worksheets' amounts.
    CTaxData_Form::operator=(other);
    return *this;
}

// Ten pages of several hundred boxes: each is built when its tab is first shown.
int TaxData_T2125_New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2125_New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2125_New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2125_New_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2125_New_tab4>(4, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2125_New_tab5>(5, this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle01>("Vehicle 1", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle02>("Vehicle 2", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle03>("Vehicle 3", this));
    // The five tabs and three vehicle pages come first, which makes the T1139 pages the ninth and
    // tenth.
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_T1139Page1>("Page 9", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_T1139Page2>("Page 10", this));
    return static_cast<int>(makers.size());
}

bool TaxData_T2125_New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T2125_New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, this, keepAll);
}

void TaxData_T2125_New::SyncSharedData(CTaxData_Form *edited)
{
    // Saved before the sync, which may replace it with the edited statement's figure.
    const double homeClaim = fld_usehome_17.value;
    if (!StatementRules::syncSpouseCopy(*this, edited))
        return;
    // With the overwrite box ticked, the home use claim belongs to this copy, so its own figure is
    // put back.
    if (fld_ws_overwrite_homeuse.IsChecked())
        fld_usehome_17.value = homeClaim;
    takeStoredSalesTaxRates(fld_iProv.value);
}

int TaxData_T2125_New::Serialize(unsigned version, const CString &passText, MyDataStream &ar)
{
    // The base runs first: on loading it fills the count and the province that the steps below
    // read.
    const int result = CTaxData_Form::Serialize(version, passText, ar);
    // The flag says whether extra rows exist; a stored flag that already says so is kept as it
    // is, so that a record loads and saves to the same bytes.
    const bool extraRows = fld_extra_cca_count.value > 0;
    // Compares only whether the flag is above zero. A count of 3 with a flag of 0 sets it to 1, a
    // flag of 2 stays 2, and a count of 0 leaves a flag of -1 alone.
    if ((fld_extra_cca.value > 0) != extraRows)
        fld_extra_cca.value = extraRows ? 1 : 0;
    if (ar.IsLoading())
        takeStoredSalesTaxRates(fld_iProv.value);
    return result;
}

int TaxData_T2125_New::Calculate01()
{
    // This value and the next mirror the choice stored in fld_IsBusiOrProf; any other value means
    // no choice yet.
    const int businessKind = 0;
    const int professionalKind = 1;
    // Only the commission statement keeps a chosen accounting method; other forms are set back to
    // 0 at each calculation.
    if (formId() != Form::T2125_COMMISSION)
        fld_accountmethod.value = 0;
    StatementRules::settlePostCode(fld_postcode, fld_iProv);
    fld_websites.value = heldInRange(fld_websites);

    // The vehicle line and area A's allowance have to be ready before the expenses are added up.
    fld_exp_9281.value = calculateVehicles(fld_iProv.value);
    StatementRules::calculateAssetAreas(*this, fld_b_rows, fld_c_rows, fld_d_rows, fld_e_rows);
    calculateCcaAreaA();
    fld_deduct_partnership_6 = fld_deduct_rows.row(1).partnership.value
        + fld_deduct_rows.row(2).partnership.value + fld_deduct_rows.row(3).partnership.value
        + fld_deduct_rows.row(4).partnership.value + fld_deduct_rows.row(5).partnership.value;
    // Brings in sales and fees from the worksheets before the kind of income is chosen from them.
    CalculateBusinessFee();

    // Income typed in only one of Parts 1 and 2 chooses that part when none is chosen yet;
    // with both typed the check asks the user to choose.
    if (fld_IsBusiOrProf.value != businessKind && fld_IsBusiOrProf.value != professionalKind) {
        const auto typed = [](std::initializer_list<const CFloatField *> lines) {
            return std::any_of(lines.begin(), lines.end(), [](const CFloatField *line) {
                return isNonZeroAmount(line->value);
            });
        };
        const bool business = typed({&fld_busi_sales, &fld_busi_gst, &fld_busi_ii, &fld_busi_iii});
        const bool professional
            = typed({&fld_prof_fee, &fld_prof_gst, &fld_prof_ii, &fld_prof_iii, &fld_prof_wip2});
        if (business != professional)
            fld_IsBusiOrProf = business ? businessKind : professionalKind;
    }

    // Line 8000 by kind of income.
    if (fld_IsBusiOrProf.value == businessKind) {
        fld_b4_8000_busi = fld_busi_sales.value - fld_busi_gst.value;
        fld_busi_iv = fld_busi_ii.value - fld_busi_iii.value;
        fld_8000_busi = fld_b4_8000_busi.value + fld_busi_iv.value;
        // Clears the other kind's results so that they do not linger after a switch. The fee
        // worksheet is untouched, so switching back brings the fee in again.
        for (CFloatField *line :
            {&fld_prof_fee, &fld_prof_gst, &fld_prof_after_wip1, &fld_prof_iv, &fld_prof_8000})
            line->value = 0.0;
        fld_8000 = fld_8000_busi.value;
    } else if (fld_IsBusiOrProf.value == professionalKind) {
        for (CFloatField *line :
            {&fld_busi_sales, &fld_busi_gst, &fld_b4_8000_busi, &fld_busi_iv, &fld_8000_busi})
            line->value = 0.0;
        fld_prof_after_wip1 = fld_prof_fee.value - fld_prof_gst.value;
        fld_prof_iv = fld_prof_ii.value - fld_prof_iii.value;
        fld_prof_8000 = fld_prof_after_wip1.value + fld_prof_iv.value + fld_prof_wip2.value;
        fld_8000 = fld_prof_8000.value;
    } else {
        fld_8000.value = 0.0;
    }

    // Gross income and cost of goods sold.
    fld_before_8299 = fld_8290.value + fld_8230.value;
    fld_8299 = std::max(0.0, fld_8000.value + fld_before_8299.value);
    fld_8299_1 = fld_8299.value;
    fld_b4_8500
        = fld_8300.value + fld_8320.value + fld_8360.value + fld_8340.value + fld_8450.value;
    if (fld_8500.value > fld_b4_8500.value)
        fld_8500.value = fld_b4_8500.value;
    fld_8518 = std::max(0.0, fld_b4_8500.value - fld_8500.value);
    fld_8519 = fld_8299.value - fld_8518.value;

    // Total expenses, in the form's order.
    fld_cca = std::max(0.0, fld_a_cca.value);
    double expenses = 0.0;
    // Home use is not among these lines: it comes off after the owner's share. WriteFreeData has
    // its own table, so a new expense line has to be added in both places to be totalled and sent.
    for (const CFloatField *line : {&fld_exp_8521,
             &fld_exp_8590,
             &fld_exp_8760,
             &fld_exp_9275,
             &fld_exp_9224,
             &fld_exp_8690,
             &fld_exp_8710,
             &fld_exp_8960,
             &fld_exp_8871,
             &fld_exp_8523,
             &fld_exp_9281,
             &fld_exp_8810,
             &fld_exp_8811,
             &fld_exp_8860,
             &fld_exp_9180,
             &fld_exp_8910,
             &fld_exp_9060,
             &fld_exp_9200,
             &fld_exp_9220,
             &fld_exp_9270,
             &fld_cca})
        expenses += line->value;
    fld_exp_total = expenses;

    // Only business income carries cost of goods sold. For the rest the typed cost lines are
    // cleared and expenses come off gross income directly.
    if (fld_IsBusiOrProf.value == businessKind) {
        fld_grossprofit_b4_expense = fld_8519.value;
    } else {
        for (CFloatField *line : {&fld_8300, &fld_8320, &fld_8360, &fld_8340, &fld_8450, &fld_8500})
            line->value = 0.0;
        fld_grossprofit_b4_expense = fld_8299.value;
    }
    fld_9369 = fld_grossprofit_b4_expense.value - fld_exp_total.value;

    // The taxpayer's share: an entered share lies between 0 and line 9369.
    fld_percentowner.value = heldInRange(fld_percentowner);
    // Without the tick the share follows the percentage: 25% of 40,000 is 10,000.
    if (!fld_ws_9369_yourshare.IsChecked()) {
        fld_9369_yourshare = fld_9369.value * fld_percentowner.value / 100.0;
    } else if (isNegativeAmount(fld_9369.value)) {
        fld_9369_yourshare.value = std::clamp(fld_9369_yourshare.value, fld_9369.value, 0.0);
    } else {
        if (fld_9369_yourshare.value > fld_9369.value)
            fld_9369_yourshare.value = fld_9369.value;
        if (fld_9369_yourshare.value < 0.0)
            fld_9369_yourshare.value = 0.0;
    }
    // The journalism labour credit is shown but takes no part in the net income.
    fld_after_9974 = fld_9369_yourshare.value + fld_9974.value;
    fld_9943 = fld_deduct_partnership_6.value;
    fld_b4_9945 = fld_after_9974.value - fld_9943.value;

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
        *incomes[k] = percents[k]->value * fld_9369.value / 100.0;
    calculateEpop();

    // Must come before fld_9946, which subtracts fld_usehome_17 and not the value returned here.
    fld_9945 = calculateHomeUse(*this, fld_b4_9945.value, IsShared(), fld_percentowner.value);
    fld_9946 = fld_b4_9945.value - fld_usehome_17.value;

    // Starts from fld_9946, so it can only run once that line is final.
    calculateT1139();
    calcIfPrintExtraPages();
    return 0;
}

// Recalculates nothing: it picks the line calculateT1139 last left. Both use t1139UsesPart5 to
// choose the part and have to agree, since the part not in use is held at 0.
double TaxData_T2125_New::netIncomeAfterT1139() const
{
    if (!fld_bT1139.IsChecked())
        return fld_9946.value;
    return t1139UsesPart5() ? fld_5_k.value : fld_4_f.value;
}

void TaxData_T2125_New::calculateT1139()
{
    // Emptied first, so the part not in use, or both when the box is not ticked, shows nothing
    // from an earlier calculation.
    for (CFloatField *line : {&fld_1_a, &fld_4_d, &fld_4_f, &fld_5_g, &fld_5_i, &fld_5_k})
        line->value = 0.0;
    if (fld_bT1139.IsChecked()) {
        if (!t1139UsesPart5()) {
            fld_1_a = fld_9946.value;
            fld_4_d = fld_1_a.value + fld_AddBusiIncome.value;
            fld_4_f = fld_4_d.value - fld_4_e.value;
        } else {
            // Part 5 leaves fld_1_a at 0, so the proration below then starts from nothing.
            fld_5_g = fld_9946.value;
            fld_5_i = fld_5_g.value + fld_5_h.value;
            fld_5_k = fld_5_i.value - fld_5_j.value;
        }
    }
    // Part 2, as the 2023 form works it: the income of line A less the lesser capital gains
    // amount, prorated by days; the form enters a negative result as nil.
    fld_2C = std::min(fld_2A.value, fld_2B.value);
    // With 30,000 on fld_1_a and a lesser gain of 2,000, 28,000 remains; 73 days of 365 give 0.2,
    // so fld_AmtB is 5,600.
    fld_2D = fld_1_a.value - fld_2C.value;
    fld_2G = div(fld_2E.value, fld_2F.value, 0.0);
    fld_AmtB = std::max(0.0, fld_2D.value * fld_2G.value);
}

// The two page values add up like flags: 0 for no extra page, 1 for area A, 2 for areas B to E, 3
// for both.
void TaxData_T2125_New::calcIfPrintExtraPages()
{
    const int areaAPage = 1;
    const int areasPage = 2;
    const int firstAreaAExtraRow = 5;
    // Assigned afresh, so the addition further down cannot build up over repeated calculations.
    fld_ws_printMoreCCA.value = hasClassFromRow(firstAreaAExtraRow) ? areaAPage : 0;
    bool areaRows = false;
    const int firstAreaExtraRow = 3;
    for (const auto *area : {&fld_b_rows, &fld_c_rows, &fld_d_rows, &fld_e_rows}) {
        for (int row = firstAreaExtraRow; row <= area->kRows; ++row)
            areaRows = areaRows || !area->row(row).classNumber.IsZero();
    }
    if (areaRows)
        fld_ws_printMoreCCA.value += areasPage;
}

int TaxData_T2125_New::Validate(unsigned char, std::list<CString> &messages)
{
    // The list may already hold messages; the return value counts only those added here.
    const std::size_t before = messages.size();
    const char *const postCodeMessage
        = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    const int maxBusinessName = 24;
    // The cast turns a negative choice into a very large number, so one comparison refuses it
    // along with anything above 1.
    if (unsigned(fld_IsBusiOrProf.value) > 1)
        messages.push_back("Please choose if it's for business or professional income.");
    if (fld_businessname.value.GetLength() == 0)
        messages.push_back("Please enter the business name.");
    else if (fld_businessname.value.GetLength() > maxBusinessName)
        messages.push_back("Please shorten the business name to no more than 24 letters.");
    // This number and the two identifiers after it are optional: blanks pass, and what is entered
    // is checked without its surrounding spaces.
    const CString businessNumber = fld_GSTNumber.GetTrimedString();
    if (!businessNumber.IsEmpty() && !CheckGSTAccountNumber(businessNumber))
        messages.push_back("Business number has the format of 123456789RT0001.");
    const CString shelter = fld_taxshelter_num.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        messages.push_back("Tax shelter number has the format of TS999999.");
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        messages.push_back("Partnership ID is a 9 digit number.");
    if (fld_businessaddr.IsEmptyIfRemoveBlank() || fld_town.IsEmptyIfRemoveBlank())
        messages.push_back(
            "Please enter the address, city, province and postcode of the business.");
    if (isCanProvince(fld_iProv.value)) {
        if (fld_postcode.IsEmptyIfRemoveBlank())
            messages.push_back(postCodeMessage);
        const QByteArray postCode = fld_postcode.value.toUtf8();
        if (!CheckCAPostCode(postCode.constData())
            || !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(
                postCode.constData(), ENUMTYPE_PROVINCE(fld_iProv.value)))
            messages.push_back(postCodeMessage);
    }
    StatementRules::checkIndustryCode(fld_industrycode.value, messages);
    if (!StatementRules::isFiscalPeriodValid(fld_beginperiod.value, fld_endperiod.value))
        messages.push_back(
            "Invalid business period dates were entered in form T2125 or Commission.");
    if (isZeroAmount(fld_percentowner.value))
        messages.push_back("Business ownership percentage on page 1 must be greater than zero.");
    bool badText = false;
    for (const CStringField *text :
        {&fld_partnerID, &fld_taxshelter_num, &fld_businessname, &fld_businessaddr, &fld_town})
        badText = badText || StatementRules::hasForbiddenCharacters(text->value);
    if (badText)
        messages.push_back("Business name/address, business number, partnership ID and tax "
                           "shelter ID have invalid characters.");
    if (!CheckAddress(fld_businessaddr.value) || !CheckAddress(fld_town.value))
        messages.push_back("Business address or city name is invalid.");
    const CStringField *firstNames[] = {&fld_coowner_rows.row(1).name,
        &fld_coowner_rows.row(2).name,
        &fld_coowner_rows.row(3).name,
        &fld_coowner_rows.row(4).name};
    const CStringField *lastNames[] = {&fld_coowner_rows.row(1).lastname,
        &fld_coowner_rows.row(2).lastname,
        &fld_coowner_rows.row(3).lastname,
        &fld_coowner_rows.row(4).lastname};
    const CFloatField *percents[] = {&fld_coowner_rows.row(1).percent,
        &fld_coowner_rows.row(2).percent,
        &fld_coowner_rows.row(3).percent,
        &fld_coowner_rows.row(4).percent};
    const int partners = 4;
    bool badName = false;
    for (int k = 0; k < partners; ++k)
        badName = badName || StatementRules::hasForbiddenCharacters(firstNames[k]->value)
            || StatementRules::hasForbiddenCharacters(lastNames[k]->value);
    if (badName)
        messages.push_back("Partner's name have invalid characters.");
    const int entered
        = int(std::count_if(fld_http_rows.begin(), fld_http_rows.end(), [](const WebsiteRow &site) {
              return !site.address.IsEmptyIfRemoveBlank();
          }));
    const int counted = wholeCount(fld_websites.value);
    const int maxWebsites = 5;
    // Only five addresses fit. A count of 3 with two addresses is reported, while a count of 8
    // cannot be matched and passes.
    if (entered != counted && counted <= maxWebsites)
        messages.push_back("Income-related website count is entered incorrectly.");
    if (isNegativeAmount(fld_8000.value))
        messages.push_back("Field 8000 on page 1 cannot be negative.");
    StatementRules::checkPartnerShares(
        fld_percentowner.value, firstNames, lastNames, percents, messages);
    checkZeroEmissionAdditions(messages);
    return int(messages.size() - before);
}

void TaxData_T2125_New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    struct Line
    {
        int code;
        CFloatField TaxData_T2125_New::*field;
        // Lines the record must carry even at zero.
        bool required;
    };
    static const Line opening[] = {
        {8000, &TaxData_T2125_New::fld_8000, false},
        {8290, &TaxData_T2125_New::fld_8290, false},
        {8230, &TaxData_T2125_New::fld_8230, false},
        {8299, &TaxData_T2125_New::fld_8299, true},
    };
    // Cost of goods sold, on a business statement only.
    static const Line goodsSold[] = {
        {8300, &TaxData_T2125_New::fld_8300, false},
        {8320, &TaxData_T2125_New::fld_8320, false},
        {8360, &TaxData_T2125_New::fld_8360, false},
        {8340, &TaxData_T2125_New::fld_8340, false},
        {8450, &TaxData_T2125_New::fld_8450, false},
        {8500, &TaxData_T2125_New::fld_8500, false},
        {8518, &TaxData_T2125_New::fld_8518, false},
        {8519, &TaxData_T2125_New::fld_8519, false},
    };
    static const Line closing[] = {
        {8521, &TaxData_T2125_New::fld_exp_8521, false},
        {8590, &TaxData_T2125_New::fld_exp_8590, false},
        {8760, &TaxData_T2125_New::fld_exp_8760, false},
        {9275, &TaxData_T2125_New::fld_exp_9275, false},
        {9224, &TaxData_T2125_New::fld_exp_9224, false},
        {8690, &TaxData_T2125_New::fld_exp_8690, false},
        {8710, &TaxData_T2125_New::fld_exp_8710, false},
        {8960, &TaxData_T2125_New::fld_exp_8960, false},
        {8871, &TaxData_T2125_New::fld_exp_8871, false},
        {8523, &TaxData_T2125_New::fld_exp_8523, false},
        {9281, &TaxData_T2125_New::fld_exp_9281, false},
        {8810, &TaxData_T2125_New::fld_exp_8810, false},
        {8811, &TaxData_T2125_New::fld_exp_8811, false},
        {8860, &TaxData_T2125_New::fld_exp_8860, false},
        {9180, &TaxData_T2125_New::fld_exp_9180, false},
        {8910, &TaxData_T2125_New::fld_exp_8910, false},
        {9060, &TaxData_T2125_New::fld_exp_9060, false},
        {9200, &TaxData_T2125_New::fld_exp_9200, false},
        {9220, &TaxData_T2125_New::fld_exp_9220, false},
        {9270, &TaxData_T2125_New::fld_exp_9270, false},
        {9936, &TaxData_T2125_New::fld_cca, false},
        {9368, &TaxData_T2125_New::fld_exp_total, false},
        {9369, &TaxData_T2125_New::fld_9369, true},
        {9974, &TaxData_T2125_New::fld_9974, false},
        {9943, &TaxData_T2125_New::fld_9943, false},
        {9945, &TaxData_T2125_New::fld_9945, false},
        {9946, &TaxData_T2125_New::fld_9946, true},
        {9931, &TaxData_T2125_New::fld_9931, false},
        {9932, &TaxData_T2125_New::fld_9932, false},
        {9933, &TaxData_T2125_New::fld_9933, false},
        {9925, &TaxData_T2125_New::fld_9925, false},
        {9927, &TaxData_T2125_New::fld_9927, false},
        {9926, &TaxData_T2125_New::fld_9926, false},
        {9928, &TaxData_T2125_New::fld_9928, false},
        {9923, &TaxData_T2125_New::fld_9923, false},
        {9924, &TaxData_T2125_New::fld_9924, false},
    };
    auto write = [this, &param](const Line &line) {
        if (line.required)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(line.code, this->*line.field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(line.code, this->*line.field, param);
    };
    std::for_each(std::begin(opening), std::end(opening), write);
    const int businessKind = 0;
    if (fld_IsBusiOrProf.value == businessKind)
        std::for_each(std::begin(goodsSold), std::end(goodsSold), write);
    std::for_each(std::begin(closing), std::end(closing), write);
}

// The worksheet totals replace whatever the two boxes held, so a lasting change to sales or fees
// has to be made in the worksheets. The result is 0 on every path.
long TaxData_T2125_New::CalculateBusinessFee()
{
    fld_busi_sales.value = m_wsBusiSales.fld_ws_a.value;
    fld_prof_fee.value = m_wsProfFee.fld_ws_a.value;
    return 0;
}
