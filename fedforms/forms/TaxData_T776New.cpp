#include "TaxData_T776New.h"

#include "CCCAClassTable.h"
#include "DateUtils.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "StatementRules.h"
#include "StringUtils.h"
#include "TaxForm_T776New_tab1.h"
#include "TaxForm_T776New_tab2.h"
#include "TaxForm_T776New_tab3.h"
#include "Validators.h"

#include <algorithm>
#include <iterator>

#include <QDate>

TaxData_T776New::TaxData_T776New()
    : CSharableTaxData_Form(Form::T776)
{
    registerField(fld_name, "fld_name");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_begindate, "fld_begindate");
    registerField(fld_enddate, "fld_enddate");
    registerField(fld_lastyear, "fld_lastyear");
    registerField(fld_addr, "fld_addr");
    registerField(fld_cityprov, "fld_cityprov");
    registerField(fld_iprov, "fld_iprov");
    registerField(fld_postcode, "fld_postcode");
    registerField(fld_businessname, "fld_businessname");
    registerField(fld_GSTNumber, "fld_GSTNumber");
    registerField(fld_taxshelter_ID, "fld_taxshelter_ID");
    registerField(fld_partnership_ID, "fld_partnership_ID");
    registerField(fld_industrycode, "fld_industrycode");
    registerField(fld_ownership, "fld_ownership");
    registerField(fld_ownership_percent, "fld_ownership_percent");
    registerField(fld_addr_preparer, "fld_addr_preparer");
    registerField(fld_city_preparer, "fld_city_preparer");
    registerField(fld_iprov_preparer, "fld_iprov_preparer");
    registerField(fld_postcode_preparer, "fld_postcode_preparer");
    registerField(fld_coowner_firstname_1, "fld_coowner_firstname_1");
    registerField(fld_coowner_lastname_1, "fld_coowner_lastname_1");
    registerField(fld_coowner_netincome_1, "fld_coowner_netincome_1");
    registerField(fld_coowner_percent_1, "fld_coowner_percent_1");
    registerField(fld_coowner_addr_1, "fld_coowner_addr_1");
    registerField(fld_coowner_firstname_2, "fld_coowner_firstname_2");
    registerField(fld_coowner_lastname_2, "fld_coowner_lastname_2");
    registerField(fld_coowner_netincome_2, "fld_coowner_netincome_2");
    registerField(fld_coowner_percent_2, "fld_coowner_percent_2");
    registerField(fld_coowner_addr_2, "fld_coowner_addr_2");
    registerField(fld_coowner_firstname_3, "fld_coowner_firstname_3");
    registerField(fld_coowner_lastname_3, "fld_coowner_lastname_3");
    registerField(fld_coowner_netincome_3, "fld_coowner_netincome_3");
    registerField(fld_coowner_percent_3, "fld_coowner_percent_3");
    registerField(fld_coowner_addr_3, "fld_coowner_addr_3");
    registerField(fld_coowner_firstname_4, "fld_coowner_firstname_4");
    registerField(fld_coowner_lastname_4, "fld_coowner_lastname_4");
    registerField(fld_coowner_netincome_4, "fld_coowner_netincome_4");
    registerField(fld_coowner_percent_4, "fld_coowner_percent_4");
    registerField(fld_coowner_addr_4, "fld_coowner_addr_4");
    registerField(fld_property_addr_1, "fld_property_addr_1");
    registerField(fld_property_units_1, "fld_property_units_1");
    registerField(fld_property_income_1, "fld_property_income_1");
    registerField(fld_property_addr_2, "fld_property_addr_2");
    registerField(fld_property_units_2, "fld_property_units_2");
    registerField(fld_property_income_2, "fld_property_income_2");
    registerField(fld_property_addr_3, "fld_property_addr_3");
    registerField(fld_property_units_3, "fld_property_units_3");
    registerField(fld_property_income_3, "fld_property_income_3");
    registerField(fld_property_addr_4, "fld_property_addr_4");
    registerField(fld_property_units_4, "fld_property_units_4");
    registerField(fld_property_income_4, "fld_property_income_4");
    registerField(fld_property_rent, "fld_property_rent");
    registerField(fld_property_other_income, "fld_property_other_income");
    registerField(fld_property_total_income, "fld_property_total_income");
    registerField(fld_bReviewSupportFld, "fld_bReviewSupportFld");
    registerField(fld_6765, "fld_6765");
    registerField(fld_5354, "fld_5354");
    registerField(fld_6783, "fld_6783");
    registerField(fld_pportion_usepercent, "fld_pportion_usepercent");
    registerField(fld_expense_1, "fld_expense_1");
    registerField(fld_personalexp_1, "fld_personalexp_1");
    registerField(fld_pportion_percent, "fld_pportion_percent");
    registerField(fld_expense_2, "fld_expense_2");
    registerField(fld_personalexp_2, "fld_personalexp_2");
    registerField(fld_expense_3, "fld_expense_3");
    registerField(fld_personalexp_3, "fld_personalexp_3");
    registerField(fld_expense_4, "fld_expense_4");
    registerField(fld_personalexp_4, "fld_personalexp_4");
    registerField(fld_expense_5, "fld_expense_5");
    registerField(fld_personalexp_5, "fld_personalexp_5");
    registerField(fld_expense_6, "fld_expense_6");
    registerField(fld_personalexp_6, "fld_personalexp_6");
    registerField(fld_expense_7, "fld_expense_7");
    registerField(fld_personalexp_7, "fld_personalexp_7");
    registerField(fld_expense_8, "fld_expense_8");
    registerField(fld_personalexp_8, "fld_personalexp_8");
    registerField(fld_expense_9, "fld_expense_9");
    registerField(fld_personalexp_9, "fld_personalexp_9");
    registerField(fld_expense_10, "fld_expense_10");
    registerField(fld_personalexp_10, "fld_personalexp_10");
    registerField(fld_expense_11, "fld_expense_11");
    registerField(fld_personalexp_11, "fld_personalexp_11");
    registerField(fld_expense_12, "fld_expense_12");
    registerField(fld_personalexp_12, "fld_personalexp_12");
    registerField(fld_expense_13, "fld_expense_13");
    registerField(fld_personalexp_13, "fld_personalexp_13");
    registerField(fld_expense_14, "fld_expense_14");
    registerField(fld_personalexp_14, "fld_personalexp_14");
    registerField(fld_b, "fld_b");
    registerField(fld_9369, "fld_9369");
    registerField(fld_c_overwrite, "fld_c_overwrite");
    registerField(fld_c, "fld_c");
    registerField(fld_9945, "fld_9945");
    registerField(fld_subtotal_1, "fld_subtotal_1");
    registerField(fld_9947, "fld_9947");
    registerField(fld_subtotal_2, "fld_subtotal_2");
    registerField(fld_9948, "fld_9948");
    registerField(fld_subtotal_3, "fld_subtotal_3");
    registerField(fld_9936, "fld_9936");
    registerField(fld_d, "fld_d");
    registerField(fld_yourshare_d, "fld_yourshare_d");
    registerField(fld_9974, "fld_9974");
    registerField(fld_9943, "fld_9943");
    registerField(fld_9946, "fld_9946");
    registerCcaAreaA(*this);
    registerField(fld_dontapplycownerpcnt, "fld_dontapplycownerpcnt");
    registerField(fld_b_1_1, "fld_b_1_1");
    registerField(fld_b_2_1, "fld_b_2_1");
    registerField(fld_b_3_1, "fld_b_3_1");
    registerField(fld_b_4_1, "fld_b_4_1");
    registerField(fld_b_5_1, "fld_b_5_1");
    registerField(fld_b_1_2, "fld_b_1_2");
    registerField(fld_b_2_2, "fld_b_2_2");
    registerField(fld_b_3_2, "fld_b_3_2");
    registerField(fld_b_4_2, "fld_b_4_2");
    registerField(fld_b_5_2, "fld_b_5_2");
    registerField(fld_b_1_3, "fld_b_1_3");
    registerField(fld_b_2_3, "fld_b_2_3");
    registerField(fld_b_3_3, "fld_b_3_3");
    registerField(fld_b_4_3, "fld_b_4_3");
    registerField(fld_b_5_3, "fld_b_5_3");
    registerField(fld_b_1_4, "fld_b_1_4");
    registerField(fld_b_2_4, "fld_b_2_4");
    registerField(fld_b_3_4, "fld_b_3_4");
    registerField(fld_b_4_4, "fld_b_4_4");
    registerField(fld_b_5_4, "fld_b_5_4");
    registerField(fld_9925, "fld_9925");
    registerField(fld_c_1_1, "fld_c_1_1");
    registerField(fld_c_2_1, "fld_c_2_1");
    registerField(fld_c_3_1, "fld_c_3_1");
    registerField(fld_c_4_1, "fld_c_4_1");
    registerField(fld_c_5_1, "fld_c_5_1");
    registerField(fld_c_1_2, "fld_c_1_2");
    registerField(fld_c_2_2, "fld_c_2_2");
    registerField(fld_c_3_2, "fld_c_3_2");
    registerField(fld_c_4_2, "fld_c_4_2");
    registerField(fld_c_5_2, "fld_c_5_2");
    registerField(fld_c_1_3, "fld_c_1_3");
    registerField(fld_c_2_3, "fld_c_2_3");
    registerField(fld_c_3_3, "fld_c_3_3");
    registerField(fld_c_4_3, "fld_c_4_3");
    registerField(fld_c_5_3, "fld_c_5_3");
    registerField(fld_c_1_4, "fld_c_1_4");
    registerField(fld_c_2_4, "fld_c_2_4");
    registerField(fld_c_3_4, "fld_c_3_4");
    registerField(fld_c_4_4, "fld_c_4_4");
    registerField(fld_c_5_4, "fld_c_5_4");
    registerField(fld_9927, "fld_9927");
    registerField(fld_d_1_1, "fld_d_1_1");
    registerField(fld_d_2_1, "fld_d_2_1");
    registerField(fld_d_3_1, "fld_d_3_1");
    registerField(fld_d_4_1, "fld_d_4_1");
    registerField(fld_d_5_1, "fld_d_5_1");
    registerField(fld_d_1_2, "fld_d_1_2");
    registerField(fld_d_2_2, "fld_d_2_2");
    registerField(fld_d_3_2, "fld_d_3_2");
    registerField(fld_d_4_2, "fld_d_4_2");
    registerField(fld_d_5_2, "fld_d_5_2");
    registerField(fld_d_1_3, "fld_d_1_3");
    registerField(fld_d_2_3, "fld_d_2_3");
    registerField(fld_d_3_3, "fld_d_3_3");
    registerField(fld_d_4_3, "fld_d_4_3");
    registerField(fld_d_5_3, "fld_d_5_3");
    registerField(fld_d_1_4, "fld_d_1_4");
    registerField(fld_d_2_4, "fld_d_2_4");
    registerField(fld_d_3_4, "fld_d_3_4");
    registerField(fld_d_4_4, "fld_d_4_4");
    registerField(fld_d_5_4, "fld_d_5_4");
    registerField(fld_9926, "fld_9926");
    registerField(fld_e_1_1, "fld_e_1_1");
    registerField(fld_e_2_1, "fld_e_2_1");
    registerField(fld_e_3_1, "fld_e_3_1");
    registerField(fld_e_4_1, "fld_e_4_1");
    registerField(fld_e_5_1, "fld_e_5_1");
    registerField(fld_e_1_2, "fld_e_1_2");
    registerField(fld_e_2_2, "fld_e_2_2");
    registerField(fld_e_3_2, "fld_e_3_2");
    registerField(fld_e_4_2, "fld_e_4_2");
    registerField(fld_e_5_2, "fld_e_5_2");
    registerField(fld_e_1_3, "fld_e_1_3");
    registerField(fld_e_2_3, "fld_e_2_3");
    registerField(fld_e_3_3, "fld_e_3_3");
    registerField(fld_e_4_3, "fld_e_4_3");
    registerField(fld_e_5_3, "fld_e_5_3");
    registerField(fld_e_1_4, "fld_e_1_4");
    registerField(fld_e_2_4, "fld_e_2_4");
    registerField(fld_e_3_4, "fld_e_3_4");
    registerField(fld_e_4_4, "fld_e_4_4");
    registerField(fld_e_5_4, "fld_e_5_4");
    registerField(fld_9928, "fld_9928");
    registerField(fld_9923, "fld_9923");
    registerField(fld_9924, "fld_9924");
    registerField(fld_elect_105, "fld_elect_105");
    registerEpop(*this);
    fld_begindate = QDate(2023, 1, 1);
    fld_enddate = QDate(2023, 12, 31);
    fld_ownership_percent = 100.0;
}

