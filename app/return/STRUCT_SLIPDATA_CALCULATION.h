#pragma once

#include "CString.h"
#include "EnumTypes.h"
#include "ForeignSlipBoxes.h"
#include "NonResidentSlipIncome.h"
#include "PartnershipSlip.h"
#include "PlaceOfBusiness.h"
#include "ReturnKind.h"
#include "SlipRowPosting.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

class CStringField;
class CTaxData_Form;
class SlipOffTheReturn;

// The totals of one person's slips, rebuilt before every calculation pass and never stored. The
// calculation moves them onto the T1 and its schedules; a fresh object is in its initial state.
// Laid out slip type by slip type.
struct STRUCT_SLIPDATA_CALCULATION
{
    // The kind of return the totals are for: one taxed on income earned in Canada only leaves
    // some income of the slips off its lines (NonResidentSlipIncome). Set before the first
    // addSlip.
    ReturnKind returnKind = ReturnKind::ResidentAllYear;

    // The person is 65 or older at the end of the year, as the person's T1 says. Set before the
    // first addSlip.
    bool personIs65OrOlder = false;

    // Back to the initial state, the lists keeping their room: totals started again for every
    // calculation do not grow their lists again.
    void startAgain();

    // Adds one slip's boxes into the totals. The slip's Calculate02 must have run, since T3 and
    // T5 amounts are read from their claimed-share twins. Unknown slip ids, and an entry whose
    // object is missing or not of its slip's class, add nothing.
    void addSlip(ENUMTYPE_SLIP slipId, const CTaxData_Form *slip);
    // After the last addSlip: the rules that apply to a total rather than to each slip.
    void completeTotals();

    // Every T4 slip, and the T4 slips that are not Quebec-only slips.
    int getT4Count() const;
    int getNonQPPT4Count() const;

    // The pensionable earnings of the T4 slips, each slip's capped on its own: line 50329 of
    // RC381 counts the Quebec slips without CPP contributions up to qppCap, line 50339 of RC381
    // and line 5549 of Schedule 8 the others up to the year's maximum pensionable earnings. An
    // election on CPT20 adds the employment income of the slips exempt from contributions.
    double qppPensionableEarnings(double qppCap, bool electedOnCpt20) const;
    double cppPensionableEarnings(bool electedOnCpt20) const;
    // The part of line 13000 that is earned income for child care (s. 63(3)(b)), as the rows
    // say.
    double line13000EarnedIncome() const;

    // Each replaces html by one table of the kind's totals and returns 0.
    int getSlipSummary_T3(CString &html) const;
    int getSlipSummary_T4(CString &html) const;
    int getSlipSummary_T4A(CString &html) const;
    int getSlipSummary_T5(CString &html) const;

    // The Quebec income tax withheld on the slips that bear it and the income each withheld it
    // on (the Quebec part of the line 43700 worksheet).
    double quebecTaxWithheld = 0.0;
    double incomeWithQuebecTax = 0.0;

    // The lines the slips' rows post by themselves, for the kinds whose totals post by their rows.
    SlipRowPosting::Totals postedByTheRows;

    double RC210_box10 = 0.0;
    double RC210_box11 = 0.0;

    double T3_box21 = 0.0;
    bool T3_hasBox21 = false;
    double T3_box21LessBox30 = 0.0;
    double T3_box21_5365 = 0.0;
    // Box 22, which its row posts, for the slips' summary alone.
    double T3_box22 = 0.0;
    double T3_box23 = 0.0;
    double T3_box24 = 0.0;
    double T3_box24_notT2125 = 0.0;
    double T3_box25 = 0.0;
    double T3_box25_withBox34 = 0.0;
    double T3_box26LessBox31And35 = 0.0;
    double T3_box26_6810 = 0.0;
    double T3_box26_53650 = 0.0;
    double T3_box30 = 0.0;
    double T3_box31 = 0.0;
    double T3_box32 = 0.0;
    double T3_box33 = 0.0;
    double T3_box34 = 0.0;
    double T3_box35 = 0.0;
    // The part of box 35 above what the T4As left of the death benefit exemption: line 13000's.
    double T3_box35AboveExemption = 0.0;
    double T3_box37 = 0.0;
    double T3_box39 = 0.0;
    double T3_box49 = 0.0;
    double T3_box50 = 0.0;
    double T3_box51 = 0.0;

