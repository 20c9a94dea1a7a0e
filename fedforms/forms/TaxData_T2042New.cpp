#include "TaxData_T2042New.h"

#include "CCCAClassTable.h"
#include "CPostCodeInfo.h"
#include "FormPageMaker.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MyDataStream.h"
#include "NetfileWriters.h"
#include "StatementRules.h"
#include "TaxForm_T2042New_CCA01.h"
#include "TaxForm_T2042New_CCA02.h"
#include "TaxForm_T2042New_tab1.h"
#include "TaxForm_T2042New_tab2.h"
#include "TaxForm_T2042New_tab3.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include "TaxYear.h"
#include "Validators.h"

#include <algorithm>
#include <iterator>

#include <QDate>

TaxData_T2042New::TaxData_T2042New()
    : CSharableTaxData_Form(Form::T2042.id)
{ }

TaxData_T2042New::~TaxData_T2042New() = default;

bool TaxData_T2042New::IsShared()
{
    return fld_percentowner.value < 100.0 && amountExceeds(100.0, fld_percentowner.value);
}

void TaxData_T2042New::GetDisplayName(CString &name)
{
    if (!fld_farmname.value.IsEmpty())
        name = fld_farmname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

// Each page is built when its tab is first shown.
int TaxData_T2042New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2042New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2042New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2042New_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2042New_CCA01>(4, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2042New_CCA02>(5, this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle01>("Vehicle 1", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle02>("Vehicle 2", this));
    makers.push_back(FormPageMaker::titled<TaxForm_T2125_New_Vehicle03>("Vehicle 3", this));
    return static_cast<int>(makers.size());
}

TaxData_T2042New &TaxData_T2042New::operator=(TaxData_T2042New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    return *this;
}

bool TaxData_T2042New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T2042New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, this, keepAll);
}

void TaxData_T2042New::SyncSharedData(CTaxData_Form *edited)
{
    if (!StatementRules::syncSpouseCopy(*this, edited))
        return;
    calculateEpop();
    takeStoredSalesTaxRates(fld_iProv.value);
}

int TaxData_T2042New::Serialize(unsigned version, const CString &passText, MyDataStream &ar)
{
    const int result = CTaxData_Form::Serialize(version, passText, ar);
    if (ar.IsLoading())
        takeStoredSalesTaxRates(fld_iProv.value);
    return result;
}

void TaxData_T2042New::calculatePartXVII()
{
    double total = 0.0;
    for (Pre1972PropertyRow &row : fld_pre1972_rows) {
        row.rate.value = heldInRange(row.rate);
        row.allowance = row.rate.value * row.cost.value / 100.0;
        total += row.allowance.value;
    }
    fld_allowance_5 = total;
}

void TaxData_T2042New::calculateGrossIncome()
{
    double total = 0.0;
    for (const IncomeLine &line : fld_inc_rows)
        total += line.amount.value;
    for (const IncomeLine &line : fld_inc_rows_11)
        total += line.amount.value;
    total += fld_inc_33.value;
    fld_inc_34 = std::max(0.0, total);
    fld_9659 = fld_inc_34.value;
}

void TaxData_T2042New::calculateExpenses()
{
    fld_9790 = fld_expense_rows.row(28).amount.value + fld_expense_rows.row(29).amount.value;
    CFloatField *const lines[] = {&fld_9661,
        &fld_9662,
        &fld_9663,
        &fld_9664,
        &fld_9711,
        &fld_9712,
        &fld_9713,
        &fld_9760,
        &fld_9764,
        &fld_9795,
        &fld_9796,
        &fld_9797,
        &fld_9798,
        &fld_9799,
        &fld_9802,
        &fld_9803,
        &fld_9804,
        &fld_9805,
        &fld_9808,
        &fld_9809,
        &fld_9810,
        &fld_9811,
        &fld_9814,
        &fld_9819,
        &fld_9820,
        &fld_9937,
        &fld_9938,
        &fld_9790};
    double total = 0.0;
    for (CFloatField *line : lines)
        total += line->value;
    fld_b4_9936 = total;
    fld_cca = std::max(0.0, fld_allowance_5.value + fld_a_cca.value);
    fld_expense_total = fld_cca.value + fld_b4_9936.value;
}

void TaxData_T2042New::calculateOwnerShare()
{
    if (!fld_ws_9369_yourshare.IsChecked()) {
        fld_9369_yourshare = fld_c.value * fld_percentowner.value / 100.0;
        return;
    }
    // An entered share lies between 0 and the whole net income, on the side of its sign.
    fld_9369_yourshare.value = std::clamp(
        fld_9369_yourshare.value, std::min(fld_c.value, 0.0), std::max(fld_c.value, 0.0));
}