TaxData_T776New::~TaxData_T776New() = default;

bool TaxData_T776New::IsShared()
{
    return fld_ownership_percent.value < 100.0 && amountExceeds(100.0, fld_ownership_percent.value);
}

void TaxData_T776New::GetDisplayName(CString &name)
{
    if (!fld_businessname.value.IsEmpty())
        name = fld_businessname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

TaxData_T776New &TaxData_T776New::operator=(TaxData_T776New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    m_bCCAReduced = other.m_bCCAReduced;
    return *this;
}

bool TaxData_T776New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T776New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, nullptr, keepAll);
}

void TaxData_T776New::SyncSharedData(CTaxData_Form *edited)
{
    auto *source = dynamic_cast<TaxData_T776New *>(edited);
    if (!source || source == this)
        return;
    const double ownPercent = fld_ownership_percent.value;
    const CString partnerFirstName = fld_coowner_firstname_1.value;
    const CString partnerLastName = fld_coowner_lastname_1.value;
    const double partnerPercent = fld_coowner_percent_1.value;
    *this = *source;
    fld_ownership_percent.value = fld_bOverwritePercentIfShared.IsChecked()
        ? ownPercent
        : 100.0 - source->fld_ownership_percent.value;
    fld_coowner_firstname_1.value = partnerFirstName;
    fld_coowner_lastname_1.value = partnerLastName;
    fld_coowner_percent_1.value = partnerPercent;
}