    int T4_countQPP = 0;
    int T4_countNonQPP = 0;
    double T4_box14 = 0.0;
    bool hasIndianExemptIncome = false;
    double T4_box14_eiExempt = 0.0;
    double T4_box16 = 0.0;
    double T4_box14_QC = 0.0;
    double T4_box14_outsideQC = 0.0;
    // The PPIP insurable earnings of employment in Quebec: box 56 where a slip gives it, else
    // box 14.
    double T4_ppipInsurable_QC = 0.0;
    double T4_box18 = 0.0;
    double T4_box22 = 0.0;
    double T4_box24 = 0.0;
    bool T4_hasCode11 = false;
    double T4_code11Income = 0.0;
    bool T4_hasCode12 = false;
    double T4_code12Income = 0.0;
    bool T4_hasCode13 = false;
    double T4_code13Income = 0.0;
    double T4_box30 = 0.0;
    double T4_box31_zoneA = 0.0;
    double T4_box31_zoneB = 0.0;
    double T4_box39 = 0.0;
    double T4_box41 = 0.0;
    double T4_box43 = 0.0;
    double T4_box46 = 0.0;
    double T4_box46Government = 0.0;
    double T4_box55 = 0.0;
    double T4_box55_eiExempt = 0.0;
    double T4_box17 = 0.0;
    double T4_box26 = 0.0;
    double T4_box26_QPP = 0.0;
    double T4_box26_CPP = 0.0;
    bool T4_cppExemptOnCPP = false;
    bool T4_cppExemptOnQPP = false;
    bool T4_allEIExempt = true;
    double T4_box71 = 0.0;
    double T4_box85 = 0.0;
    double T4_box85_claimed = 0.0;
    double T4_box87 = 0.0;
    double T4_box88 = 0.0;
    double T4_box66_67_taxedWithoutBox14 = 0.0;
    double T4_fisherBox14Taxed = 0.0;
    bool T4_hasFisher = false;
    // The contribution boxes of each T4 slip, in the order of the slip list.
    struct T4Contributions
    {
        bool quebec;
        bool cppExempt;
        double box14;
        double box16;
        double box17;
        double box26;
    };
    std::vector<T4Contributions> T4_contributions;

    double T5_box10 = 0.0;
    double T5_box11 = 0.0;
    double T5_box12 = 0.0;
    double T5_box13 = 0.0;
    double T5_box9909 = 0.0;
    double T5_box9910 = 0.0;
    double T5_box9911 = 0.0;
    double T5_box9912 = 0.0;
    double T5_box14 = 0.0;
    double T5_box15 = 0.0;
    double T5_box16 = 0.0;
    double T5_box17_workOrInvention = 0.0;
    double T5_box17_other = 0.0;
    double T5_box18 = 0.0;
    double T5_box19_spouseDeceasedOr65 = 0.0;
    double T5_box19_other = 0.0;
    double T5_box24 = 0.0;
    double T5_box25 = 0.0;
    double T5_box26 = 0.0;

    double T4E_box7 = 0.0;
    double T4E_box15 = 0.0;
    double T4E_box17 = 0.0;
    double T4E_box18 = 0.0;
    double T4E_box20 = 0.0;
    double T4E_box21 = 0.0;
    double T4E_box30 = 0.0;
    double T4E_box30_F23210 = 0.0;
    double T4E_box33 = 0.0;
    double T4E_box36 = 0.0;
    double T4E_box37 = 0.0;
    double T4E_box14_withTax = 0.0;
    double T4E_box18_indian = 0.0;

    double T4RSP_box16_spouseDeath = 0.0;
    double T4RSP_box16_other = 0.0;
    double T4RSP_box25 = 0.0;
    double T4RSP_box27 = 0.0;
    double T4RSP_box28 = 0.0;
    double T4RSP_box28_negative = 0.0;
    double T4RSP_spousalAmounts = 0.0;

    double T4AOAS_box19 = 0.0;
    double T4AOAS_box20 = 0.0;
    double T4AOAS_box23 = 0.0;

    double T4AP_box14 = 0.0;
    bool T4AP_firstYearRetirement = false;
    double T4AP_maxBox21 = 0.0;
    // Months of CPP or QPP disability (box 21) and retirement (box 23) benefits over the slips of
    // both plans: the months taken out of the CPP and QPP contribution months.
    double T4AP_maxBox21_QPP = 0.0;
    double T4AP_box20_indian = 0.0;
    double T4AP_maxBox23 = 0.0;
    double T4AP_maxBox23_QPP = 0.0;
    double T4AP_box18_nonZero = 0.0;

