#include "TaxData_T1163New.h"

#include "CCCAClassTable.h"
#include "FormPageMaker.h"
#include "MathUtils.h"
#include "StatementRules.h"
#include "T1163CommodityList.h"
#include "TaxForm_T1163New_CCA01.h"
#include "TaxForm_T1163New_CCA02.h"
#include "TaxForm_T1163New_tab1.h"
#include "TaxForm_T1163New_tab2.h"
#include "TaxForm_T1163New_tab3.h"
#include "TaxForm_T1163New_tab4.h"
#include "TaxYear.h"
#include "Validators.h"

#include <QDate>

#include <algorithm>
#include <iterator>

TaxData_T1163New::TaxData_T1163New()
    : CSharableTaxData_Form(Form::T1163.id)
{ }

TaxData_T1163New::~TaxData_T1163New() = default;

bool TaxData_T1163New::IsShared()
{
    return fld_yourshare.value < 100.0 && amountExceeds(100.0, fld_yourshare.value);
}

void TaxData_T1163New::GetDisplayName(CString &name)
{
    if (!fld_farmname.value.IsEmpty())
        name = fld_farmname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

double TaxData_T1163New::sum(std::initializer_list<const CFloatField *> amounts)
{
    double total = 0.0;
    for (const CFloatField *amount : amounts)
        total += amount->value;
    return total;
}

double TaxData_T1163New::otherExpenses9896() const
{
    double total = fld_9896.value;
    for (const OtherExpense9896Row &row : fld_9896_rows)
        total += row.amount.value;
    return total;
}

template <size_t N>
double TaxData_T1163New::sum(const std::array<CFloatField *, N> &amounts)
{
    double total = 0.0;
    for (const CFloatField *amount : amounts)
        total += amount->value;
    return total;
}

std::array<CStringField *, TaxData_T1163New::kSaleRows> TaxData_T1163New::saleCodes()
{
    std::array<CStringField *, kSaleRows> codes {};
    for (int row = 1; row <= kSaleRows; ++row)
        codes[std::size_t(row - 1)] = &fld_qualifypayment_rows.row(row).code;
    return codes;
}

std::array<CFloatField *, TaxData_T1163New::kSaleRows> TaxData_T1163New::saleAmounts()
{
    std::array<CFloatField *, kSaleRows> amounts {};
    for (int row = 1; row <= kSaleRows; ++row)
        amounts[std::size_t(row - 1)] = &fld_qualifypayment_rows.row(row).sales;
    return amounts;
}

std::array<CStringField *, TaxData_T1163New::kPurchaseRows> TaxData_T1163New::purchaseCodes()
{
    std::array<CStringField *, kPurchaseRows> codes {};
    for (int row = 1; row <= kPurchaseRows; ++row)
        codes[std::size_t(row - 1)] = &fld_qualifypur_rows.row(row).code;
    return codes;
}

std::array<CFloatField *, TaxData_T1163New::kPurchaseRows> TaxData_T1163New::purchaseAmounts()
{
    std::array<CFloatField *, kPurchaseRows> amounts {};
    for (int row = 1; row <= kPurchaseRows; ++row)
        amounts[std::size_t(row - 1)] = &fld_qualifypur_rows.row(row).amount;
    return amounts;
}

TaxData_T1163New::Partner TaxData_T1163New::partner(int row)
{
    PartnerRow &x = fld_partner_rows.row(row >= 1 && row <= 4 ? row : 5);
    return {&x.pin, &x.firstName, &x.lastName, &x.businessName, &x.share};
}

TaxData_T1163New &TaxData_T1163New::operator=(TaxData_T1163New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    return *this;
}

// Each page is built when its tab is first shown.
int TaxData_T1163New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T1163New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1163New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1163New_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1163New_tab4>(4, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1163New_CCA01>(5, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1163New_CCA02>(6, this));
    return static_cast<int>(makers.size());
}

bool TaxData_T1163New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T1163New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, nullptr, keepAll);
}

