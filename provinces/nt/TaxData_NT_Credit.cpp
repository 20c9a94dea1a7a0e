#include "TaxData_NT_Credit.h"

#include "MathUtils.h"
#include "NTYear.h"
#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_NT_Credit_tab1.h"

#include <algorithm>

TaxData_NT_Credit::TaxData_NT_Credit()
    : CTaxData_Form(Form::NT479)
{ }

TaxData_NT_Credit::~TaxData_NT_Credit() = default;

int TaxData_NT_Credit::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_NT_Credit_tab1>(makers, this);
}

int TaxData_NT_Credit::Calculate01()
{
    const NTCostOfLivingCredit &year = NTYear.costOfLivingCredit;
    constexpr double maximumCredit = NTYear.costOfLivingCredit.maximum;
    constexpr double supplement = NTYear.costOfLivingCredit.supplement;
    fld_temp_3 = std::max(fld_fromline236.value - fld_fromline250.value, 0.0);
    fld_6054.value = std::min(fld_6054.value, m_dForeignIncomeLimit);
    fld_adjust_netinc = fld_temp_3.value - fld_6054.value;

    // The band of the cost of living tax credit the income falls in.
    const double income = std::max(fld_adjust_netinc.value, 0.0);
    fld_adjust_netinc = income;
    const NTCostOfLivingCredit::Band &band = income <= year.bands[1].threshold ? year.bands[0]
        : income <= year.bands[2].threshold                                    ? year.bands[1]
                                                                               : year.bands[2];
    const double credit
        = std::min((income - band.threshold) * band.rate + band.base, maximumCredit);
    fld_62460 = credit;
    // Above the income that reaches the maximum, the band lines stay empty.
    if (income <= year.maximumFrom) {
        fld_AdjInc = income;
        fld_IncThld6250 = band.threshold;
        fld_Rate6250 = band.rate;
        fld_MgnInc = income - band.threshold;
        fld_Base6250 = band.base;
        fld_MgnAmount = fld_MgnInc.value * band.rate;
        fld_Amt6250 = credit;
    } else {
        for (CFloatField *line : {&fld_AdjInc,
                 &fld_IncThld6250,
                 &fld_MgnInc,
                 &fld_Rate6250,
                 &fld_MgnAmount,
                 &fld_Base6250,
                 &fld_Amt6250})
            line->value = 0.0;
    }
    if (m_bBankrupt)
        fld_62460.value = 0.0;

    // Left to the spouse, the supplement gives nothing; the box stays the person's answer.
    const bool claimed = fld_bClaimCostLivingSupplement.IsChecked();
    const bool givenWay = claimed && m_supplementClaim.leftToSpouse();
    fld_basic_supplement = claimed ? supplement : 0.0;
    fld_6247 = claimed && m_bHasSpouse && !m_bBankrupt ? supplement : 0.0;
    fld_6247_after = fld_basic_supplement.value + fld_6247.value;
    fld_temp_10 = fld_62460.value;
    if (m_bHasSpouse && claimed)
        fld_6248 = m_bBankrupt ? 0.0 : std::min(fld_6248.value, maximumCredit);
    else
        fld_6248.value = 0.0;
    fld_temp_12 = fld_temp_10.value + fld_6248.value;
    fld_62490
        = claimed && !m_bBankrupt ? std::max(fld_6247_after.value - fld_temp_12.value, 0.0) : 0.0;
    m_supplementClaim.giveUp(givenWay ? fld_62490.value : 0.0);
    if (givenWay) {
        for (CFloatField *line : {&fld_basic_supplement,
                 &fld_6247,
                 &fld_6247_after,
                 &fld_6248,
                 &fld_temp_12,
                 &fld_62490})
            line->value = 0.0;
    }
    fld_62510 = m_bBankrupt ? 0.0 : std::min(fld_62490.value + fld_62460.value, maximumCredit);

    if (getMainTaxProvince() != Province::NT) {
        for (CFloatField *line : {&fld_6054,
                 &fld_adjust_netinc,
                 &fld_62460,
                 &fld_6247,
                 &fld_6247_after,
                 &fld_6248,
                 &fld_temp_12,
                 &fld_62490,
                 &fld_62510})
            line->value = 0.0;
    }
    return 0;
}

namespace {

const OnceAFamilyClaim::Words supplementClaimWords {"cost of living tax credit supplement",
    "NT479 for your family",
    "Clear the box that claims the supplement on this NT479.",
    "They clear the box on their NT479."};

} // namespace

void TaxData_NT_Credit::familyClaims(OnceAFamilyClaim::Entries &claims)
{
    claims.push_back({OnceAFamilyClaim::Credit::NorthwestTerritoriesCostOfLivingSupplement,
        &supplementClaimWords,
        &m_supplementClaim,
        [this] {
            return getMainTaxProvince() == Province::NT
                && fld_bClaimCostLivingSupplement.IsChecked();
        }});
}

bool TaxData_NT_Credit::claimsSupplement() const
{
    return m_supplementClaim.stands(
        getMainTaxProvince() == Province::NT && fld_bClaimCostLivingSupplement.IsChecked());
}

int TaxData_NT_Credit::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    m_supplementClaim.tell(messages,
        supplementClaimWords,
        getMainTaxProvince() == Province::NT && fld_bClaimCostLivingSupplement.IsChecked(),
        fld_62490.value);
    return int(messages.size() - before);
}

void TaxData_NT_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    if (getMainTaxProvince() != Province::NT)
        return;
    NETFILE_DOLLAR_FIELD_Func(62450, fld_6054, param);
    NETFILE_DOLLAR_FIELD_Func(62460, fld_62460, param);
    if (claimsSupplement()) {
        NETFILE_DOLLAR_FIELD_Func(62470, fld_6247, param);
        // A spouse's credit of 0 is still stated, by a marker of its own.
        if (m_bHasSpouse && !NETFILE_DOLLAR_FIELD_Func(62480, fld_6248, param))
            NETFILE_NUMERIC_VALUE_Func(8001, 1, param);
    }
    NETFILE_DOLLAR_FIELD_Func(62490, fld_62490, param);
    NETFILE_DOLLAR_FIELD_Func(62510, fld_62510, param);
}
