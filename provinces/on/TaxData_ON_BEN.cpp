#include "TaxData_ON_BEN.h"
#include "AdjustedFamilyIncome.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_ON_BEN_tab1.h"
#include "TaxForm_ON_BEN_tab2.h"
#include "Validators.h"

#include <algorithm>
#include <string>

TaxData_ON_BEN::TaxData_ON_BEN()
    : CTaxData_Form(Form::ON_BEN)
{ }

void TaxData_ON_BEN::registerRows()
{
    for (int row = 0; row < ResidenceCount; ++row) {
        Residence &r = m_residences[row];
        const std::string n = std::to_string(row + 1);
        registerField(r.address, ("fld_addr_" + n).c_str());
        registerField(r.postcode, ("fld_postcode_" + n).c_str());
        // The months lived at the address, of the year's 12.
        registerField(r.months, ("fld_month_" + n).c_str(), TypedHold::monthsOfTheYear());
        registerField(r.paid, ("fld_proptax_" + n).c_str());
        registerField(r.isPropertyTax, ("fld_isPropTax_" + n).c_str());
        registerField(r.isLongTermCareHome, ("fld_isLongTermCareHome_" + n).c_str());
        registerField(r.landlord, ("fld_landlord_" + n).c_str());
    }
}

TaxData_ON_BEN::~TaxData_ON_BEN() = default;

int TaxData_ON_BEN::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_ON_BEN_tab1, TaxForm_ON_BEN_tab2>(makers, this);
}

int TaxData_ON_BEN::Calculate01()
{
    for (Residence &residence : m_residences)
        keepCAPostCodeCanonical(residence.postcode);
    if (!isOntario()) {
        for (CBoolField *box : {static_cast<CBoolField *>(&fld_OEPTC_apply),
                 &fld_NOEC_apply,
                 &fld_6109,
                 &fld_6113,
                 &fld_6108,
                 &fld_bStudent})
            box->value = 0;
        for (CFloatField *line : {&fld_6110, &fld_6112, &fld_6121, &fld_6123})
            line->value = 0.0;
    }
    if (separatedForMedicalReasons() || m_bSpouseNonResident) {
        for (CFloatField *line : {&fld_spouse_t1_236, &fld_spouse_t1_213, &fld_spouse_UCCB})
            line->value = 0.0;
    }
    AdjustedFamilyIncome::usualLines(*this);

    double rent = 0.0, propertyTax = 0.0, longTermCare = 0.0;
    for (Residence &r : m_residences) {
        r.months.value = heldInRange(r.months);
        if (r.isLongTermCareHome.IsChecked()) {
            r.isPropertyTax.value = 0;
            longTermCare += r.paid.value;
        } else if (r.isPropertyTax.IsChecked()) {
            propertyTax += r.paid.value;
        } else {
            rent += r.paid.value;
        }
    }
    fld_6110 = rent;
    fld_6112 = propertyTax;
    if (longTermCare > fld_6123.value)
        fld_6123 = longTermCare;
    return 0;
}

namespace {

const OnceAFamilyClaim::Words familyApplicationWords {
    "Ontario energy and property tax credit, the Northern Ontario energy credit or the Ontario "
    "senior homeowners' property tax grant",
    "ON-BEN",
    "(the one who is 64 or older, if only one of you is): clear the applications on page 1 of "
    "one ON-BEN.",
    "(the one who is 64 or older, if only one of you is): clear the applications on page 1 of "
    "one ON-BEN."};

} // namespace

void TaxData_ON_BEN::familyClaims(OnceAFamilyClaim::Entries &claims)
{
    claims.push_back({OnceAFamilyClaim::Credit::OntarioEnergyAndPropertyTaxCredits,
        &familyApplicationWords,
        &m_familyApplication,
        [this] {
            return appliesForBoth();
        }});
}

bool TaxData_ON_BEN::appliesForBoth() const
{
    return isOntario() && !separatedForMedicalReasons()
        && (fld_OEPTC_apply.IsChecked() || fld_NOEC_apply.IsChecked() || fld_6113.IsChecked());
}

