#include "CTaxData_Schedule_3.h"

#include "FormPageMaker.h"
#include "MathUtils.h"
#include "MyDataStream.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch3_tab1.h"
#include "TaxForm_Sch3_tab2.h"
#include "TaxForm_Sch3_tab3.h"
#include "TaxForm_Sch3_tab4.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

CTaxData_Schedule_3::CTaxData_Schedule_3()
    : CTaxData_Form(Form::SCH3)
{ }

CTaxData_Schedule_3::~CTaxData_Schedule_3() = default;

CTaxData_Form &CTaxData_Schedule_3::operator=(CTaxData_Form &other)
{
    CTaxData_Form::operator=(other);
    auto *source = qobject_cast<CTaxData_Schedule_3 *>(&other);
    if (!source || source == this)
        return *this;
    FreeMoreEquityEntries();
    AllocateMoreEquityEntries(source->moreEquityEntryCount());
    for (int i = 0; i < moreEquityEntryCount(); ++i)
        moreEquityEntry(i) = source->moreEquityEntry(i);
    fld_ws_moreentry_num = double(moreEquityEntryCount());
    m_bRowsMayHoldMarks = source->m_bRowsMayHoldMarks;
    return *this;
}

bool CTaxData_Schedule_3::operator!=(CTaxData_Form &other)
{
    auto *source = qobject_cast<CTaxData_Schedule_3 *>(&other);
    if (!source)
        return CTaxData_Form::operator!=(other);
    if (source->moreEquityEntryCount() != moreEquityEntryCount())
        return true;
    for (int i = 0; i < moreEquityEntryCount(); ++i) {
        if (moreEquityEntry(i) != source->moreEquityEntry(i))
            return true;
    }
    return CTaxData_Form::operator!=(other);
}

void CTaxData_Schedule_3::ChangeToNewYearData(bool keepAll)
{
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        FreeMoreEquityEntries();
}

std::array<CPercentField *, CTaxData_Schedule_3::kSectionShares>
CTaxData_Schedule_3::sectionShares()
{
    return {&fld_107_percent,
        &fld_110_percent,
        &fld_124_percent,
        &fld_132_percent,
        &fld_138_percent,
        &fld_153_percent,
        &fld_155_percent,
        &fld_158_percent,
        &fld_159_percent};
}

void CTaxData_Schedule_3::SyncSharedData(CTaxData_Form *edited)
{
    const std::array<CPercentField *, kSectionShares> percents = sectionShares();
    double kept[kSectionShares];
    for (std::size_t i = 0; i < kSectionShares; ++i)
        kept[i] = percents[i]->value;
    // Only the spouse's copy of this schedule is taken; anything else leaves this one alone.
    auto *source = qobject_cast<CTaxData_Schedule_3 *>(edited);
    if (!source)
        return;
    operator=(static_cast<CTaxData_Form &>(*source));
    for (std::size_t i = 0; i < kSectionShares; ++i)
        percents[i]->value = kept[i];
}