void TaxData_T1163New::SyncSharedData(CTaxData_Form *edited)
{
    auto *source = dynamic_cast<TaxData_T1163New *>(edited);
    if (!source || source == this)
        return;
    const double ownShare = fld_yourshare.value;
    const CString partnerFirstName = fld_partner_rows.row(1).firstName.value;
    const CString partnerLastName = fld_partner_rows.row(1).lastName.value;
    const CString partnerBusinessName = fld_partner_rows.row(1).businessName.value;
    const double partnerShare = fld_partner_rows.row(1).share.value;
    const CString partnerPin = fld_partner_rows.row(1).pin.value;
    const CString pin = fld_NISA_number.value;
    *this = *source;
    fld_yourshare.value = fld_bOverwritePercentIfShared.IsChecked()
        ? ownShare
        : 100.0 - source->fld_yourshare.value;
    fld_partner_rows.row(1).firstName.value = partnerFirstName;
    fld_partner_rows.row(1).lastName.value = partnerLastName;
    fld_partner_rows.row(1).businessName.value = partnerBusinessName;
    fld_partner_rows.row(1).share.value = partnerShare;
    fld_partner_rows.row(1).pin.value = partnerPin;
    fld_NISA_number.value = pin;
}

void TaxData_T1163New::Warning(std::list<CString> &messages)
{
    if (fld_NISA_number.value.CompareNoCase("00000000") == 0)
        messages.push_back("Please confirm you want the AgriStability and AgriInvest PIN entered "
                           "as 8 zeros on page 1 of form T1163?");
    // A non-resident's farm that names no place is asked about, as every statement is.
    offTheReturnWarnings(messages);
}

int TaxData_T1163New::CalculateT1175()
{
    calculateCcaAreaA();

    CPercentField *const rates[] = {&fld_areaA_1972_rows.row(1).rate,
        &fld_areaA_1972_rows.row(2).rate,
        &fld_areaA_1972_rows.row(3).rate,
        &fld_areaA_1972_rows.row(4).rate,
        &fld_areaA_1972_rows.row(5).rate};
    CFloatField *const costs[] = {&fld_areaA_1972_rows.row(1).cost,
        &fld_areaA_1972_rows.row(2).cost,
        &fld_areaA_1972_rows.row(3).cost,
        &fld_areaA_1972_rows.row(4).cost,
        &fld_areaA_1972_rows.row(5).cost};
    CFloatField *const allowances[] = {&fld_areaA_1972_rows.row(1).CCA,
        &fld_areaA_1972_rows.row(2).CCA,
        &fld_areaA_1972_rows.row(3).CCA,
        &fld_areaA_1972_rows.row(4).CCA,
        &fld_areaA_1972_rows.row(5).CCA};
    double allowance = 0.0;
    for (size_t k = 0; k < std::size(rates); ++k) {
        rates[k]->value = heldInRange(*rates[k]);
        *allowances[k] = rates[k]->value * costs[k]->value / 100.0;
        allowance += allowances[k]->value;
    }
    fld_areaA_1972_CCA_6 = allowance;

    fld_areaB_subtotal = fld_areaB_heat.value + fld_areaB_electricity.value
        + fld_areaB_insurance.value + fld_areaB_maintenance.value + fld_areaB_mortgage.value
        + fld_areaB_proptax.value + fld_areaB_CCA.value + fld_areaB_other.value;
    fld_areaB_total = fld_areaB_CCAforward.value + fld_areaB_subtotal.value;

    // Equipment and building additions, then dispositions: lines 9925, 9927, 9926 and 9928.
    const bool businessAtLeastZero = true;
    StatementRules::calculateAssetAreas(
        *this, fld_areaC_rows, fld_areaD_rows, fld_areaE_rows, fld_areaF_rows, businessAtLeastZero);
    return 0;
}

