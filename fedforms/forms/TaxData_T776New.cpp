#include "TaxData_T776New.h"

#include "CCCAClassTable.h"
#include "DateUtils.h"
#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "StatementRules.h"
#include "StringUtils.h"
#include "TaxForm_T776New_tab1.h"
#include "TaxForm_T776New_tab2.h"
#include "TaxForm_T776New_tab3.h"
#include "TaxYear.h"
#include "Validators.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include <QDate>
#include <QStringList>

TaxData_T776New::TaxData_T776New()
    : CSharableTaxData_Form(Form::T776.id)
{ }

TaxData_T776New::~TaxData_T776New() = default;

bool TaxData_T776New::IsShared()
{
    return fld_ownership_percent.value < 100.0 && amountExceeds(100.0, fld_ownership_percent.value);
}

void TaxData_T776New::GetDisplayName(CString &name)
{
    if (!fld_businessname.IsEmptyIfRemoveBlank()) {
        name = fld_businessname.value;
        return;
    }
    // Without a business name a statement goes by its first property's address, so that one
    // statement is told from another in the form tree and the validation list.
    for (int n = 1; n <= decltype(fld_property_rows)::kRows; ++n) {
        const CStringField &address = fld_property_rows.row(n).addr;
        if (!address.IsEmptyIfRemoveBlank()) {
            name = address.GetTrimedString();
            return;
        }
    }
    CTaxData_Form::GetDisplayName(name);
}

TaxData_T776New &TaxData_T776New::operator=(TaxData_T776New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    m_bCCAReduced = other.m_bCCAReduced;
    m_ccaHeldForOtherLosses = other.m_ccaHeldForOtherLosses;
    m_ccaHeldForPartnershipLoss = other.m_ccaHeldForPartnershipLoss;
    m_claimsHeldBack = other.m_claimsHeldBack;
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
    const CString partnerFirstName = fld_coowner_rows.row(1).firstname.value;
    const CString partnerLastName = fld_coowner_rows.row(1).lastname.value;
    const double partnerPercent = fld_coowner_rows.row(1).percent.value;
    *this = *source;
    fld_ownership_percent.value = fld_bOverwritePercentIfShared.IsChecked()
        ? ownPercent
        : 100.0 - source->fld_ownership_percent.value;
    fld_coowner_rows.row(1).firstname.value = partnerFirstName;
    fld_coowner_rows.row(1).lastname.value = partnerLastName;
    fld_coowner_rows.row(1).percent.value = partnerPercent;
}

int TaxData_T776New::Calculate01()
{
    fld_industrycode = "531111";
    keepCAPostCodeCanonical(fld_postcode);
    keepCAPostCodeCanonical(fld_postcode_preparer);
    StatementRules::calculateAssetAreas(*this, fld_b_rows, fld_c_rows, fld_d_rows, fld_e_rows);
    const double recapture = calculateCcaAreaA();

    fld_ownership_percent.value = heldInRange(fld_ownership_percent);
    const int ownership = fld_ownership.value;
    if (ownership == SoleProprietor)
        fld_ownership_percent.value = 100.0;
    const double share = fld_ownership_percent.value / 100.0;

    fld_property_rent = fld_property_rows.row(1).income.value
        + fld_property_rows.row(2).income.value + fld_property_rows.row(3).income.value
        + fld_property_rows.row(4).income.value;
    fld_property_total_income
        = std::max(0.0, fld_property_rent.value + fld_property_other_income.value);

    fld_pportion_percent.value = heldInRange(fld_pportion_percent);
    double totalExpenses = 0.0;
    double totalPersonal = 0.0;
    for (int number = 1; number <= kExpenseLines; ++number) {
        ExpenseRow &line = expenseRow(number);
        if (fld_pportion_usepercent.IsChecked())
            line.personal.value = line.expense.value * fld_pportion_percent.value / 100.0;
        if (line.personal.value > line.expense.value)
            line.personal.value = line.expense.value;
        totalExpenses += line.expense.value;
        totalPersonal += line.personal.value;
    }
    expenseRow(kExpenseTotals).expense = totalExpenses;
    expenseRow(kExpenseTotals).personal = totalPersonal;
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

    if (ownership != CoOwner)
        fld_dontapplycownerpcnt.value = 0;
    // The whole CCA until the loss rule, which weighs all the person's rental statements
    // together, holds it back.
    m_bCCAReduced = false;
    m_ccaHeldForOtherLosses = false;
    m_ccaHeldForPartnershipLoss = false;
    calculateNetIncome();

    calculateEpop();
    const double expensingLimit = 1500000.0;
    const int associatedWithAgreement = 0;
    if (fld_elect_105.value == associatedWithAgreement) {
        epopRow(1).name.value = fld_name.value;
        epopRow(1).id.value = fld_SIN.value;
        fld_epop_limit = expensingLimit * epopRow(1).pcnt.value / 100.0;
    } else
        fld_epop_limit = expensingLimit;
    return 0;
}