namespace {

enum Ownership { SoleProprietor = 0, Partnership = 1, CoOwner = 2 };

} // namespace

int TaxData_T776New::Calculate01()
{
    fld_industrycode = "531111";
    const int assetRows = 4;
    StatementRules::calculateAssetAreas(*this, assetRows);
    const double recapture = calculateCcaAreaA();

    if (fld_ownership_percent.value > 100.0)
        fld_ownership_percent.value = 100.0;
    const int ownership = fld_ownership.value;
    if (ownership == SoleProprietor)
        fld_ownership_percent.value = 100.0;
    const double share = fld_ownership_percent.value / 100.0;

    fld_property_rent = fld_property_income_1.value + fld_property_income_2.value
        + fld_property_income_3.value + fld_property_income_4.value;
    fld_property_total_income
        = std::max(0.0, fld_property_rent.value + fld_property_other_income.value);

    CFloatField *expenses[] = {&fld_expense_1,
        &fld_expense_2,
        &fld_expense_3,
        &fld_expense_4,
        &fld_expense_5,
        &fld_expense_6,
        &fld_expense_7,
        &fld_expense_8,
        &fld_expense_9,
        &fld_expense_10,
        &fld_expense_11,
        &fld_expense_12,
        &fld_expense_13};
    CFloatField *personal[] = {&fld_personalexp_1,
        &fld_personalexp_2,
        &fld_personalexp_3,
        &fld_personalexp_4,
        &fld_personalexp_5,
        &fld_personalexp_6,
        &fld_personalexp_7,
        &fld_personalexp_8,
        &fld_personalexp_9,
        &fld_personalexp_10,
        &fld_personalexp_11,
        &fld_personalexp_12,
        &fld_personalexp_13};
    StatementRules::boundPercent(fld_pportion_percent);
    double totalExpenses = 0.0;
    double totalPersonal = 0.0;
    for (size_t k = 0; k < std::size(expenses); ++k) {
        if (fld_pportion_usepercent.IsChecked())
            personal[k]->value = expenses[k]->value * fld_pportion_percent.value / 100.0;
        if (personal[k]->value > expenses[k]->value)
            personal[k]->value = expenses[k]->value;
        totalExpenses += expenses[k]->value;
        totalPersonal += personal[k]->value;
    }
    fld_expense_14 = totalExpenses;
    fld_personalexp_14 = totalPersonal;
    fld_b = totalExpenses - totalPersonal;
    fld_9369 = fld_property_total_income.value - fld_b.value;

    const bool entered = fld_c_overwrite.IsChecked();
    if (ownership == CoOwner && !entered)
        fld_c = share * fld_9369.value;
    else if (ownership == CoOwner) {
        // An entered share cannot exceed the income, nor lie below the loss.
        if (isPositiveAmount(fld_9369.value))
            fld_c.value = std::min(fld_c.value, fld_9369.value);
        else
            fld_c.value = std::max(fld_c.value, fld_9369.value);
    } else
        fld_c = fld_9369.value;
    if (ownership == Partnership)
        fld_9945 = 0.0;
    fld_subtotal_1 = fld_c.value - fld_9945.value;
    // A co-owner's recapture is scaled here, as its CCA is; a partner's is scaled once, with
    // the rest of amount 9, on amount 10.
    if (!entered)
        fld_9947 = ownership == CoOwner ? share * recapture : recapture;
    fld_subtotal_2 = fld_subtotal_1.value + fld_9947.value;
    fld_subtotal_3 = fld_subtotal_2.value - fld_9948.value;

    if (ownership == CoOwner)
        fld_9936 = fld_dontapplycownerpcnt.IsChecked() ? fld_a_cca.value : fld_a_cca.value * share;
    else {
        fld_9936 = fld_a_cca.value;
        fld_dontapplycownerpcnt.value = 0;
    }
    // CCA may not create or increase a loss; a dime over is claimed in full.
    const double slack = 0.1;
    m_bCCAReduced
        = fld_9936.value > fld_subtotal_3.value + slack && isPositiveAmount(fld_9936.value);
    if (m_bCCAReduced)
        fld_9936.value = fld_subtotal_3.value;
    if (fld_9936.value < 0.0)
        fld_9936.value = 0.0;
    fld_d = fld_subtotal_3.value - fld_9936.value;

    if (ownership == Partnership) {
        fld_yourshare_d = share * fld_d.value;
        fld_9946 = fld_yourshare_d.value + fld_9974.value - fld_9943.value;
    } else {
        fld_9943 = 0.0;
        fld_9974 = 0.0;
        fld_yourshare_d = 0.0;
        fld_9946 = fld_d.value;
    }

    CPercentField *partnerPercents[] = {&fld_coowner_percent_1,
        &fld_coowner_percent_2,
        &fld_coowner_percent_3,
        &fld_coowner_percent_4};
    CFloatField *partnerIncomes[] = {&fld_coowner_netincome_1,
        &fld_coowner_netincome_2,
        &fld_coowner_netincome_3,
        &fld_coowner_netincome_4};
    const bool incomesEntered = entered && ownership != Partnership && ownership != SoleProprietor;
    const double base = ownership == Partnership ? fld_yourshare_d.value : fld_c.value;
    for (size_t k = 0; k < std::size(partnerPercents); ++k) {
        if (partnerPercents[k]->value > 100.0)
            partnerPercents[k]->value = 100.0;
        if (ownership == SoleProprietor)
            *partnerIncomes[k] = 0.0;
        else if (!incomesEntered)
            *partnerIncomes[k]
                = div(partnerPercents[k]->value, fld_ownership_percent.value, 0.0) * base;
    }

    calculateEpop();
    const double expensingLimit = 1500000.0;
    const int associatedWithAgreement = 0;
    if (fld_elect_105.value == associatedWithAgreement) {
        fld_epop_name_1.value = fld_name.value;
        fld_epop_id_1.value = fld_SIN.value;
        fld_epop_limit = expensingLimit * fld_epop_pcnt_1.value / 100.0;
    } else
        fld_epop_limit = expensingLimit;
    return 0;
}