int TaxData_T1163New::Calculate01()
{
    keepCAPostCodeCanonical(fld_postcode);
    keepCAPostCodeCanonical(fld_contact_postcode);
    if (fld_CompleteCycle.value == 0)
        fld_UnableDisaster.value = -1;
    CalculateT1175();
    if (fld_soleowner.value == 0)
        fld_yourshare.value = 100.0;

    for (CStringField *code : saleCodes())
        code->RemoveBlanks();
    fld_9950 = sum(saleAmounts());
    fld_total_B = fld_9540.value + fld_9544.value + fld_9574.value + fld_9575.value + fld_9601.value
        + fld_9605.value + fld_9607.value + fld_9610.value + fld_9611.value + fld_9612.value
        + fld_9613.value + fld_9614.value
        + (fld_9600_rows.row(1).amount.value + fld_9600_rows.row(2).amount.value
            + fld_9600_rows.row(3).amount.value + fld_9600_rows.row(4).amount.value
            + fld_9600_rows.row(5).amount.value);
    fld_9959 = std::max(0.0, fld_9950.value + fld_total_B.value);
    fld_9959_1.value = fld_9959.value;

    // Point-of-sale adjustments always take the first purchase row.
    fld_qualifypur_rows.row(1).specify.value = "Point of sale adjustments";
    fld_qualifypur_rows.row(1).code.value = "575";
    for (int k = 2; k <= kPurchaseRows; ++k)
        purchaseCodes()[k - 1]->RemoveBlanks();
    fld_9960 = sum(purchaseAmounts());

    fld_total_D = sum({&fld_9661,
        &fld_9662,
        &fld_9663,
        &fld_9665,
        &fld_9713,
        &fld_9714,
        &fld_9764,
        &fld_9799,
        &fld_9801,
        &fld_9802,
        &fld_9815,
        &fld_9822,
        &fld_9836,
        &fld_9953});
    fld_9936 = std::max(0.0, fld_a_cca.value + fld_areaA_1972_CCA_6.value - fld_areaB_CCA.value);
    fld_total_E = sum({&fld_9760,
                      &fld_9765,
                      &fld_9792,
                      &fld_9795,
                      &fld_9796,
                      &fld_9798,
                      &fld_9804,
                      &fld_9805,
                      &fld_9807,
                      &fld_9808,
                      &fld_9809,
                      &fld_9810,
                      &fld_9811,
                      &fld_9816,
                      &fld_9819,
                      &fld_9820,
                      &fld_9821,
                      &fld_9823,
                      &fld_9824,
                      &fld_9825,
                      &fld_9826,
                      &fld_9827,
                      &fld_9829,
                      &fld_9936,
                      &fld_9937,
                      &fld_9938})
        + otherExpenses9896();
    fld_9968 = fld_9960.value + fld_total_D.value + fld_total_E.value;
    // The expense page's summary repeats the three totals and line 9968.
    fld_9960_1.value = fld_9960.value;
    fld_total_D_1.value = fld_total_D.value;
    fld_total_E_1.value = fld_total_E.value;
    fld_9968_1.value = fld_9968.value;

    fld_9969 = fld_9959.value - fld_9968.value;
    fld_9940_after = fld_9969.value - fld_9940.value;
    fld_9942_after = fld_9941.value + fld_9942.value;
    fld_a = fld_9940_after.value + fld_9942_after.value;
    fld_your_pin.value = fld_NISA_number.value;
    fld_yourshare.value = heldInRange(fld_yourshare);
    if (fld_soleowner.value == 0)
        fld_b.value = fld_a.value;
    else
        fld_b = fld_a.value * fld_yourshare.value / 100.0;
    fld_b4_9944 = fld_b.value + fld_9951.value;
    fld_9944 = fld_b4_9944.value;
    // Home expenses can only bring a loss back towards zero.
    const double loss = -fld_9944.value;
    fld_9934.value = amountExceeds(loss, 0.0) ? std::min(loss, fld_areaB_total.value) : 0.0;
    fld_9934_after = fld_9934.value + fld_9944.value;
    fld_9946 = fld_9934_after.value + fld_9974.value;
    calculateEpop();
    return 0;
}

