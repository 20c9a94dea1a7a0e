#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldGroup.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "Type_MoreEquityEntryStruct.h"

#include <array>
#include <cstddef>
#include <vector>

// Schedule 3: capital gains (or losses), with the extra share rows of section 132.
class CTaxData_Schedule_3 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_Schedule_3();
    ~CTaxData_Schedule_3() override;

    // Copies the fields and the extra share rows; the plain members stay.
    CTaxData_Form &operator=(CTaxData_Form &other) override;
    bool operator!=(CTaxData_Form &other) override;
    // A new year without the old data starts without extra share rows.
    void ChangeToNewYearData(bool keepAll) override;
    // Takes the spouse's rows but keeps this person's section percentages.
    void SyncSharedData(CTaxData_Form *edited) override;
    // Each section's percentage: this person's share of its gains.
    static constexpr std::size_t kSectionShares = 9;
    std::array<CPercentField *, kSectionShares> sectionShares();

    // The two pages of disposition sections, the page of the lines after them and the page of
    // the flipping question.
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int CalculateBeforeLine193();
    int CalculateToEnd();
    // Line 17400 is the slip amount; the worksheet's other part is always cleared.
    int CalculateLine174ByWorkSheet();
    // Half of the positive foreclosure and repossession gains, limited by line 19900.
    double getMortgageForClosureAndConditionSale();
    // The digits of the ticked life events of line 17906; returns how many are ticked.
    int getF17906LifeEvents(CString &events);

    // More extra share rows than this are never held, nor read from a file.
    static constexpr int kMaxMoreEquityEntries = 100000;

    // Resizes the extra share rows to count (at most kMaxMoreEquityEntries), keeping the existing
    // ones in place.
    void AllocateMoreEquityEntries(int count);
    void FreeMoreEquityEntries();
    int moreEquityEntryCount() const { return int(m_pMoreEquityEntries.size()); }
    // The person typed field, a cell of an extra share row: the record keeps the mark.
    void markRowTypedByPerson(CField &field)
    {
        markTypedByPerson(field);
        m_bRowsMayHoldMarks = true;
    }
    Type_MoreEquityEntryStruct &moreEquityEntry(int index)
    {
        return m_pMoreEquityEntries[std::size_t(index)];
    }

    // The amount columns every disposition row ends with: proceeds, adjusted cost base, outlays
    // and gain, then the claimed part of each.
    struct AmountColumns : FieldGroup<FieldRow>
    {
        using FieldGroup::FieldGroup;
        CFloatField disposition {this, "disposition"};
        CFloatField costbase {this, "costbase"};
        CFloatField expenses {this, "expenses"};
        CFloatField gain {this, "gain"};
        CFloatField disposition_percent {
            this, "disposition_percent", FieldOptions().storedSince(FileVersion::V65858)};
        CFloatField costbase_percent {
            this, "costbase_percent", FieldOptions().storedSince(FileVersion::V65858)};
        CFloatField expenses_percent {
            this, "expenses_percent", FieldOptions().storedSince(FileVersion::V65858)};
        CFloatField gain_percent {
            this, "gain_percent", FieldOptions().storedSince(FileVersion::V65858)};
    };
    // One disposition of qualified small business corporation shares.
    struct SharesRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField numofshares {this, "numofshares", TypedHold::zeroOrMore(Counted::Shares)};
        CFloatField numofshares_percent {
            this, "numofshares_percent", FieldOptions().storedSince(FileVersion::V65858)};
        CStringField name {this, "name", FieldOptions().maxLength(40)};
        CStringField year {this, "year", FieldOptions().maxLength(6)};
        AmountColumns amounts {this};
    };
    FieldRows<SharesRow, 16> fld_107_rows {this, "fld_107"};
    CFloatField fld_106 {this, "fld_106", FieldOptions().code(10699).extra(1)};
    CFloatField fld_107 {this, "fld_107", FieldOptions().code(10700).noEntry().extra(1)};
    // Each part's share of the gains, a percentage.
    CPercentField fld_107_percent {this,
        "fld_107_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    // One disposed property: its address and province, then the amounts.
    struct PropertyRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField addr {this, "addr", FieldOptions().maxLength(80)};
        CIntField prov {this, "prov", FieldOptions().storedSince(FileVersion::V65984)};
        CStringField year {this, "year", FieldOptions().maxLength(6)};
        AmountColumns amounts {this};
    };
    FieldRows<PropertyRow, 16> fld_110_rows {this, "fld_110"};
    CFloatField fld_109 {this, "fld_109", FieldOptions().code(10999).extra(1)};
    CFloatField fld_110 {this, "fld_110", FieldOptions().code(11000).noEntry().extra(1)};
    CPercentField fld_110_percent {this,
        "fld_110_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    FieldRows<PropertyRow, 16> fld_124_rows {this, "fld_124"};
    CFloatField fld_123 {this, "fld_123", FieldOptions().code(12399).extra(1)};
    CFloatField fld_124 {this, "fld_124", FieldOptions().code(12400).noEntry().extra(1)};
    CPercentField fld_124_percent {this,
        "fld_124_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    CFloatField fld_G {
        this, "fld_G", FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    // One disposition of other shares or units; rows 9 to 11 came with a later file version,
    // every cell of them stored from that version on.
    struct OtherSharesRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField num {this,
            "num",
            TypedHold::zeroOrMore(Counted::Shares),
            FieldOptions().storedSince(since(FileVersion::First))};
        CFloatField num_percent {
            this, "num_percent", FieldOptions().storedSince(since(FileVersion::V65858))};
        CStringField name {
            this, "name", FieldOptions().storedSince(since(FileVersion::First)).maxLength(40)};
        CStringField year {
            this, "year", FieldOptions().storedSince(since(FileVersion::First)).maxLength(6)};
        CFloatField disposition {
            this, "disposition", FieldOptions().storedSince(since(FileVersion::First))};
        CFloatField costbase {
            this, "costbase", FieldOptions().storedSince(since(FileVersion::First))};
        CFloatField expenses {
            this, "expenses", FieldOptions().storedSince(since(FileVersion::First))};
        CFloatField gain {this, "gain", FieldOptions().storedSince(since(FileVersion::First))};
        CFloatField disposition_percent {
            this, "disposition_percent", FieldOptions().storedSince(since(FileVersion::V65858))};
        CFloatField costbase_percent {
            this, "costbase_percent", FieldOptions().storedSince(since(FileVersion::V65858))};
        CFloatField expenses_percent {
            this, "expenses_percent", FieldOptions().storedSince(since(FileVersion::V65858))};
        CFloatField gain_percent {
            this, "gain_percent", FieldOptions().storedSince(since(FileVersion::V65858))};

    private:
        static constexpr int kFirstLaterRow = 9;
        unsigned since(unsigned cellSince) const
        {
            return number() >= kFirstLaterRow ? FileVersion::V66036 : cellSince;
        }
    };
    FieldRows<OtherSharesRow, 11> fld_132_rows {this, "fld_132"};
    CIntField fld_moreentry {
        this, "fld_moreentry", FieldOptions().storedSince(FileVersion::V65665).defaultValue(-1)};
    CIntField fld_moreentry_num {
        this, "fld_moreentry_num", FieldOptions().storedSince(FileVersion::V65665)};
    CFloatField fld_ws_moreentry_num {
        this, "fld_ws_moreentry_num", TypedHold::zeroOrMore(Counted::Count)};
    CFloatField fld_13199 {this, "fld_13199", FieldOptions().code(13199).extra(1)};
    CFloatField fld_F68220T1170 {
        this, "fld_F68220T1170", FieldOptions().noEntry().storedSince(FileVersion::V65864)};
    CFloatField fld_13200 {this, "fld_13200", FieldOptions().code(13200).noEntry().extra(1)};
    CFloatField fld_13200_fromT1170 {
        this, "fld_13200_fromT1170", FieldOptions().noEntry().storedSince(FileVersion::V65815)};
    CPercentField fld_132_percent {this,
        "fld_132_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    FieldRows<PropertyRow, 4> fld_138_rows {this, "fld_138"};
    CFloatField fld_F68251T1170 {this, "fld_F68251T1170"};
    CFloatField fld_13800_fromT1170 {this, "fld_13800_fromT1170"};
    CFloatField fld_13599 {this, "fld_13599", FieldOptions().code(13599).extra(1)};
    CFloatField fld_13800 {this, "fld_13800", FieldOptions().code(13800).noEntry().extra(1)};
    CPercentField fld_138_percent {this,
        "fld_138_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    // One disposed bond, debenture or promissory note. The date's stored width grows with the
    // row (10 characters in row 1, 40 in row 4), as older files hold it.
    struct BondRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField facevalue {this, "facevalue"};
        CStringField date {this, "date", FieldOptions().maxLength(10 * number())};
        CStringField issuer {this, "issuer", FieldOptions().maxLength(80)};
        CStringField year {this, "year", FieldOptions().maxLength(6)};
        AmountColumns amounts {this};
    };
    FieldRows<BondRow, 4> fld_153_rows {this, "fld_153"};
    CFloatField fld_15199 {this, "fld_15199", FieldOptions().code(15199).extra(1)};
    CFloatField fld_F68240T1170 {
        this, "fld_F68240T1170", FieldOptions().noEntry().storedSince(FileVersion::V65864)};
    CFloatField fld_15300 {this, "fld_15300", FieldOptions().code(15300).noEntry().extra(1)};
    CFloatField fld_15300_fromT1170 {
        this, "fld_15300_fromT1170", FieldOptions().noEntry().storedSince(FileVersion::V65815)};
    CPercentField fld_153_percent {this,
        "fld_153_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    FieldRows<PropertyRow, 4> fld_155_rows {this, "fld_155"};
    CFloatField fld_154 {this, "fld_154", FieldOptions().code(15499).extra(1)};
    CFloatField fld_155 {this, "fld_155", FieldOptions().code(15500).noEntry().extra(1)};
    CPercentField fld_155_percent {this,
        "fld_155_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    // One disposed personal-use or listed personal property.
    struct PersonalPropertyRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField desc {this, "desc", FieldOptions().maxLength(80)};
        CStringField year {this, "year", FieldOptions().maxLength(6)};
        AmountColumns amounts {this};
    };
    FieldRows<PersonalPropertyRow, 4> fld_158_rows {this, "fld_158"};
    CFloatField fld_GainFromT2091_percent {this,
        "fld_GainFromT2091_percent",
        FieldOptions().storedSince(FileVersion::V66006).defaultValue(100.0)};
    CFloatField fld_158_netgain {this, "fld_158_netgain", FieldOptions().code(15800).extra(1)};
    CPercentField fld_158_percent {this,
        "fld_158_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    FieldRows<PersonalPropertyRow, 4> fld_159_rows {this, "fld_159"};
    CFloatField fld_159_unapplied_loss {this, "fld_159_unapplied_loss"};
    CFloatField fld_159_netgain {this, "fld_159_netgain", FieldOptions().code(15900).extra(1)};
    CPercentField fld_159_percent {this,
        "fld_159_percent",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).storedSince(FileVersion::V65787).defaultValue(100.0)};
    CFloatField fld_afterF15900 {
        this, "fld_afterF15900", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_afterF15900_1 {
        this, "fld_afterF15900_1", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_16100 {this, "fld_16100", FieldOptions().code(16100).extra(1)};
    CFloatField fld_after_16100 {
        this, "fld_after_16100", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_17400 {this, "fld_17400", FieldOptions().code(17400).noEntry().extra(1)};
    CFloatField fld_ws_174_fromslips {this,
        "fld_ws_174_fromslips",
        FieldOptions().code(174).noEntry().calculated().storedSince(FileVersion::V65617)};
    CFloatField fld_ws_174_other {this,
        "fld_ws_174_other",
        FieldOptions().code(174).noEntry().storedSince(FileVersion::V65617)};
    CFloatField fld_17600 {this, "fld_17600", FieldOptions().code(17600).noEntry().extra(1)};
    CFloatField fld_after_17600 {
        this, "fld_after_17600", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_17800 {this, "fld_17800", FieldOptions().code(17800).extra(1)};
    CFloatField fld_19100 {this, "fld_19100"};
    CFloatField fld_192 {this, "fld_192"};
    CFloatField fld_19700 {this, "fld_19700"};
    CFloatField fld_197half {this, "fld_197half"};
    CFloatField fld_50410 {this, "fld_50410", FieldOptions().code(50410).extra(1)};
    CFloatField fld_ws_Adjb4F199 {this,
        "fld_ws_Adjb4F199",
        FieldOptions().storedSince(FileVersion::V65537).storedUntil(FileVersion::V65775)};
    CFloatField fld_19900 {this, "fld_19900"};
    CIntField fld_179 {this, "fld_179", FieldOptions().code(17900).extra(1).defaultValue(-1)};
    CIntField fld_17905 {this, "fld_17905", FieldOptions().code(17905).extra(1).defaultValue(-1)};
    CStringField fld_17906 {this, "fld_17906", FieldOptions().code(17906).maxLength(10)};
    CBoolField fld_17906_1 {this, "fld_17906_1"};
    CBoolField fld_17906_2 {this, "fld_17906_2"};
    CBoolField fld_17906_3 {this, "fld_17906_3"};
    CBoolField fld_17906_4 {this, "fld_17906_4"};
    CBoolField fld_17906_5 {this, "fld_17906_5"};
    CBoolField fld_17906_6 {this, "fld_17906_6"};
    CBoolField fld_17906_7 {this, "fld_17906_7"};
    CBoolField fld_17906_8 {this, "fld_17906_8"};
    CBoolField fld_17906_9 {this, "fld_17906_9"};

    // The extra share rows of section 132; their number is fld_moreentry_num.
    std::vector<Type_MoreEquityEntryStruct> m_pMoreEquityEntries;

    // Set by the calculation before each pass; never stored.
    double m_t1170Amount68230 = 0.0;
    double m_t1170Amount68252 = 0.0;
    double m_t1170Amount68250 = 0.0;
    bool m_bLine17600FromSlip = false;
    bool m_bDeceased = false;
    double m_gainFromT2091 = 0.0;

protected:
    // Claimed twins and gains of one section's rows; returns the claimed gain total and sets
    // the claimed proceeds total.
    double calculateSectionRows(
        const char *section, int rows, const char *countColumn, double percent, double &proceeds);

    // The extra share rows follow the registered fields in the record.
    void SerializeBody(unsigned version, const CString &passText, MyDataStream &ar) override;
    void visitListRowFields(const RowFieldVisit &visit) override;

private:
    // Each stored field of the extra share rows, row after row, until visit answers false.
    void visitRows(unsigned version, const ListRowMarks::Visit &visit);
    // Whether a row may hold the person's mark: rows nobody typed in are not walked on a save.
    bool m_bRowsMayHoldMarks = false;
};