void TaxData_T776New::calculateNetIncome()
{
    const int ownership = fld_ownership.value;
    const double share = fld_ownership_percent.value / 100.0;
    const bool shareOfCca = ownership == CoOwner && !fld_dontapplycownerpcnt.IsChecked();
    fld_9936 = shareOfCca ? fld_a_cca.value * share : fld_a_cca.value;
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

    CPercentField *partnerPercents[] = {&fld_coowner_rows.row(1).percent,
        &fld_coowner_rows.row(2).percent,
        &fld_coowner_rows.row(3).percent,
        &fld_coowner_rows.row(4).percent};
    CFloatField *partnerIncomes[] = {&fld_coowner_rows.row(1).netincome,
        &fld_coowner_rows.row(2).netincome,
        &fld_coowner_rows.row(3).netincome,
        &fld_coowner_rows.row(4).netincome};
    const bool incomesEntered
        = fld_c_overwrite.IsChecked() && ownership != Partnership && ownership != SoleProprietor;
    const double base = ownership == Partnership ? fld_yourshare_d.value : fld_c.value;
    for (size_t k = 0; k < std::size(partnerPercents); ++k) {
        partnerPercents[k]->value = heldInRange(*partnerPercents[k]);
        if (ownership == SoleProprietor)
            *partnerIncomes[k] = 0.0;
        else if (!incomesEntered)
            *partnerIncomes[k]
                = div(partnerPercents[k]->value, fld_ownership_percent.value, 0.0) * base;
    }
}

double TaxData_T776New::ccaShare() const
{
    // A co-owner's 9936 is the share of the rows' claims unless told otherwise; a partner's
    // share is taken of amount 9, after the CCA.
    const int ownership = fld_ownership.value;
    const bool shared = ownership == Partnership
        || (ownership == CoOwner && !fld_dontapplycownerpcnt.IsChecked());
    return shared ? fld_ownership_percent.value / 100.0 : 1.0;
}

void TaxData_T776New::holdCcaToRentalIncome(
    const std::list<TaxData_T776New *> &statements, double partnershipRents)
{
    // The CCA of all the person's rental properties together may not create or increase a
    // rental loss (Regulation 1100(11)): it is held to their net rental income before CCA, each
    // statement at the person's share, recapture in and terminal loss out (amount 8), with the
    // share of the rental partnerships' income or loss. A statement with a loss before CCA may
    // claim as long as the others cover it.
    double before = partnershipRents;
    double claimed = 0.0;
    for (const TaxData_T776New *statement : statements) {
        const double cca = statement->ccaShare() * statement->fld_a_cca.value;
        before += statement->fld_9946.value + cca;
        claimed += cca;
    }
    double excess = claimed - std::max(0.0, before);
    if (!isPositiveAmount(excess))
        return;

    // What gives way, across all statements: the slowest classes first (lowest column 17
    // rate), equal rates from the first statement's first row down, typed claims last. A
    // rental's claim is held to its income year after year, so the total taken is the same
    // whichever class gives it, and a building (class 1 at 4 %, 3, 6) that keeps its value
    // gives back on its sale, as recapture, the CCA claimed on it, while furniture, appliances
    // and vehicles (classes 8, 10) wear out and keep theirs.
    struct Claim
    {
        TaxData_T776New *statement;
        int number;
        bool typed;
        double rate;
    };
    std::vector<Claim> claims;
    for (TaxData_T776New *statement : statements) {
        if (!isPositiveAmount(statement->ccaShare()))
            continue;
        for (int r = 1; r <= StatementCcaAreaA::kRows; ++r) {
            const StatementCcaAreaA::Row &x = statement->row(r);
            if (x.claim.value > 0.0)
                claims.push_back({statement, r, x.claimOverride.IsChecked(), x.rate.value});
        }
    }
    std::stable_sort(claims.begin(), claims.end(), [](const Claim &a, const Claim &b) {
        if (a.typed != b.typed)
            return b.typed;
        return a.rate < b.rate;
    });
    std::map<TaxData_T776New *, double> heldBack;
    for (const Claim &c : claims) {
        if (!isPositiveAmount(excess))
            break;
        const double share = c.statement->ccaShare();
        const double claim = c.statement->row(c.number).claim.value;
        // The row's claim gives up whole cents, enough that its share covers what is left.
        const double wanted = std::min(claim, std::ceil(excess / share * 100.0 - 1e-6) / 100.0);
        const double taken = c.statement->holdBackClaim(c.number, wanted) * share;
        excess -= taken;
        heldBack[c.statement] += taken;
    }
    for (auto &[statement, taken] : heldBack) {
        // Its own amount 8 alone would have covered more of its CCA: another statement's loss
        // is (also) the reason.
        const double cca = statement->ccaShare() * statement->fld_a_cca.value;
        const double ownShortfall
            = std::max(0.0, cca - std::max(0.0, statement->fld_9946.value + cca));
        statement->totalClaims();
        statement->calculateNetIncome();
        statement->m_bCCAReduced = true;
        statement->m_ccaHeldForOtherLosses = amountExceeds(taken, ownShortfall);
        statement->m_ccaHeldForPartnershipLoss
            = statement->m_ccaHeldForOtherLosses && isNegativeAmount(partnershipRents);
    }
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
    StatementRules::checkIndustryCode(fld_industrycode.value, messages);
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

    const CStringField *firstNames[] = {&fld_coowner_rows.row(1).firstname,
        &fld_coowner_rows.row(2).firstname,
        &fld_coowner_rows.row(3).firstname,
        &fld_coowner_rows.row(4).firstname};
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
        messages.push_back("Co-owner's name have invalid characters.");
    if (isZeroAmount(fld_ownership_percent.value))
        messages.push_back("Rental ownership percentage on page 1 must be greater than zero.");
    if (m_bCCAReduced)
        messages.push_back(heldBackClaimsMessage());
    // A number still at its placeholder reads as a duplicate.
    if (!CheckIfAllSomeStringsAreSame({fld_SIN.value}, {CString("000000000")}))
        messages.push_back("Duplicate partners' PIN. numbers were entered.");
    StatementRules::checkPartnerShares(
        fld_ownership_percent.value, firstNames, lastNames, percents, messages);
    checkZeroEmissionAdditions(messages);
    return int(messages.size() - before);
}