int TaxData_ON_BEN::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    m_familyApplication.tell(messages, familyApplicationWords, appliesForBoth(), 0.0);
    const bool separated = separatedForMedicalReasons();
    const bool addressBlank = fld_AddrF6108.value.toQString().trimmed().isEmpty();
    const bool noAmounts = isZeroAmount(fld_6110.value) && isZeroAmount(fld_6112.value)
        && isZeroAmount(fld_6121.value) && isZeroAmount(fld_6123.value);
    if (separated && m_bSpouseNonResident)
        messages.push_back(CString(
            "It's claimed that spouse or common-law partner is a non-resident, please clear "
            "field 61080 for involuntary separation."));
    if (separated && addressBlank)
        messages.push_back(CString("You checked field 61080 for involuntary separation, please "
                                   "also enter spouse address in the form."));
    if (m_bHasSpouse && !separated && !addressBlank)
        messages.push_back(
            CString("You didn't check field 61080 for involuntary separation, however entered a "
                    "separate address for spouse."));
    if (fld_6113.IsChecked() && isZeroAmount(fld_6112.value))
        messages.push_back(CString("You apply for the Ontario senior homeowners' property tax "
                                   "grant (OSHPTG) on page 1: enter the property tax paid for your "
                                   "principal residence on page 2."));
    if (energyCreditWithoutAmounts() && personsEnergyCreditApplication())
        messages.push_back(CString("You apply for the Ontario energy and property tax credit "
                                   "(OEPTC) on page 1, but page 2 gives none of what it is worked "
                                   "from: the rent or property tax paid for your principal "
                                   "residence, a designated student residence, the home energy "
                                   "costs paid on a reserve or the amount paid for a long-term "
                                   "care home."));
    if (fld_NOEC_apply.IsChecked() && !fld_bNorthernON.IsChecked())
        messages.push_back(CString("You apply for the Northern Ontario energy credit (NOEC): tick "
                                   "on page 1 that you were resident in Northern Ontario in the "
                                   "tax year."));
    if (fld_NOEC_apply.IsChecked() && noAmounts)
        messages.push_back(
            CString("You apply for the Northern Ontario energy credit (NOEC) on page "
                    "1, but page 2 gives none of what it is worked from: the rent "
                    "or property tax paid for your principal residence, the home "
                    "energy costs paid on a reserve or the amount paid for a "
                    "long-term care home."));
    const bool applied
        = fld_6113.IsChecked() || fld_OEPTC_apply.IsChecked() || fld_NOEC_apply.IsChecked();
    if (!applied && (!noAmounts || fld_bStudent.IsChecked()))
        messages.push_back(CString("Page 2 is filled in, but page 1 applies for no credit: tick "
                                   "the Ontario energy and property tax credit (OEPTC), the "
                                   "Northern Ontario energy credit (NOEC) or the senior "
                                   "homeowners' property tax grant (OSHPTG) you apply for."));
    if (!m_bHasSpouse && !m_bMaritalChange && isNonZeroAmount(fld_spouse_t1_236.value))
        messages.push_back(CString("Spousal net income is claimed, however marital status is not "
                                   "married or living common-law: clear the spouse's net income."));
    return int(messages.size() - before);
}

bool TaxData_ON_BEN::personsEnergyCreditApplication() const
{
    // The older releases ticked it as this one does, as the form was made.
    return fld_OEPTC_apply.personsEntryWins(
        typedMarksRecorded(), CField::OlderRelease::CouldWriteIt);
}

bool TaxData_ON_BEN::energyCreditWithoutAmounts() const
{
    const bool noAmounts = isZeroAmount(fld_6110.value) && isZeroAmount(fld_6112.value)
        && isZeroAmount(fld_6121.value) && isZeroAmount(fld_6123.value);
    return fld_OEPTC_apply.IsChecked() && noAmounts && !fld_bStudent.IsChecked();
}

void TaxData_ON_BEN::Warning(std::list<CString> &messages)
{
    // The program's own tick is no mistake of the person's: a note, which an error would not be.
    if (energyCreditWithoutAmounts() && !personsEnergyCreditApplication())
        messages.push_back(CString("Box 61020 on page 1 of ON-BEN, ticked for every person "
                                   "without a spouse, applies for the Ontario energy and property "
                                   "tax credit (OEPTC), but page 2 gives none of what it is worked "
                                   "from: enter the rent or property tax paid for your principal "
                                   "residence, a designated student residence, the home energy "
                                   "costs paid on a reserve or the amount paid for a long-term "
                                   "care home, or untick box 61020 if you do not apply."));
}

void TaxData_ON_BEN::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    if (!isOntario())
        return;
    constexpr int ticked = 1;
    const auto box = [&param](int code, const CBoolField &field) {
        if (field.IsChecked())
            NETFILE_NUMERIC_VALUE_Func(code, ticked, param);
    };
    box(61020, fld_OEPTC_apply);
    box(61040, fld_NOEC_apply);
    box(61060, fld_6109);
    box(61070, fld_6113);
    if (separatedForMedicalReasons())
        NETFILE_NUMERIC_VALUE_Func(61080, ticked, param);
    NETFILE_DOLLAR_FIELD_Func(61100, fld_6110, param);
    NETFILE_DOLLAR_FIELD_Func(61120, fld_6112, param);
    box(61140, fld_bStudent);
    NETFILE_DOLLAR_FIELD_Func(61210, fld_6121, param);
    NETFILE_DOLLAR_FIELD_Func(61230, fld_6123, param);
}
