#include "CappedClaimPage.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TypedClaimNote.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace {

// The typed claims whose limit has a name of its own, by key; any other is at most what its line
// takes.
struct Limit
{
    const char *key;
    const char *why;
};
constexpr Limit kLimits[] = {
    // The provincial Schedule 11 transfers, under their three names.
    {"fld_20", "the transfer is at most the amount this schedule can transfer"},
    {"fld_59200", "the transfer is at most the amount this schedule can transfer"},
    {"fld_transfer", "the transfer is at most the amount this schedule can transfer"},
    // T691 line 125.
    {"fld_CarryOverApplied",
        "the carryover applied is at most the carryover from previous years (line 119) and the "
        "maximum carryover applicable (line 124), and not below 0"},
    // T90 lines 9 and 10019.
    {"fld_EIBenefit", "line 9 is at least the benefits of the T4E slips"},
    {"fld_10019", "the maternity, parental and PPIP benefits are at most line 9"},
    // T2125 line M.
    {"fld_9369_yourshare", "your share lies between 0 and line 9369"},
};

// The claims whose limit or source only their own page's form has, by page and key; name: how
// the note names a box that has no line number beside it.
struct PageLimit
{
    const char *page;
    const char *key;
    const char *why;
    const char *name = nullptr;
};
constexpr PageLimit kPageLimits[] = {
    {"TaxForm_BC_T1014_tab2", "fld_grant", "line 9 counts only while the Part 3 box is ticked"},
    {"TaxForm_BC_T1014_1_tab1",
        "fld_part4_salary_col2",
        "line 20 counts only while the enhanced tax credit box of Part 4 is ticked"},
    {"TaxForm_T1231_tab1", "fld_9", "the claim is at most line 8 and not below zero"},
    {"TaxForm_T1241New_tab1", "fld_currentclaim", "the claim is at most line 7"},
    {"TaxForm_MB_Credit_tab4",
        "fld_61255",
        "line 75 is 1 without Manitoba social assistance in the year, 0 for a whole year of it "
        "or while the question above is unanswered, and for part of the year the box 14 amount "
        "typed, at most 0.99"},
    {"TaxForm_NL_Credit_tab1",
        "fld_T1129Credit",
        "line 8 is line 6 of Form T1129, which this return holds"},
    {"TaxForm_NS_Tax_tab4",
        "fld_T225Credit",
        "line 90 is the current-year claim of Form T225, which this return holds"},
    {"TaxForm_NS_Tax_tab4",
        "fld_T224Credit",
        "line 92 is the current-year claim of Form T224, which this return holds"},
    {"TaxForm_NT_Credit_tab1",
        "fld_6248",
        "line 62480 counts only for a spouse or common-law partner on December 31 while the cost "
        "of living supplement is claimed, at most the credit's maximum; a coupled return takes it "
        "from the spouse's own return"},
    {"TaxForm_ON_Credit_tab1",
        "fld_63100",
        "only a resident of Ontario aged 66 or more at the end of the year claims this line, at "
        "most the maximum its caption gives"},
    {"TaxForm_T224_tab1",
        "fld_line2",
        "in a Nova Scotia return line 4 is line 91 of Form NS428, which the calculation fills"},
    {"TaxForm_T225_tab1",
        "fld_line2",
        "in a Nova Scotia return line 4 is line 89 of Form NS428, which the calculation fills"},
    {"TaxForm_Sch3_tab3",
        "fld_ws_Adjb4F199",
        "only the return of a person who died in the year takes this adjustment",
        "The adjustment amount for a deceased return"},
    {"TaxForm_Sch6_tab1",
        "fld_383",
        "the scholarship income is at most the amount on line 13010 of the return"},
    {"TaxForm_Sch7_tab2", "fld_246", "the repayment is at most the total contributions on line 5"},
    {"TaxForm_Sch7_tab2",
        "fld_262",
        "the repayment is at most the total contributions on line 5 less the HBP repayment"},
    {"TaxForm_Sch7_tab2",
        "fld_after_240",
        "line 18 is line 17 unless its overwrite box is ticked, and then at most line 17"},
    {"TaxForm_Sch9_tab1",
        "fld_UnusedDonation",
        "the unused amount is what the schedule leaves unless its overwrite box is ticked, and "
        "then at most that amount"},
    {"TaxForm_Sch11_tab1",
        "fld_45350",
        "line 5 is line 4 unless its overwrite box is ticked, and then at most line 4"},
    {"TaxForm_Sch11_tab1",
        "fld_transferamt",
        "the transfer cannot be more than line 23, the unused tuition amount available to "
        "transfer"},
    {"TaxForm_Sch12_2016_tab1",
        "fld_2",
        "line 2 is the total eligible expenses, at most the yearly limit for the dwelling"},
    {"TaxForm_T1206New_tab3",
        "fld_6837_1",
        "the non-business part is amount 68370 unless its overwrite box is ticked, and then at "
        "most amount 68370"},
    {"TaxForm_T1206New_tab3",
        "fld_6838_1",
        "the non-business part is amount 68380 unless its overwrite box is ticked, and then at "
        "most amount 68380"},
    {"TaxForm_T1229_tab1",
        "fld_ccee_line_14",
        "the claim is at most line 4 of its pool",
        "Line B, CCEE"},
    {"TaxForm_T1229_tab1",
        "fld_ccde_line_14",
        "the claim is at most line 4 of its pool",
        "Line B, CCDE"},
    {"TaxForm_T1229_tab1",
        "fld_ccogpe_line_14",
        "the claim is at most line 4 of its pool",
        "Line B, CCOGPE"},
    {"TaxForm_T1229_tab2",
        "fld_cde_claimed",
        "the claim is at most the incentive available on line 5",
        "Line H, CDE"},
    {"TaxForm_T1229_tab2",
        "fld_cogpe_claimed",
        "the claim is at most the incentive available on line 5",
        "Line H, COGPE"},
    {"TaxForm_T1ANew_tab2",
        "fld_l",
        "the loss applied is at most the net capital loss of line R, the earliest year first",
        "Line 66360"},
    {"TaxForm_T1ANew_tab2",
        "fld_m",
        "the loss applied is at most the net capital loss of line R, the earliest year first",
        "Line 66370"},
    {"TaxForm_T1ANew_tab2",
        "fld_n",
        "the loss applied is at most the net capital loss of line R, the earliest year first",
        "Line 66380"},
    {"TaxForm_T2042New_tab2",
        "fld_9369_yourshare",
        "your share lies between 0 and amount 4C, on the side of its sign"},
    {"TaxForm_T776New_tab2",
        "fld_c",
        "a co-owner's share is at most the income of line 9369, and not below its loss"},
    {"TaxForm_T778New_tab1",
        "fld_1_a",
        "a typed count can only lower the count of the children listed"},
    {"TaxForm_T778New_tab1",
        "fld_2_a",
        "a typed count can only lower the count of the children listed"},
    {"TaxForm_T778New_tab1",
        "fld_3_a",
        "a typed count can only lower the count of the children listed"},
    {"TaxForm_T778New_tab1", "fld_6794", "line 67954 is at most the total paid, line 67950"},
    {"TaxForm_T2209_2036_tab1",
        "fld_2b",
        "the net income is the one the return works out unless its overwrite box is ticked",
        "The net income of line 2"},
    {"TaxForm_T2209_2036_tab2",
        "fld_t2036_4a",
        "the provincial credit takes line 43300 of the federal part of this form",
        "The net foreign non-business income of line 4"},
    {"TaxForm_T2209_2036_tab2",
        "fld_t2036_4b",
        "the provincial credit takes the net income of line 2 of the federal part of this form",
        "The net income of line 4"},
};