namespace {

// The amount columns of a disposition row; the share count and its claimed part only in the
// sections that count shares.
enum RowColumn {
    Disposition,
    Costbase,
    Expenses,
    DispositionClaimed,
    CostbaseClaimed,
    ExpensesClaimed,
    Gain,
    GainClaimed,
    Count,
    CountClaimed,
    RowColumnCount
};

const char *const rowColumnKeys[RowColumnCount] = {"disposition",
    "costbase",
    "expenses",
    "disposition_percent",
    "costbase_percent",
    "expenses_percent",
    "gain",
    "gain_percent",
    nullptr,
    nullptr};

struct SectionRows
{
    const char *section;
    int rows;
    const char *countColumn;
};

const SectionRows sectionRows[] = {{"107", 16, "numofshares"},
    {"110", 16, nullptr},
    {"124", 16, nullptr},
    {"132", 11, "num"},
    {"138", 4, nullptr},
    {"153", 4, nullptr},
    {"155", 4, nullptr},
    {"158", 4, nullptr},
    {"159", 4, nullptr}};

// Where each row amount stands in the schedule's field list, by section, row and column (-1: not
// there). Every schedule registers its fields in one order, so the places are looked up by key
// once for the program instead of some seven hundred times a calculation.
using RowPlaces = std::array<int, RowColumnCount>;
using SectionPlaces = std::map<std::string, std::vector<RowPlaces>>;

SectionPlaces findRowPlaces(const CTaxData_Form &form)
{
    const std::vector<CField *> &fields = form.fields();
    auto placeOf = [&](const std::string &key) {
        const CField *field = dynamic_cast<const CFloatField *>(form.FindField(key));
        const auto found = std::find(fields.begin(), fields.end(), field);
        return field && found != fields.end() ? int(found - fields.begin()) : -1;
    };
    SectionPlaces places;
    for (const SectionRows &section : sectionRows) {
        std::vector<RowPlaces> &rows = places[section.section];
        for (int n = 1; n <= section.rows; ++n) {
            RowPlaces row;
            row.fill(-1);
            for (int column = 0; column < RowColumnCount; ++column) {
                std::string name;
                if (rowColumnKeys[column])
                    name = rowColumnKeys[column];
                else if (section.countColumn)
                    name = std::string(section.countColumn) + (column == Count ? "" : "_percent");
                if (!name.empty())
                    row[size_t(column)] = placeOf(std::string("fld_") + section.section + "_" + name
                        + "_" + std::to_string(n));
            }
            rows.push_back(row);
        }
    }
    return places;
}

CFloatField &rowAmount(const CTaxData_Form &form, const RowPlaces &row, RowColumn column)
{
    const int place = row[size_t(column)];
    Q_ASSERT(place >= 0);
    return static_cast<CFloatField &>(*form.fields()[size_t(place)]);
}

} // namespace

double CTaxData_Schedule_3::calculateSectionRows(
    const char *section, int rows, const char *countColumn, double percent, double &proceeds)
{
    static const SectionPlaces places = findRowPlaces(*this);
    const std::vector<RowPlaces> &rowPlaces = places.at(section);
    Q_ASSERT(int(rowPlaces.size()) == rows);
    double gains = 0.0;
    proceeds = 0.0;
    for (const RowPlaces &row : rowPlaces) {
        if (countColumn)
            rowAmount(*this, row, CountClaimed)
                = rowAmount(*this, row, Count).value * percent / 100.0;
        const double disposition = rowAmount(*this, row, Disposition).value;
        const double costbase = rowAmount(*this, row, Costbase).value;
        const double expenses = rowAmount(*this, row, Expenses).value;
        CFloatField &dispositionClaimed = rowAmount(*this, row, DispositionClaimed);
        CFloatField &costbaseClaimed = rowAmount(*this, row, CostbaseClaimed);
        CFloatField &expensesClaimed = rowAmount(*this, row, ExpensesClaimed);
        dispositionClaimed = disposition * percent / 100.0;
        costbaseClaimed = costbase * percent / 100.0;
        expensesClaimed = expenses * percent / 100.0;
        rowAmount(*this, row, Gain) = disposition - (costbase + expenses);
        CFloatField &gainClaimed = rowAmount(*this, row, GainClaimed);
        gainClaimed = dispositionClaimed.value - (costbaseClaimed.value + expensesClaimed.value);
        proceeds += dispositionClaimed.value;
        gains += gainClaimed.value;
    }
    return gains;
}