    double T4A_box20 = 0.0;
    double T4A_box24_6810 = 0.0;
    double T4A_box28_6811 = 0.0;
    double T4A_box28_6810 = 0.0;
    double T4A_box104LessResearch = 0.0;
    double T4A_wageLossPremium = 0.0;
    double T4A_box40 = 0.0;
    double T4A_box46 = 0.0;
    double T4A_incomeWithTax = 0.0;
    double T4A_box124_zoneA = 0.0;
    double T4A_box124_zoneB = 0.0;
    double T4A_box48 = 0.0;
    double T4A_box105_code2 = 0.0;
    double T4A_box105_code1 = 0.0;
    double T4A_box105_code0 = 0.0;
    double T4A_box105_taxable = 0.0;
    // Adult basic education tuition assistance, part of box 105, and the part of it line 13010
    // taxes, which line 25600 deducts.
    double T4A_box196 = 0.0;
    double T4A_box196_taxed = 0.0;
    double T4A_box106 = 0.0;
    double T4A_box107 = 0.0;
    double T4A_box128 = 0.0;
    double T4A_box135 = 0.0;
    double T4A_box135_claimed = 0.0;
    double T4A_box202 = 0.0;
    double T4A_box203 = 0.0;
    double T4A_box204 = 0.0;

    double T2202_partTimeMonths = 0.0;
    double T2202_fullTimeMonths = 0.0;
    double T2202_feesPartTimeSessions = 0.0;
    double T2202_feesOtherSessions = 0.0;

    double T5003_box11 = 0.0;

    double T5007_MB_minBox14 = 1.0;
    bool T5007_MB_hasBox11 = false;

    double T5013_box101 = 0.0;
    double T5013_box103 = 0.0;
    double T5013_box104 = 0.0;
    double T5013_box23 = 0.0;
    double T5013_box108 = 0.0;
    double T5013_box50 = 0.0;
    double T5013_box51_1 = 0.0;
    double T5013_box52_1 = 0.0;
    double T5013_box55 = 0.0;
    double T5013_box56 = 0.0;
    double T5013_box57 = 0.0;
    double T5013_box146 = 0.0;
    double T5013_box146_foreign = 0.0;
    double T5013_box210 = 0.0;
    double T5013_box70 = 0.0;

    double T4RIF_box22_spouseDeath = 0.0;
    double T4RIF_box22 = 0.0;
    double T4RIF_box22_negative = 0.0;
    double T4RIF_box24 = 0.0;
    double T4RIF_amountsWithTax = 0.0;

    double T4PS_box24 = 0.0;
    double T4PS_box25 = 0.0;
    double T4PS_box26 = 0.0;
    double T4PS_box30 = 0.0;
    double T4PS_box31 = 0.0;
    double T4PS_box32 = 0.0;
    double T4PS_box34 = 0.0;
    double T4PS_box35 = 0.0;
    double T4PS_box37 = 0.0;
    double T4PS_box38 = 0.0;
    double T4PS_box39 = 0.0;
    double T4PS_box41 = 0.0;

    double T5006_box8LessAssisted = 0.0;
    double T5006_box10LessAssisted = 0.0;

    double T4ARCA_box12 = 0.0;
    double T4ARCA_box17 = 0.0;

    int T1204_count = 0;

    double PRPP_employeeCurYear = 0.0;
    double PRPP_employeePriorYear = 0.0;
    double PRPP_employeeExemptCurYear = 0.0;
    double PRPP_employeeExemptPriorYear = 0.0;

    double pensionTaxDeducted = 0.0;

    double T4FHSA_box18 = 0.0;
    double T4FHSA_box20 = 0.0;
    double T4FHSA_box30 = 0.0;
    double T4FHSA_box32 = 0.0;
    double T4FHSA_box34 = 0.0;
    double T4FHSA_box36 = 0.0;
    double T4FHSA_box38 = 0.0;

    // The foreign income and tax of the slips that name one country, by the rows of
    // ForeignSlipBoxes: the foreign tax credit form of that country takes them.
    struct ForeignCountrySlips
    {
        // The country as TaxData_T2209_2036::countryKeyOf gives it; "" for the slips that name
        // none.
        QString key;
        // The country as the first slip that names it gives it, blanks around it dropped.
        QString country;
        // Each row of ForeignSlipBoxes: the income its slips count, and the tax paid on it.
        std::vector<double> income;
        std::vector<double> tax;
        // The slips' names, "T5 - <payer>", in list order: the names the slips keep, which stay
        // while the slips do. The forms copy them.
        std::vector<const QString *> slips;
        // Of them, the slips of a kind with foreign business boxes, which the T2209's business
        // lines send the person to.
        std::vector<const QString *> businessSlips;
        // A row's income counted no higher than the return reports of the slip's partnership:
        // each slip's own, which the calculation caps, slip by slip; partnership is the slip's
        // place in partnershipIncome.
        struct CappedIncome
        {
            std::size_t row;
            const CTaxData_Form *slip;
            const QString *name;
            double income;
            std::size_t partnership;
        };
        std::vector<CappedIncome> cappedIncome;