const PageLimit *pageLimitOf(const QWidget *page, const DoubleLineEdit *box)
{
    for (const PageLimit &limit : kPageLimits) {
        if (page->inherits(limit.page) && box->objectName() == QLatin1String(limit.key))
            return &limit;
    }
    return nullptr;
}

QString whyUsed(const QWidget *page, const DoubleLineEdit *box)
{
    if (const PageLimit *limit = pageLimitOf(page, box))
        return QCoreApplication::translate("CappedClaimPage", limit->why);
    for (const Limit &limit : kLimits) {
        if (box->objectName() == QLatin1String(limit.key))
            return QCoreApplication::translate("CappedClaimPage", limit.why);
    }
    return QCoreApplication::translate("CappedClaimPage", "the most this line takes");
}

QString nameOf(const QWidget *page, const DoubleLineEdit *box)
{
    const PageLimit *limit = pageLimitOf(page, box);
    if (limit && limit->name)
        return QCoreApplication::translate("CappedClaimPage", limit->name);
    return TypedClaimNote::lineOf(page, box);
}

// The amounts the calculation writes unless their overwrite box is ticked: each takes typing
// only over its box.
struct Overwrite
{
    const char *box;
    const char *amount;
};
constexpr Overwrite kOverwrites[] = {
    {"fld_9_overwrite", "fld_9"}, // T1231 line 9
    {"fld_ovewrite_claim", "fld_currentclaim"}, // T1241 line 8
    {"fld_ws_overwrite_23600_2", "fld_23600_2"}, // ON479-A column 2 line 1
    {"fld_overwrite_13", "fld_after_240"}, // Schedule 7 line 18
    {"fld_bOverwwriteUnused", "fld_UnusedDonation"}, // Schedule 9
    {"fld_overwrite_45350", "fld_45350"}, // Schedule 11 line 6
    {"fld_5478_overwrite", "fld_5478"}, // Schedule 13 line 6
    {"fld_6837_1_overwrite", "fld_6837_1"}, // T1206
    {"fld_6838_1_overwrite", "fld_6838_1"}, // T1206
    {"fld_a1_overwrite", "fld_a1"}, // T1A line A1
    {"fld_ws_9369_yourshare", "fld_9369_yourshare"}, // T2042 line 5A, T2125 line M
    {"fld_SelfEarning_overwrite", "fld_part2_OtherEarning"}, // T2204
    {"fld_7_overwrite", "fld_EIBenefit"}, // T90 line 9
    {"fld_1_overwrite", "fld_1_a"}, // T778 lines 1 to 3, the counts of children
    {"fld_2_overwrite", "fld_2_a"},
    {"fld_3_overwrite", "fld_3_a"},
    {"fld_overwrite_6794", "fld_6794"}, // T778 line 67954
};

template <class Each>
void forEachOverwrite(QWidget *page, Each each)
{
    for (const Overwrite &pair : kOverwrites) {
        auto *box = page->findChild<QAbstractButton *>(QLatin1String(pair.box));
        auto *amount = page->findChild<DoubleLineEdit *>(QLatin1String(pair.amount));
        if (box && amount)
            each(box, amount);
    }
}

} // namespace

TypedClaimNote *prepareCappedClaimPage(BaseTaxPage *page)
{
    forEachOverwrite(page, letCountFollowOverwrite);
    return new TypedClaimNote(
        page,
        [page](const DoubleLineEdit *box) { return whyUsed(page, box); },
        [page](const DoubleLineEdit *box) { return nameOf(page, box); });
}

void refreshCappedClaimNote(TypedClaimNote *note)
{
    // The note belongs to its page.
    if (auto *page = qobject_cast<QWidget *>(note->parent()))
        forEachOverwrite(page, showCountAsOverwrite);
    note->refresh();
}