int CTaxData_Schedule_3::CalculateBeforeLine193()
{
    struct Section
    {
        const char *key;
        int rows;
        const char *countColumn;
        CPercentField *percent;
        CFloatField *proceedsTotal;
        CFloatField *gainTotal;
        CFloatField *proceedsAddition;
        CFloatField *gainAddition;
    };
    const Section sections[] = {
        {"107", 16, "numofshares", &fld_107_percent, &fld_106, &fld_107, nullptr, nullptr},
        {"110", 16, nullptr, &fld_110_percent, &fld_109, &fld_110, nullptr, nullptr},
        {"124", 16, nullptr, &fld_124_percent, &fld_123, &fld_124, nullptr, nullptr},
        {"132",
            11,
            "num",
            &fld_132_percent,
            &fld_13199,
            &fld_13200,
            &fld_F68220T1170,
            &fld_13200_fromT1170},
        {"138",
            4,
            nullptr,
            &fld_138_percent,
            &fld_13599,
            &fld_13800,
            &fld_F68251T1170,
            &fld_13800_fromT1170},
        {"153",
            4,
            nullptr,
            &fld_153_percent,
            &fld_15199,
            &fld_15300,
            &fld_F68240T1170,
            &fld_15300_fromT1170},
        {"155", 4, nullptr, &fld_155_percent, &fld_154, &fld_155, nullptr, nullptr},
    };
    for (const Section &section : sections) {
        const double p = section.percent->value;
        double proceeds = 0.0;
        double gains
            = calculateSectionRows(section.key, section.rows, section.countColumn, p, proceeds);
        if (section.proceedsAddition)
            proceeds += section.proceedsAddition->value;
        if (section.gainAddition)
            gains += section.gainAddition->value;
        if (section.proceedsTotal == &fld_13199) {
            // The extra share rows continue section 132 after its eleven rows.
            double entryProceeds = 0.0;
            double entryGains = 0.0;
            const int entries = std::min(int(fld_moreentry_num.value), moreEquityEntryCount());
            for (int i = 0; i < entries; ++i) {
                Type_MoreEquityEntryStruct &entry = moreEquityEntry(i);
                entry.Calculate(p);
                entryProceeds += entry.fld_disposition_percent.value;
                entryGains += entry.fld_gain_percent.value;
            }
            proceeds = entryProceeds + proceeds;
            gains = entryGains + gains;
        }
        *section.proceedsTotal = proceeds;
        *section.gainTotal = gains;
    }

    double unused = 0.0;
    fld_GainFromT2091_percent.value = m_gainFromT2091 * fld_158_percent.value / 100.0;
    fld_158_netgain = calculateSectionRows("158", 4, nullptr, fld_158_percent.value, unused)
        + fld_GainFromT2091_percent.value;
    if (fld_158_netgain.value < 0.0)
        fld_158_netgain.value = 0.0;
    fld_159_netgain = calculateSectionRows("159", 4, nullptr, fld_159_percent.value, unused)
        - fld_159_unapplied_loss.value;
    if (fld_159_netgain.value < 0.0)
        fld_159_netgain.value = 0.0;

    fld_afterF15900 = fld_107.value + fld_110.value + fld_124.value + fld_13200.value
        + fld_13800.value + fld_15300.value + fld_155.value + fld_158_netgain.value
        + fld_159_netgain.value;
    fld_afterF15900_1.value = fld_afterF15900.value;
    fld_after_16100 = fld_afterF15900.value - fld_16100.value;
    CalculateLine174ByWorkSheet();
    fld_after_17600 = fld_after_16100.value + fld_17400.value + fld_17600.value;
    fld_19100 = fld_after_17600.value - fld_17800.value;
    return 0;
}

int CTaxData_Schedule_3::CalculateLine174ByWorkSheet()
{
    fld_ws_174_other.value = 0.0;
    fld_17400 = fld_ws_174_other.value + fld_ws_174_fromslips.value;
    return 0;
}

int CTaxData_Schedule_3::CalculateToEnd()
{
    fld_19700 = fld_19100.value + fld_192.value;
    fld_197half = 0.5 * fld_19700.value;
    if (!m_bDeceased)
        fld_ws_Adjb4F199.value = 0.0;
    fld_19900 = fld_197half.value + fld_50410.value + (m_bDeceased ? fld_ws_Adjb4F199.value : 0.0);
    CString events;
    getF17906LifeEvents(events);
    fld_17906 = events;
    return 0;
}

// Each page is built when its tab is first shown.
int CTaxData_Schedule_3::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch3_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch3_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch3_tab3>(3, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch3_tab4>(4, this));
    return static_cast<int>(makers.size());
}