int TaxData_T2042New::Calculate01()
{
    StatementRules::settlePostCode(fld_postcode, fld_iProv);
    fld_percentowner.value = heldInRange(fld_percentowner);
    fld_deduct_partnership_6 = fld_deduct_rows.row(1).partnership.value
        + fld_deduct_rows.row(2).partnership.value + fld_deduct_rows.row(3).partnership.value
        + fld_deduct_rows.row(4).partnership.value + fld_deduct_rows.row(5).partnership.value;
    StatementRules::calculateAssetAreas(
        *this, fld_EquipAdd_rows, fld_b_rows, fld_c_rows, fld_d_rows);
    calculateCcaAreaA();
    calculatePartXVII();
    calculateGrossIncome();
    fld_9819 = calculateVehicles(fld_iProv.value);
    calculateExpenses();

    fld_9899 = fld_inc_34.value - fld_expense_total.value;
    fld_c = fld_9899.value + fld_9941.value + fld_9942.value;
    calculateOwnerShare();
    fld_after_9974 = fld_9974.value + fld_9369_yourshare.value + fld_9951.value;
    fld_9943 = fld_deduct_partnership_6.value;
    fld_b4_9945 = fld_after_9974.value - fld_9943.value;

    CPercentField *const percents[] = {&fld_coowner_rows.row(1).percent,
        &fld_coowner_rows.row(2).percent,
        &fld_coowner_rows.row(3).percent,
        &fld_coowner_rows.row(4).percent};
    CFloatField *const incomes[] = {&fld_coowner_rows.row(1).netincome,
        &fld_coowner_rows.row(2).netincome,
        &fld_coowner_rows.row(3).netincome,
        &fld_coowner_rows.row(4).netincome};
    for (CPercentField *percent : percents)
        percent->value = heldInRange(*percent);
    for (size_t k = 0; k < std::size(incomes); ++k)
        *incomes[k] = fld_c.value * percents[k]->value / 100.0;

    fld_9945 = calculateHomeUse(*this, fld_b4_9945.value, IsShared(), fld_percentowner.value);
    fld_9946 = fld_b4_9945.value - fld_9945.value;
    calculateEpop();
    return 0;
}

CString TaxData_T2042New::getEfileFarmAddress()
{
    CString address = fld_farmaddr.GetTrimedString();
    if (!fld_town.IsEmptyIfRemoveBlank())
        address = address + CString(" ") + fld_town.value;
    return address;
}