        // Foreign tax is credited on a T2209 of the country.
        bool callsForForm() const;
    };
    // Each slip to be told what the return leaves off of its lines, with what it leaves off, in
    // the order of the slip list: what addSlip left out of the totals. A slip of which nothing is
    // left off, and that holds nothing told before, is not listed.
    struct NonResidentSlip
    {
        ENUMTYPE_SLIP slipId;
        const CTaxData_Form *slip;
        const SlipOffTheReturn *told;
        const CStringField *payer;
        NonResidentSlipIncome::LeftOff leftOff;
    };
    std::vector<NonResidentSlip> nonResidentSlips;
    // Each slip's income on a row counted up to what the return reports of its partnership (a
    // T5013's box 119, the person's part), an income or a loss, with the tax paid on it or not,
    // in the order of the slip list: what the slip's own boxes report of the partnership, worked
    // with the totals, and the slip's place in nonResidentSlips (noPlace where it is not there).
    struct PartnershipIncome
    {
        const CTaxData_Form *slip;
        const PartnershipSlip *partnership;
        double income;
        PartnershipSlip::Reported reported;
        std::size_t told;
    };
    // A place in none of the lists.
    static constexpr std::size_t noPlace = std::size_t(-1);
    std::vector<PartnershipIncome> partnershipIncome;
    // Each partnership slip that names where its partnership's permanent establishment is, kept
    // off or not, with the person's part of its business income (PartnershipSlipPlace), in the
    // order of the slip list: T2203 shares the income there.
    struct PlacedPartnership
    {
        PlaceOfBusiness place;
        double businessIncome;
    };
    std::vector<PlacedPartnership> placedPartnerships;
    // A section 217 return's Canadian benefits of the slips, for their Schedule C rows.
    std::vector<NonResidentSlipIncome::Benefit> section217Benefits;
    // addSlip's own: the part of the slip it adds, whose boxes left out it reads.
    NonResidentSlipIncome::OfSlip nonResidentScratch;
    // The one death benefit exemption of the return's slips, less what the income the return
    // leaves off took of it: the totals take the rest.
    NonResidentSlipIncome::DeathBenefitExemption deathBenefitExemption;

    // In the order the slips first name them; only slips with foreign amounts are counted.
    std::vector<ForeignCountrySlips> foreignCountries;
    // Some slip, of whichever kind with foreign boxes, has foreign tax that a T2209 credits.
    bool callsForForeignTaxForm() const;
    // How many slips the person has: a country's list is made that long at once, so that it does
    // not grow again and again in every calculation.
    std::size_t slipsAtMost = 0;
    // The entry of the country of this key, made when missing, with the slip's name added to its
    // list. Found first at place, where the calculation before found it, then by the key's very
    // copy, then by its value; place becomes where it was found, and found told when it was found
    // by value, to keep the entry's copy.
    template <class FoundByValue>
    ForeignCountrySlips &foreignCountryOf(const QString &key,
        const CString &country,
        const QString &slipName,
        std::size_t &place,
        FoundByValue foundByValue)
    {
        if (place >= foreignCountries.size() || !foreignCountries[place].key.isSharedWith(key)) {
            place = 0;
            while (
                place < foreignCountries.size() && !foreignCountries[place].key.isSharedWith(key))
                ++place;
            if (place == foreignCountries.size()) {
                place = std::size_t(&foreignCountryByValue(key, country) - foreignCountries.data());
                foundByValue(foreignCountries[place].key);
            }
        }
        ForeignCountrySlips &entry = foreignCountries[place];
        entry.slips.push_back(&slipName);
        return entry;
    }
    // The entry of a key equal to this one, made when missing.
    ForeignCountrySlips &foreignCountryByValue(const QString &key, const CString &country);
    // "T5 - <payer>", or the kind alone for a slip without a payer.
    static QString slipName(ENUMTYPE_SLIP slipId, const CString &payer);
};