int CTaxData_Schedule_3::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    struct Claim
    {
        const CPercentField *percent;
        const CFloatField *first;
        const CFloatField *second;
    };
    const Claim claims[] = {{&fld_107_percent, &fld_106, &fld_107},
        {&fld_110_percent, &fld_109, &fld_110},
        {&fld_124_percent, &fld_123, &fld_124},
        {&fld_132_percent, &fld_13199, &fld_13200},
        {&fld_138_percent, &fld_13599, &fld_13800},
        {&fld_153_percent, &fld_15199, &fld_15300},
        {&fld_155_percent, &fld_154, &fld_155},
        {&fld_158_percent, &fld_158_netgain, nullptr},
        {&fld_159_percent, &fld_159_netgain, nullptr}};
    for (const Claim &claim : claims) {
        const bool claimed = isNonZeroAmount(claim.first->value)
            || (claim.second && isNonZeroAmount(claim.second->value));
        if (isZeroAmount(claim.percent->value) && claimed) {
            messages.push_back("Percentage of some claimed entries in Schedule 3 is zero. Please "
                               "either clear the entry or change the claim percentage.");
            break;
        }
    }
    if (fld_179.value < 0)
        messages.push_back("Choose your principal residence designation (line 17900) on page 3 "
                           "of Schedule 3, or that the section does not apply to you.");
    if (fld_17905.value < 0)
        messages.push_back("Answer the property flipping question (line 17905) on page 4 of "
                           "Schedule 3: did you dispose of a housing unit in Canada, or a right "
                           "to acquire one, that you owned for less than 365 consecutive days?");
    return int(messages.size() - before);
}

void CTaxData_Schedule_3::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    struct Pair
    {
        int proceedsCode;
        int gainCode;
        CFloatField *proceeds;
        CFloatField *gain;
        double fromT1170;
    };
    const Pair pairs[] = {{10699, 10700, &fld_106, &fld_107, 0.0},
        {10999, 11000, &fld_109, &fld_110, 0.0},
        {12399, 12400, &fld_123, &fld_124, 0.0},
        {13199, 13200, &fld_13199, &fld_13200, m_t1170Amount68230},
        {13599, 13800, &fld_13599, &fld_13800, m_t1170Amount68252},
        {15199, 15300, &fld_15199, &fld_15300, m_t1170Amount68250},
        {15499, 15500, &fld_154, &fld_155, 0.0}};
    // Both lines of a pair go out together, a zero one as 1.
    for (const Pair &pair : pairs) {
        if (isNonZeroAmount(pair.proceeds->value) || isNonZeroAmount(pair.gain->value)
            || isNonZeroAmount(pair.fromT1170)) {
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(pair.proceedsCode, *pair.proceeds, param);
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(pair.gainCode, *pair.gain, param);
        }
    }
    NETFILE_DOLLAR_FIELD_Func(15800, fld_158_netgain, param);
    NETFILE_DOLLAR_FIELD_Func(15900, fld_159_netgain, param);
    NETFILE_DOLLAR_FIELD_Func(16100, fld_16100, param);
    NETFILE_DOLLAR_FIELD_Func(17400, fld_17400, param);
    if (!NETFILE_DOLLAR_FIELD_Func(17600, fld_17600, param) && m_bLine17600FromSlip)
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(17600, fld_17600, param);
    NETFILE_DOLLAR_FIELD_Func(17800, fld_17800, param);
    // A net capital loss goes on line 12700 only for a deceased person.
    if (!isNegativeAmount(fld_19900.value) || m_bDeceased)
        NETFILE_DOLLAR_FIELD_Func(12700, fld_19900, param);
    NETFILE_DOLLAR_FIELD_Func(50410, fld_50410, param);
    const int lastAnswer = 2;
    if (fld_179.value >= 0 && fld_179.value <= lastAnswer)
        NETFILE_NUMERIC_VALUE_Func(17900, fld_179.value + 1, param);
    const int yes = 0;
    const int no = 1;
    if (fld_17905.value == yes) {
        NETFILE_NUMERIC_VALUE_Func(17905, 1, param);
        CString events;
        getF17906LifeEvents(events);
        NETFILE_STRING_VALUE_Func(17906, 0, events, param);
    } else if (fld_17905.value == no) {
        NETFILE_NUMERIC_VALUE_Func(17905, 2, param);
    }
}

double CTaxData_Schedule_3::getMortgageForClosureAndConditionSale()
{
    double m = 0.5
        * ((fld_124.value > 0.0 ? fld_124.value : 0.0)
            + (fld_155.value > 0.0 ? fld_155.value : 0.0));
    if (amountExceeds(m, fld_19900.value))
        m = fld_19900.value;
    if (isNegativeAmount(m))
        m = 0.0;
    return m;
}

