// The pages of the lines the T1 refuses: the line shows the 0 it gives and, beside it, the
// sentence the T1 gives for it, which the form itself answers for its print.
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "MathUtils.h"
#include "RefusedLinesReturn.h"
#include "ShownAmount.h"
#include "TaxData_T2209_2036.h"

#include <QLabel>

#include <algorithm>
#include <list>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct RefusedLine
{
    ENUMTYPE_FORM form;
    const char *key;
    // The refusal's opening words, as the T1 names the credit and its line.
    const char *opening;
};

const RefusedLine lines[] = {
    // Schedule 6's paper prints no line 45300 where its Step 3 does not apply.
    {Form::SCH6,
        "fld_basicWITB",
        "You cannot claim the basic Canada workers benefit (line 28 of Schedule 6)"},
    {Form::SCH11, "fld_45350", "You cannot claim the Canada training credit (line 45350)"},
    {Form::SCH12_MHRTC,
        "fld_45355",
        "You cannot claim the multigenerational home renovation tax credit (line 45355)"},
    {Form::T1,
        "fld_F45200",
        "You cannot claim the refundable medical expense supplement (line "
        "45200)"},
};

// Each person of the return of startRefusedLinesReturn, by the line of lines[] in order.
// Resident of Ontario all of 2023, born 1980, who may claim every line:
//   Schedule 6 line 28: (30,000 - 3,000) x 27 % = 7,290, capped at 1,518; net income 30,000
//   less 24,975 is 5,025, x 15 % = 753.75: 1,518 - 753.75 = 764.25.
//   Schedule 11 line 6: the lesser of 2,000 x 50 % = 1,000 and the limit 750: 750.00.
//   Schedule 12 line 2: 10,000 x 15 % = 1,500.00.
//   Line 45200 worksheet: line 33200 5,000 - 3 % x 30,000 = 4,100, x 25 % = 1,025 (below the
//   1,399 cap); line 13 30,000 - 30,964 is negative, so line 20 0: line 21 1,025.00.
// The others may claim none of them: each line 0.00 and the note says why. The immigrant in
// Alberta would have Alberta's basic benefit of 1,627.00 on line 28.
TEST(RefusedLinePages, a_refused_line_shows_0_and_beside_it_the_sentence_the_t1_gives)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const char *immigrant = "you became a resident of Canada during the year";
    const char *nonResident = "this is a non-resident's return";
    const struct
    {
        const char *who;
        ENUMTYPE_PROVINCE jurisdiction;
        QDate born, entry;
        const char *shown[4];
        // Why each line gives nothing, by line; null where the line stands.
        const char *why[4];
    } people[] = {
        {"resident of Ontario",
            Province::ON,
            QDate(1980, 3, 14),
            QDate(),
            {"764.25", "750.00", "1500.00", "1025.00"},
            {nullptr, nullptr, nullptr, nullptr}},
        {"immigrant in Alberta",
            Province::AB,
            QDate(1980, 3, 14),
            QDate(2023, 6, 1),
            {"0.00", "0.00", "0.00", "0.00"},
            {immigrant, immigrant, immigrant, immigrant}},
        {"immigrant aged 66",
            Province::ON,
            QDate(1957, 3, 14),
            QDate(2023, 6, 1),
            {"0.00", "0.00", "0.00", "0.00"},
            {immigrant,
                "you became a resident of Canada during the year, and you were 66 at the end of "
                "2023",
                immigrant,
                immigrant}},
        {"non-resident",
            Province::NonResident,
            QDate(1980, 3, 14),
            QDate(),
            {"0.00", "0.00", "0.00", "0.00"},
            {nonResident, nonResident, nonResident, nonResident}},
    };
    for (const auto &person : people) {
        SCOPED_TRACE(person.who);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer
            = startRefusedLinesReturn(family, person.jurisdiction, person.born, person.entry);
        family.Calculate(-1, nullptr);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(lines[i].key);
            const RefusedLinePage page(*filer, lines[i].form, lines[i].key);
            ASSERT_NE(page.shown, nullptr);
            EXPECT_EQ(shownAmount(*page.shown, lines[i].key).toStdString(), person.shown[i]);
            const QLabel *note = page.note();
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->isVisibleTo(page.shown), person.why[i] != nullptr);
            // The form answers the sentence itself, and its print takes it from there.
            const CTaxData_Form *form = filer->GetFormData(lines[i].form, false);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->refusedLine().toQString(), person.why[i] ? note->text() : QString());
            if (!person.why[i])
                continue;
            const QString told = note->text();
            EXPECT_TRUE(told.startsWith(QLatin1String(lines[i].opening))) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral(", and %1, so line").arg(person.why[i])))
                << told.toStdString();
            EXPECT_TRUE(told.endsWith(QLatin1String("gives nothing."))) << told.toStdString();
        }
    }
}