// A flat list of independent checks, each a condition or two and its message, and the list's
// order is the order the filer reads the messages in; cutting it would only split the list.
int TaxData_T1163New::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const char *const postCodeMessage
        = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    const char *const zeroShareMessage
        = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";
    if (ChkPhoneStrHasSomething(fld_fax.value) && !CheckPhoneNumber(fld_fax.value))
        messages.push_back("Telephone and/or fax number is not correct.");
    if (fld_hasContact.IsChecked()) {
        if (fld_contact_fn.IsEmptyIfRemoveBlank() || fld_contact_ln.IsEmptyIfRemoveBlank())
            messages.push_back("Please complete contact person firstname and lastname.");
        if (fld_iContactProv.value <= 0)
            messages.push_back("The province of contact person is not answered.");
        if (!CheckPhoneNumber(fld_contact_tel.value) || !CheckPhoneNumber(fld_contact_fax.value))
            messages.push_back("Contact person's telephone and/or fax number is not correct.");
    }
    if (fld_CompleteCycle.value < 0)
        messages.push_back("Answer whether a production cycle on at least one of the commodities "
                           "was completed.");
    if (fld_CompleteCycle.value == 1 && fld_UnableDisaster.value == -1)
        messages.push_back("Answer whether you are unable to complete a production cycle due to "
                           "disaster circumstances.");
    if (fld_bPublicOfficer.value < 0)
        messages.push_back("Answer whether any current or former federal public office holder or "
                           "employee of Agriculture and Agri-Food Canada participated in the "
                           "preparation of this form.");
    if (fld_farmsteadprov.value == 0)
        messages.push_back("Please choose the province of main farmstead on page 1.");
    const int longestFarmName = 24;
    if (fld_farmname.IsEmptyIfRemoveBlank()
        || fld_farmname.GetTrimedString().GetLength() > longestFarmName)
        messages.push_back(
            "Please enter the farm name and make sure the name is less than 24 characters.");
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the address and postcode of the farm.");
    if (fld_soleowner.value < 0)
        messages.push_back("Please specify the ownership type on page 2.");
    const bool partnership = fld_soleowner.value == 1;
    bool anyPartnerPin = false;
    for (int r = 1; r <= kCheckedPartners; ++r)
        anyPartnerPin = anyPartnerPin || !partner(r).pin->IsEmptyIfRemoveBlank();
    if (partnership && !anyPartnerPin)
        messages.push_back("Fill the partnership name, number and partner information on page 4.");
    if (!fld_partnernumber.IsEmptyIfRemoveBlank()
        && !CheckPartnershipIDOrFileID(fld_partnernumber.value))
        messages.push_back(
            "Invalid partnership number was entered. It should be of format NNNNNNNNN.");
    if (partnership && fld_partnernumber.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter partnership number on page 4, and make sure it's in "
                           "format NNNNNNNNN.");
    if (fld_accountmethod.value != 0 && fld_accountmethod.value != 1)
        messages.push_back("Select the accounting method on page 2.");
    const bool cashOnlyClaimed = isNonZeroAmount(fld_9937.value) || isNonZeroAmount(fld_9938.value)
        || isNonZeroAmount(fld_9941.value) || isNonZeroAmount(fld_9942.value);
    if (fld_accountmethod.value != 1 && cashOnlyClaimed)
        messages.push_back("Accounting method should be Cash since field 9937, 9938, 9941, "
                           "and/or 9942 is claimed.");
    StatementRules::checkIndustryCode(fld_industry_code.value, messages);
    if (!CheckNISAPIN(fld_NISA_number.value))
        messages.push_back("AgriStability and AgriInvest PIN is invalid, make sure it's 8 digits.");
    // This statement's period ends in 2023 only.
    if (!StatementRules::isFiscalPeriodValid(fld_beginperiod.value, fld_endperiod.value, false))
        messages.push_back("Invalid business period dates were entered.");
    if (!fld_contact_postcode.value.IsEmpty() && !CheckCAPostCode(fld_contact_postcode.value))
        messages.push_back(postCodeMessage);
    if (!CheckCAPostCode(fld_postcode.value))
        messages.push_back(postCodeMessage);

    auto invalidCode = [](const auto &codes) {
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            if (!IsValidT1163CommodityOrProgramPaymentCode((*it)->value))
                return true;
        }
        return false;
    };
    auto codeMissing = [](const auto &codes, const auto &amounts, size_t first) {
        for (size_t k = first; k < codes.size(); ++k) {
            if (isNonZeroAmount(amounts[k]->value) && codes[k]->value.IsEmpty())
                return true;
        }
        return false;
    };
    if (invalidCode(saleCodes()))
        messages.push_back(
            "There is invalid commodity or program payment code in page 2 section 4.");
    if (codeMissing(saleCodes(), saleAmounts(), 0))
        messages.push_back("Some qualifying commodities and program payments code is missing.");
    if (invalidCode(purchaseCodes()))
        messages.push_back(
            "There is invalid commodity or program payment code in page 3 section 5.");
    // Row 1 is the point-of-sale row whose code the calculation sets.
    if (codeMissing(purchaseCodes(), purchaseAmounts(), 1))
        messages.push_back(
            "Some qualifying commodities and repayments of program benefits code is missing.");
    if (!fld_bReviewSupportFld.IsChecked())
        messages.push_back("Please review the supporting fields for net farm income. Check the "
                           "checkbox of reviewing supporting fields on page 4.");

    auto anyForbidden = [](std::initializer_list<const CStringField *> texts) {
        for (const CStringField *text : texts) {
            if (StatementRules::hasForbiddenCharacters(text->value))
                return true;
        }
        return false;
    };
    if (anyForbidden({&fld_BusinessNumber, &fld_partnernumber, &fld_farmname, &fld_addr})
        || !CheckAddress(fld_addr.value))
        messages.push_back(
            "Farm name/address, business number and partnership ID have invalid characters.");
    if (anyForbidden({&fld_contact_fn, &fld_contact_ln, &fld_contact_addr, &fld_contact_city})
        || !CheckAddress(fld_contact_addr.value))
        messages.push_back("AgriStability and AgriInvest contact person's name, address and city "
                           "have invalid characters.");
    bool partnerForbidden = false;
    for (int r = 1; r <= kCheckedPartners; ++r) {
        const Partner p = partner(r);
        partnerForbidden
            = partnerForbidden || anyForbidden({p.pin, p.firstName, p.lastName, p.businessName});
    }
    if (partnerForbidden)
        messages.push_back("Partner's names and numbers have invalid characters.");

    std::list<CString> pins;
    for (int r = 1; r <= kCheckedPartners; ++r) {
        if (!partner(r).pin->IsEmptyIfRemoveBlank())
            pins.push_back(partner(r).pin->value);
    }
    pins.push_back(fld_NISA_number.value);
    // False when two entries are equal.
    if (!CheckIfAllSomeStringsAreSame(pins))
        messages.push_back("Duplicate partners' PIN. numbers were entered.");

    double shares = fld_yourshare.value;
    for (int r = 1; r <= kCheckedPartners; ++r)
        shares += partner(r).share->value;
    // The window is measured from 99.9995 below and from 100 above.
    if (amountExceeds(99.9995, shares) || amountExceeds(shares, 100.0))
        messages.push_back(
            "The total of all partners' ownership percentage doesn't equal 100 percent.");
    for (int r = 1; r <= kCheckedPartners; ++r) {
        const Partner p = partner(r);
        const bool named = !p.firstName->IsEmptyIfRemoveBlank()
            || !p.lastName->IsEmptyIfRemoveBlank() || !p.businessName->IsEmptyIfRemoveBlank();
        if (named && isZeroAmount(p.share->value))
            messages.push_back(zeroShareMessage);
    }
    if (isZeroAmount(fld_yourshare.value))
        messages.push_back(zeroShareMessage);
    for (int r = 1; r <= kCheckedPartners; ++r) {
        const Partner p = partner(r);
        if (!isPositiveAmount(p.share->value))
            continue;
        if (p.businessName->IsEmptyIfRemoveBlank()
            && (p.firstName->IsEmptyIfRemoveBlank() || p.lastName->IsEmptyIfRemoveBlank()))
            messages.push_back(CString::asprintf(
                "Partner's firstname or lastname, or business name is missing at row %d.", r));
        if (p.pin->IsEmptyIfRemoveBlank())
            messages.push_back(CString::asprintf("Partner's PIN at row %d is empty.", r));
        else if (!CheckNISAPIN(p.pin->value))
            messages.push_back(CString::asprintf("Partner's PIN at row %d invalid", r));
    }
    checkZeroEmissionAdditions(messages);
    return int(messages.size() - before);
}