int CTaxData_Schedule_3::getF17906LifeEvents(CString &events)
{
    const CBoolField *ticks[] = {&fld_17906_1,
        &fld_17906_2,
        &fld_17906_3,
        &fld_17906_4,
        &fld_17906_5,
        &fld_17906_6,
        &fld_17906_7,
        &fld_17906_8,
        &fld_17906_9};
    events.Empty();
    int count = 0;
    for (std::size_t k = 0; k < 9; ++k) {
        if (ticks[k]->IsChecked()) {
            events += CString::asprintf("%d", int(k) + 1);
            ++count;
        }
    }
    return count;
}

void CTaxData_Schedule_3::AllocateMoreEquityEntries(int count)
{
    if (count <= 0) {
        m_pMoreEquityEntries.clear();
        m_pMoreEquityEntries.shrink_to_fit();
        fld_moreentry_num = 0;
        return;
    }
    count = std::min(count, kMaxMoreEquityEntries);
    m_pMoreEquityEntries.resize(std::size_t(count));
    fld_moreentry_num = count;
}

void CTaxData_Schedule_3::FreeMoreEquityEntries()
{
    AllocateMoreEquityEntries(0);
    fld_ws_moreentry_num = 0.0;
}

void CTaxData_Schedule_3::visitRows(unsigned version, const ListRowMarks::Visit &visit)
{
    for (Type_MoreEquityEntryStruct &entry : m_pMoreEquityEntries) {
        if (!entry.visitStored(version, visit))
            return;
    }
}

void CTaxData_Schedule_3::visitListRowFields(const RowFieldVisit &visit)
{
    if (m_bRowsMayHoldMarks)
        visitRows(FileVersion::Current, visit);
}

void CTaxData_Schedule_3::SerializeBody(unsigned version, const CString &passText, MyDataStream &ar)
{
    if (ar.IsStoring())
        fld_moreentry_num = moreEquityEntryCount();
    CTaxData_Form::SerializeBody(version, passText, ar);
    if (!ar.ok())
        return;
    // The person's marks of the rows follow them where any is typed; the record's end tells
    // whether they do.
    const bool rowMarksStored = version >= FileVersion::V66089;
    const ListRowMarks::ForEachField eachRowField
        = [this, version](const ListRowMarks::Visit &visit) {
              visitRows(version, visit);
          };
    if (ar.IsStoring()) {
        for (Type_MoreEquityEntryStruct &entry : m_pMoreEquityEntries)
            entry.Serialize(version, ar);
        if (rowMarksStored && m_bRowsMayHoldMarks && ListRowMarks::anyTyped(eachRowField))
            ListRowMarks::write(eachRowField, ar);
        return;
    }

    const int count = fld_moreentry_num.value;
    m_pMoreEquityEntries.clear();
    if (count > 0) {
        // The count comes from the file: it must fit in the bytes that are left before any
        // row is allocated, so a damaged count fails the record instead of exhausting memory.
        const qint64 remaining = ar.bytesRemaining();
        if (count > kMaxMoreEquityEntries
            || (remaining >= 0
                && qint64(count) * Type_MoreEquityEntryStruct::smallestRecordSize(version)
                    > remaining)) {
            ar.setStatus(MyDataStream::ReadCorruptData);
            fld_moreentry_num = 0;
            fld_ws_moreentry_num = 0.0;
            return;
        }
        m_pMoreEquityEntries.resize(std::size_t(count));
        for (Type_MoreEquityEntryStruct &entry : m_pMoreEquityEntries) {
            entry.Serialize(version, ar);
            if (!ar.ok())
                break;
        }
        if (ar.ok() && rowMarksStored && !ar.atEnd()) {
            ListRowMarks::read(eachRowField, ar);
            m_bRowsMayHoldMarks = true;
            noteMarksOfListRows();
        }
        // A record cut short keeps none of its rows rather than some read and some blank.
        if (!ar.ok()) {
            m_pMoreEquityEntries.clear();
            fld_moreentry_num = 0;
        }
    } else {
        fld_moreentry_num = 0;
    }
    fld_ws_moreentry_num = double(moreEquityEntryCount());
}