int TaxData_T776New::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const CString business = fld_GSTNumber.GetTrimedString();
    if (!business.IsEmpty() && !CheckGSTAccountNumber(business))
        messages.push_back("Business number has the format of 123456789RT0001.");
    const CString shelter = fld_taxshelter_ID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        messages.push_back("Tax shelter number has the format of TS999999.");
    const CString partnership = fld_partnership_ID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        messages.push_back("Partnership ID is a 9 digit number.");
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank()
        || fld_cityprov.IsEmptyIfRemoveBlank())
        messages.push_back(
            "Please enter the address, city, province and postcode of the rental business.");
    const QByteArray industryCode = fld_industrycode.value.toUtf8();
    if (!CheckNAICS(industryCode.constData()))
        messages.push_back(CString::asprintf(
            "The industry code %s is empty or invalid.", industryCode.constData()));
    const QByteArray postCode = fld_postcode.value.toUtf8();
    if (!CheckCAPostCode(postCode.constData()))
        messages.push_back(
            "Postal code should be in format of ANA NAN, leaving a space in the middle.");
    if (!StatementRules::isFiscalPeriodValid(fld_begindate.value, fld_enddate.value))
        messages.push_back("Invalid business period dates were entered in form T776.");
    if (!fld_bReviewSupportFld.IsChecked())
        messages.push_back("Please review the supporting field for net rental income. Check the "
                           "checkbox of reviewing supporting fields on page 1 of form T776.");
    if (StatementRules::hasForbiddenCharacters(fld_partnership_ID.value)
        || StatementRules::hasForbiddenCharacters(fld_taxshelter_ID.value)
        || StatementRules::hasForbiddenCharacters(fld_businessname.value)
        || StatementRules::hasForbiddenCharacters(fld_addr.value)
        || StatementRules::hasForbiddenCharacters(fld_cityprov.value)
        || !CheckAddress(fld_addr.value) || !CheckAddress(fld_cityprov.value))
        messages.push_back("Business name/address, business number, partnership ID and tax "
                           "shelter ID have invalid characters.");

    const CStringField *firstNames[] = {&fld_coowner_firstname_1,
        &fld_coowner_firstname_2,
        &fld_coowner_firstname_3,
        &fld_coowner_firstname_4};
    const CStringField *lastNames[] = {&fld_coowner_lastname_1,
        &fld_coowner_lastname_2,
        &fld_coowner_lastname_3,
        &fld_coowner_lastname_4};
    const CFloatField *percents[] = {&fld_coowner_percent_1,
        &fld_coowner_percent_2,
        &fld_coowner_percent_3,
        &fld_coowner_percent_4};
    const int partners = 4;
    bool badName = false;
    for (int k = 0; k < partners; ++k)
        badName = badName || StatementRules::hasForbiddenCharacters(firstNames[k]->value)
            || StatementRules::hasForbiddenCharacters(lastNames[k]->value);
    if (badName)
        messages.push_back("Co-owner's name have invalid characters.");
    if (isZeroAmount(fld_ownership_percent.value))
        messages.push_back("Rental ownership percentage on page 1 must be greater than zero.");
    if (m_bCCAReduced)
        messages.push_back(
            "T776 CCA claim amount is reduced since it cannot be used create a business loss.");
    // A number still at its placeholder reads as a duplicate.
    if (!CheckIfAllSomeStringsAreSame({fld_SIN.value}, {CString("000000000")}))
        messages.push_back("Duplicate partners' PIN. numbers were entered.");
    StatementRules::checkPartnerShares(
        fld_ownership_percent.value, firstNames, lastNames, percents, messages);
    return int(messages.size() - before);
}