int TaxData_T2042New::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const char *const postCodeMessage
        = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    const int maxFarmName = 24;
    const int maxAddress = 50;
    if (fld_farmname.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the farm name.");
    if (fld_farmname.value.GetLength() > maxFarmName)
        messages.push_back(
            "Farm name is too long, make it shorter than 24 letters including spaces.");
    if (!fld_GSTNumber.IsEmptyIfRemoveBlank()
        && !CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        messages.push_back("Business number has the format of 123456789RT0001.");
    const CString shelter = fld_taxshelterID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        messages.push_back("Tax shelter number has the format of TS999999.");
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        messages.push_back("Partnership ID is a 9 digit number.");
    if (fld_farmaddr.IsEmptyIfRemoveBlank() || fld_town.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the address, city, province and postcode of the farm "
                           "business.");
    if (isCanProvince(fld_iProv.value)) {
        if (fld_postcode.IsEmptyIfRemoveBlank())
            messages.push_back(postCodeMessage);
        const QByteArray postCode = fld_postcode.value.toUtf8();
        if (!CheckCAPostCode(postCode.constData())
            || !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(
                postCode.constData(), ENUMTYPE_PROVINCE(fld_iProv.value)))
            messages.push_back(postCodeMessage);
    }
    if (getEfileFarmAddress().GetLength() > maxAddress)
        messages.push_back("Farm street/city/province address can not be more than 50 characters.");
    StatementRules::checkIndustryCode(fld_industrycode.value, messages);
    if (!StatementRules::isFiscalPeriodValid(fld_beginperiod.value, fld_endperiod.value))
        messages.push_back("Invalid business period dates were entered in form T2042.");
    if (fld_accountmethod.value < 0)
        messages.push_back("Please choose the accounting method on page 1.");
    const bool cashOnlyClaimed = isNonZeroAmount(fld_9937.value) || isNonZeroAmount(fld_9938.value)
        || isNonZeroAmount(fld_9941.value) || isNonZeroAmount(fld_9942.value);
    if (fld_accountmethod.value != 1 && cashOnlyClaimed)
        messages.push_back("Accounting method should be Cash since field 9937, 9938, 9941, "
                           "and/or 9942 is claimed.");
    if (!fld_bReviewSupportFld.IsChecked())
        messages.push_back("Please review the supporting fields for net farm income. Check the "
                           "checkbox of reviewing supporting fields on page 1 of form T2042.");
    if (isZeroAmount(fld_percentowner.value))
        messages.push_back("Farming ownership percentage on page 1 must be greater than zero.");
    bool badText = !CheckAddress(fld_farmaddr.value) || !CheckAddress(fld_town.value);
    for (const CStringField *text : {&fld_partnerID, &fld_farmname, &fld_farmaddr, &fld_town})
        badText = badText || StatementRules::hasForbiddenCharacters(text->value);
    if (badText)
        messages.push_back(
            "Farm name/address, business number and partnership ID have invalid characters.");

    bool badName = false;
    for (const CStringField *name : {&fld_coowner_rows.row(1).name,
             &fld_coowner_rows.row(1).lastname,
             &fld_coowner_rows.row(2).name,
             &fld_coowner_rows.row(2).lastname,
             &fld_coowner_rows.row(3).name,
             &fld_coowner_rows.row(3).lastname,
             &fld_coowner_rows.row(4).name,
             &fld_coowner_rows.row(4).lastname})
        badName = badName || StatementRules::hasForbiddenCharacters(name->value);
    if (badName)
        messages.push_back("Partner's name have invalid characters.");
    StatementRules::checkPartnerShares(*this, messages);
    checkZeroEmissionAdditions(messages);
    return int(messages.size() - before);
}

void TaxData_T2042New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    struct Line
    {
        int code;
        CFloatField TaxData_T2042New::*field;
        // Lines the record must carry even at zero.
        bool required;
    };
    // Lines 1 to 9, then 11 to 32.
    static const int incomeCodes[decltype(fld_inc_rows)::kRows]
        = {9371, 9372, 9373, 9374, 9375, 9376, 9377, 9378, 9370};
    static const int laterIncomeCodes[decltype(fld_inc_rows_11)::kRows] = {9421,
        9422,
        9423,
        9424,
        9420,
        9425,
        9426,
        9471,
        9472,
        9473,
        9474,
        9470,
        9476,
        9477,
        9520,
        9541,
        9542,
        9540,
        9570,
        9601,
        9604,
        9605};
    for (IncomeLine &line : fld_inc_rows)
        NETFILE_DOLLAR_FIELD_Func(incomeCodes[line.number() - 1], line.amount, param);
    for (IncomeLine &line : fld_inc_rows_11)
        NETFILE_DOLLAR_FIELD_Func(
            laterIncomeCodes[line.number() - fld_inc_rows_11.kFirst], line.amount, param);
    using T = TaxData_T2042New;
    static const Line lines[] = {
        {9600, &T::fld_inc_33, false},
        {9659, &T::fld_inc_34, true},
        {9661, &T::fld_9661, false},
        {9662, &T::fld_9662, false},
        {9663, &T::fld_9663, false},
        {9664, &T::fld_9664, false},
        {9711, &T::fld_9711, false},
        {9712, &T::fld_9712, false},
        {9713, &T::fld_9713, false},
        {9760, &T::fld_9760, false},
        {9764, &T::fld_9764, false},
        {9795, &T::fld_9795, false},
        {9796, &T::fld_9796, false},
        {9797, &T::fld_9797, false},
        {9798, &T::fld_9798, false},
        {9799, &T::fld_9799, false},
        {9802, &T::fld_9802, false},
        {9803, &T::fld_9803, false},
        {9804, &T::fld_9804, false},
        {9805, &T::fld_9805, false},
        {9808, &T::fld_9808, false},
        {9809, &T::fld_9809, false},
        {9810, &T::fld_9810, false},
        {9811, &T::fld_9811, false},
        {9814, &T::fld_9814, false},
        {9819, &T::fld_9819, false},
        {9820, &T::fld_9820, false},
        {9937, &T::fld_9937, false},
        {9938, &T::fld_9938, false},
        {9790, &T::fld_9790, false},
        {9936, &T::fld_cca, false},
        {9898, &T::fld_expense_total, false},
        {9899, &T::fld_9899, true},
        {9941, &T::fld_9941, false},
        {9942, &T::fld_9942, false},
        {9943, &T::fld_9943, false},
        {9951, &T::fld_9951, false},
        {9974, &T::fld_9974, false},
        {9945, &T::fld_9945, false},
        {9946, &T::fld_9946, true},
        {9925, &T::fld_9925, false},
        {9927, &T::fld_9927, false},
        {9926, &T::fld_9926, false},
        {9928, &T::fld_9928, false},
        {9923, &T::fld_9923, false},
        {9924, &T::fld_9924, false},
        {9929, &T::fld_9929, false},
        {9930, &T::fld_9930, false},
        {9931, &T::fld_9931, false},
        {9932, &T::fld_9932, false},
        {9933, &T::fld_9933, false},
    };
    for (const Line &line : lines) {
        CFloatField &field = this->*line.field;
        if (line.required)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(line.code, field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(line.code, field, param);
    }
}