// A T2209 of 300 of foreign tax on 2,000 of foreign income beside a T4 of 60,000 (net income
// 60,000): basic federal tax 8,003.85 + 20.5 % x 6,641 = 9,365.26 less 15 % of the basic personal
// amount 15,000 and the employment amount 1,368, 6,910.06; line 2 2,000 / 60,000 x 6,910.06 =
// 230.34, line 3 the less of it and 300, line 12 230.34 for a deemed resident. A non-resident's
// T1 takes no foreign tax credit: line 12 shows the 0.00 line 40500 takes, the sentence beside it.
TEST(RefusedLinePages, a_refused_foreign_tax_credit_shows_line_12_at_0)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const struct
    {
        const char *who;
        int residency; // line 17700: 2, deemed resident
        const char *line12;
        bool refused;
    } people[] = {{"deemed resident", 2, "230.34", false}, {"non-resident", 0, "0.00", true}};
    for (const auto &person : people) {
        SCOPED_TRACE(person.who);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        dynamic_cast<TaxData_T1New &>(*filer->GetFormData(Form::T1, false)).fld_177
            = person.residency;
        setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 60000.0);
        auto *t2209 = dynamic_cast<TaxData_T2209_2036 *>(filer->firstForm(Form::T2209, true));
        ASSERT_NE(t2209, nullptr);
        t2209->fld_ws431.fld_ws_1_other = 300.0;
        t2209->fld_ws433.fld_ws_nbincome_other = 2000.0;
        family.Calculate(-1, nullptr);
        const RefusedLinePage page(*t2209, "fld_ForeignTC");
        ASSERT_NE(page.shown, nullptr);
        EXPECT_EQ(shownAmount(*page.shown, "fld_ForeignTC").toStdString(), person.line12);
        ASSERT_NE(page.note(), nullptr);
        EXPECT_EQ(page.note()->isVisibleTo(page.shown), person.refused);
        EXPECT_EQ(t2209->refusedLine().IsEmpty(), !person.refused);
        EXPECT_NEAR(amountOf(filer->GetFormData(Form::T1, false), "fld_405"),
            person.refused ? 0.0 : 230.34,
            0.005); // line 40500
    }
}

// Line 47900 is for a resident of a province other than Quebec: a non-resident with a T4 of
// Ontario employment (15,000) gets the provincial credits on line 47900 refused (the tests'
// stand-in Ontario library gives 100.00 of them). The non-resident's refund page shows the 0.00
// and beside it the sentence the T1's warning gives; the Ontario resident's shows no note.
TEST(RefusedLinePages, the_t1_shows_its_refused_line_47900_at_0_with_the_sentence_beside_it)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    for (const ENUMTYPE_PROVINCE jurisdiction : {Province::ON, Province::NonResident}) {
        const bool refused = jurisdiction == Province::NonResident;
        SCOPED_TRACE(refused ? "non-resident" : "resident of Ontario");
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, jurisdiction);
        addT4(*filer, 15000.0, 0.0, 0.0, Province::ON);
        family.Calculate(-1, nullptr);
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
        std::list<CString> warnings;
        t1->Warning(warnings);
        const CString *told = nullptr;
        for (const CString &warning : warnings) {
            if (warning.toQString().contains(QLatin1String("(line 47900)")))
                told = &warning;
        }
        ASSERT_EQ(told != nullptr, refused);
        if (!refused) {
            ASSERT_TRUE(isPositiveAmount(t1->fld_479.value)) << "the province gives no credit";
        }

        std::list<BaseTaxPage *> offered;
        t1->getUIPages(offered, nullptr);
        std::list<std::unique_ptr<QWidget>> pages(offered.begin(), offered.end());
        const auto page = std::find_if(offered.begin(), offered.end(), [](BaseTaxPage *shown) {
            return shown->findChild<QWidget *>(QStringLiteral("fld_479")) != nullptr;
        });
        ASSERT_NE(page, offered.end());
        (*page)->syncData();
        const auto *note = (*page)->findChild<QLabel *>(QStringLiteral("lblLineRefused47900"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisibleTo(*page), refused);
        if (refused) {
            EXPECT_EQ(shownAmount(**page, "fld_479").toStdString(), "0.00");
            EXPECT_EQ(note->text(), told->toQString());
        }
    }
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

} // namespace