void TaxData_T776New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    struct Line
    {
        int code;
        CFloatField TaxData_T776New::*field;
        // Lines the record must carry even at zero.
        bool required;
    };
    static const Line lines[] = {
        {8141, &TaxData_T776New::fld_property_rent, false},
        {8230, &TaxData_T776New::fld_property_other_income, false},
        {8299, &TaxData_T776New::fld_property_total_income, true},
        {8521, &TaxData_T776New::fld_expense_1, false},
        {8690, &TaxData_T776New::fld_expense_2, false},
        {8710, &TaxData_T776New::fld_expense_3, false},
        {8810, &TaxData_T776New::fld_expense_4, false},
        {8860, &TaxData_T776New::fld_expense_5, false},
        {8871, &TaxData_T776New::fld_expense_6, false},
        {8960, &TaxData_T776New::fld_expense_7, false},
        {9060, &TaxData_T776New::fld_expense_8, false},
        {9180, &TaxData_T776New::fld_expense_9, false},
        {9200, &TaxData_T776New::fld_expense_10, false},
        {9220, &TaxData_T776New::fld_expense_11, false},
        {9281, &TaxData_T776New::fld_expense_12, false},
        {9270, &TaxData_T776New::fld_expense_13, false},
        {9949, &TaxData_T776New::fld_personalexp_14, false},
        {9369, &TaxData_T776New::fld_9369, true},
        {9945, &TaxData_T776New::fld_9945, false},
        {9947, &TaxData_T776New::fld_9947, false},
        {9948, &TaxData_T776New::fld_9948, false},
        {9936, &TaxData_T776New::fld_9936, false},
        {9974, &TaxData_T776New::fld_9974, false},
        {9943, &TaxData_T776New::fld_9943, false},
        {9946, &TaxData_T776New::fld_9946, true},
        {9925, &TaxData_T776New::fld_9925, false},
        {9927, &TaxData_T776New::fld_9927, false},
        {9926, &TaxData_T776New::fld_9926, false},
        {9928, &TaxData_T776New::fld_9928, false},
        {9923, &TaxData_T776New::fld_9923, false},
        {9924, &TaxData_T776New::fld_9924, false},
    };
    for (const Line &line : lines) {
        if (line.required)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(line.code, this->*line.field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(line.code, this->*line.field, param);
    }
}

int TaxData_T776New::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T776New_tab1(1, this, owner));
    pages.push_back(new TaxForm_T776New_tab2(2, this, owner));
    pages.push_back(new TaxForm_T776New_tab3(3, this, owner));
    return 1;
}