CString TaxData_T776New::heldBackClaimsMessage()
{
    // "row 1 (class 1), row 2 (class 8) and row 4 (class 10)": each row named on its own, so that
    // a double-click on the message reaches the first.
    QStringList rows;
    for (int r = 1; r <= StatementCcaAreaA::kRows; ++r) {
        if (claimHeldBack(r))
            rows << QStringLiteral("row %1 (class %2)").arg(r).arg(row(r).classNumber.value);
    }
    QString named = rows.join(QStringLiteral(", "));
    if (rows.size() > 1)
        named.replace(named.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" and "));
    CString message(
        "T776 CCA claim amount is reduced since it cannot be used to create a rental loss.");
    if (!rows.isEmpty())
        message += CString(
            QStringLiteral(" Column 18 of Area A is lowered on %1; the CCA not claimed stays in "
                           "column 19 for later years.")
                .arg(named));
    if (m_ccaHeldForPartnershipLoss)
        message += " The loss of another rental statement or of a rental partnership (form "
                   "T5013) is the reason: the CCA of all the rental properties together, a "
                   "partnership's among them, may not create a rental loss.";
    else if (m_ccaHeldForOtherLosses)
        message += " The loss of another rental statement is the reason: the CCA of all the "
                   "rental properties together may not create a rental loss.";
    return message;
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
    static const Line income[] = {
        {8141, &TaxData_T776New::fld_property_rent, false},
        {8230, &TaxData_T776New::fld_property_other_income, false},
        {8299, &TaxData_T776New::fld_property_total_income, true},
    };
    // Lines 1 to 13, then the personal part of their total.
    static const int expenseCodes[kExpenseLines]
        = {8521, 8690, 8710, 8810, 8860, 8871, 8960, 9060, 9180, 9200, 9220, 9281, 9270};
    static const Line lines[] = {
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
    auto write = [this, &param](const Line &line) {
        if (line.required)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(line.code, this->*line.field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(line.code, this->*line.field, param);
    };
    for (const Line &line : income)
        write(line);
    for (int number = 1; number <= kExpenseLines; ++number)
        NETFILE_DOLLAR_FIELD_Func(expenseCodes[number - 1], expenseRow(number).expense, param);
    NETFILE_DOLLAR_FIELD_Func(9949, expenseRow(kExpenseTotals).personal, param);
    for (const Line &line : lines)
        write(line);
}

// Each page is built when its tab is first shown.
int TaxData_T776New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T776New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T776New_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T776New_tab3>(3, this));
    return static_cast<int>(makers.size());
}
