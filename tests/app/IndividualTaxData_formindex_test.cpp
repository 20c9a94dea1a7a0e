// The lookups by form id against a plain walk of the form list, through every kind of change.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "WrongFormLookups.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Every lookup by id gives what walking the list in order gives, for each id in the list and a
// few that are not.
void expectLookupsAgreeWithList(IndividualTaxData &person)
{
    std::set<ENUMTYPE_FORM> ids {Form::T1, Form::T2209.id, Form::T1KS, 7, 24, 78};
    for (STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList())
        ids.insert(entry->type);
    for (ENUMTYPE_FORM id : ids) {
        std::list<STRUCT_FORMDATA_ITEM_2004 *> walked;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList()) {
            if (entry->type == id)
                walked.push_back(entry);
        }
        SCOPED_TRACE(id);
        EXPECT_EQ(person.GetCountOfForm(id), int(walked.size()));
        EXPECT_EQ(person.HasForm(id), !walked.empty());
        // Asked of a kind that holds several, the one-form lookup finds none and fails the test.
        STRUCT_FORMDATA_ITEM_2004 *one = nullptr;
        const auto wrong = wrongFormLookupsWhile([&] { one = person.GetFormDataItem(id, false); });
        EXPECT_EQ(one, walked.size() == 1 ? walked.front() : nullptr);
        EXPECT_EQ(wrong.size(), walked.size() > 1 ? 1U : 0U);
        EXPECT_EQ(person.firstFormItem(id), walked.empty() ? nullptr : walked.front());
        std::list<STRUCT_FORMDATA_ITEM_2004 *> listed;
        person.GetFormDataList(id, listed);
        EXPECT_EQ(listed, walked);
        for (STRUCT_FORMDATA_ITEM_2004 *entry : walked) {
            auto first = std::find_if(walked.begin(), walked.end(), [&](auto *other) {
                return other->uniqueId == entry->uniqueId;
            });
            EXPECT_EQ(person.formById(id, Form::UniqueId(entry->uniqueId)), (*first)->data);
        }
    }
    EXPECT_EQ(person.GetCountOfForm(Form::None), int(person.getFormList().size()));
}

// How a caller carries an id before it asks: as written, in a variable of a plain id, or in a
// list of them.
struct AsWritten
{
    template <class Id>
    static Id carry(Id id);
};
struct InAPlainVariable
{
    static ENUMTYPE_FORM carry(ENUMTYPE_FORM id);
};
struct InAListOfPlainIds
{
    template <class Id>
    static auto carry(Id id) -> decltype(std::vector<ENUMTYPE_FORM> {id}.front());
};

// Whether the one-form lookup can be asked with an id of that type, carried so.
template <class Id, class Carried = AsWritten, class = void>
struct AsksTheOneForm : std::false_type
{ };
template <class Id, class Carried>
struct AsksTheOneForm<Id,
    Carried,
    std::void_t<decltype(std::declval<IndividualTaxData &>().GetFormData(
        Carried::carry(std::declval<Id>()), false))>> : std::true_type
{ };

// Whether formById takes an id of that type for the unique id.
template <class Id, class = void>
struct FindsById : std::false_type
{ };
template <class Id>
struct FindsById<Id,
    std::void_t<decltype(std::declval<IndividualTaxData &>().formById(
        Form::T776, std::declval<Id>()))>> : std::true_type
{ };

// Whether GetFormData takes a unique id in the place of the create flag.
template <class Id, class = void>
struct TakesAUniqueId : std::false_type
{ };
template <class Id>
struct TakesAUniqueId<Id,
    std::void_t<decltype(std::declval<IndividualTaxData &>().GetFormData(
        std::declval<Id>(), std::declval<int>()))>> : std::true_type
{ };

std::vector<STRUCT_FORMDATA_ITEM_2004 *> orderOf(const IndividualTaxData &person)
{
    return {person.getFormList().begin(), person.getFormList().end()};
}

class IndividualTaxDataFormIndex : public ::testing::Test
{
protected:
    void SetUp() override { CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR)); }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    DependantInfoStruct deps;
};

} // namespace

TEST_F(IndividualTaxDataFormIndex, lookups_agree_with_the_list_through_adds_removals_and_reorders)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    person.NewData(
        Province::ON, "Ann", "Lee", "046454286", QDate(1980, 1, 1), 5, "", "", "", QDate());
    STRUCT_FORMDATA_ITEM_2004 *a = person.NewFormDataItem(Form::T2209, 0, true, 0, false);
    STRUCT_FORMDATA_ITEM_2004 *b = person.NewFormDataItem(Form::T2209, 0, true, 0, false);
    // Two entries sharing a unique id: the first in the list is found.
    person.NewFormDataItem(Form::T2209, b->uniqueId, true, 0, false);
    person.NewFormDataItem(Form::T1KS, 0, true, 0, false);
    person.GetFormData(7, true);
    expectLookupsAgreeWithList(person);

    // The tax result moves to the front before the return is written.
    person.AdjustT1KSToFrontPage();
    EXPECT_EQ(person.getFormList().front()->type, Form::T1KS);
    expectLookupsAgreeWithList(person);

    std::vector<STRUCT_FORMDATA_ITEM_2004 *> reversed = orderOf(person);
    std::reverse(reversed.begin(), reversed.end());
    ASSERT_TRUE(person.ReorderForms(reversed));
    EXPECT_EQ(orderOf(person), reversed);
    expectLookupsAgreeWithList(person);

    person.RemoveFormData(a->data, true);
    expectLookupsAgreeWithList(person);
    // From two T2209 (one id twice) to none, and one again: it is the first.
    person.RemoveFormData(person.formById(Form::T2209, Form::UniqueId(b->uniqueId)), true);
    person.RemoveFormData(person.formById(Form::T2209, Form::UniqueId(b->uniqueId)), true);
    EXPECT_EQ(person.GetCountOfForm(Form::T2209), 0);
    person.NewFormDataItem(Form::T2209, 0, true, 0, false);
    EXPECT_NE(person.firstForm(Form::T2209), nullptr);
    expectLookupsAgreeWithList(person);

    // Another jurisdiction's forms go with its manager.
    RecordingMessageHandler handler;
    ASSERT_TRUE(person.HasForm(24));
    person.ChangeProvince(Province::ON, Province::PE);
    EXPECT_FALSE(person.HasForm(24));
    expectLookupsAgreeWithList(person);

    IndividualTaxData copy(MultiProvsTaxMgrMode_File, &deps);
    copy = person;
    expectLookupsAgreeWithList(copy);

    person.FreeData();
    EXPECT_FALSE(person.HasForm(Form::T1));
    EXPECT_EQ(person.firstForm(Form::T2209), nullptr);
    expectLookupsAgreeWithList(person);
}

TEST_F(IndividualTaxDataFormIndex, a_reorder_that_adds_drops_or_repeats_an_entry_is_refused)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    person.GetFormData(Form::T1, true);
    person.GetFormData(7, true);
    const std::vector<STRUCT_FORMDATA_ITEM_2004 *> before = orderOf(person);
    STRUCT_FORMDATA_ITEM_2004 stranger;
    const std::vector<std::vector<STRUCT_FORMDATA_ITEM_2004 *>> bad {
        {before[1]},
        {before[1], before[0], &stranger},
        {before[1], &stranger},
        {before[1], before[1]},
    };
    for (const auto &order : bad) {
        EXPECT_FALSE(person.ReorderForms(order));
        EXPECT_EQ(orderOf(person), before);
    }
    expectLookupsAgreeWithList(person);
}

TEST_F(IndividualTaxDataFormIndex, a_form_a_return_may_hold_several_of_has_no_one_form)
{
    // The one-form lookup does not compile for such a form's name: the caller asks for any of
    // them, a particular one or each.
    EXPECT_FALSE(AsksTheOneForm<decltype(Form::T776)>::value);
    EXPECT_FALSE(AsksTheOneForm<decltype(Form::T2209)>::value);
    EXPECT_TRUE(AsksTheOneForm<decltype(Form::T1)>::value);
    // Nor once carried in a variable or a list of plain ids: neither takes it unsaid.
    EXPECT_FALSE((AsksTheOneForm<decltype(Form::T776), InAPlainVariable>::value));
    EXPECT_FALSE((AsksTheOneForm<decltype(Form::T2209), InAListOfPlainIds>::value));
    EXPECT_TRUE((AsksTheOneForm<decltype(Form::T1), InAPlainVariable>::value));
    EXPECT_TRUE((AsksTheOneForm<decltype(Form::T1), InAListOfPlainIds>::value));
    // A variable or a list that keeps the kind keeps the refusal.
    const auto kept = Form::T776;
    const std::vector<Form::Multiple> keptList {Form::T776, Form::T2209};
    EXPECT_FALSE(AsksTheOneForm<decltype(kept)>::value);
    EXPECT_FALSE(AsksTheOneForm<decltype(keptList.front())>::value);
    // A unique id is no create flag: GetFormData(Form::T776, 1) is no lookup of unique id 1.
    EXPECT_FALSE(TakesAUniqueId<decltype(Form::T776)>::value);
    EXPECT_FALSE(TakesAUniqueId<decltype(Form::T1)>::value);
    // Nor is a flag or a count one: formById(Form::T776, true) is no lookup of unique id 1.
    static_assert(!FindsById<bool>::value);
    static_assert(!FindsById<int>::value);
    static_assert(FindsById<Form::UniqueId>::value);
    // Such a kind becomes a plain id only where the code says .id, however it is initialised:
    // ENUMTYPE_FORM id {Form::T776}, a pair of plain ids from {1, Form::T776} or from
    // std::pair {1, Form::T776}.
    static_assert(!std::is_constructible_v<ENUMTYPE_FORM, Form::Multiple>);
    static_assert(!std::is_constructible_v<std::pair<int, ENUMTYPE_FORM>, int, Form::Multiple>);
    static_assert(!std::is_constructible_v<std::pair<int, ENUMTYPE_FORM>,
                  decltype(std::pair {1, Form::T776})>);

    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    startSingleReturn(person, Province::ON);
    EXPECT_EQ(person.firstForm(Form::T776), nullptr);
    CTaxData_Form *first = person.firstForm(Form::T776, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(person.firstForm(Form::T776, true), first);
    STRUCT_FORMDATA_ITEM_2004 *second = person.NewFormDataItem(Form::T776, 0, true, 0, true);
    EXPECT_EQ(person.firstForm(Form::T776, true), first);
    EXPECT_EQ(person.GetCountOfForm(Form::T776), 2);
    EXPECT_EQ(person.formById(Form::T776, Form::UniqueId(second->uniqueId)), second->data);

    // An id read as a plain number (an entry's type, a table's row) finds none of the two, makes
    // none, and fails the test that asked, naming the form, in every build.
    const ENUMTYPE_FORM plain = second->type;
    CTaxData_Form *one = first;
    const auto wrong = wrongFormLookupsWhile([&] { one = person.GetFormData(plain, true); });
    EXPECT_EQ(one, nullptr);
    EXPECT_EQ(person.GetCountOfForm(Form::T776), 2);
    ASSERT_EQ(wrong.size(), 1U);
    EXPECT_NE(wrong.front().find("T776"), std::string::npos) << wrong.front();
}

namespace {

// Asks the one T776 of a return that holds two, at a line of its own; the call's line.
int askTheOneOfTwo(IndividualTaxData &person)
{
    startSingleReturn(person, Province::ON);
    person.NewFormDataItem(Form::T776, 0, true, 0, true);
    person.NewFormDataItem(Form::T776, 0, true, 0, true);
    const ENUMTYPE_FORM plain = Form::T776.id;
    const int line = __LINE__ + 1;
    EXPECT_EQ(person.GetFormData(plain, false), nullptr);
    return line;
}

} // namespace

// Run on its own by the test below, with logging rules of its environment: it fails.
TEST_F(IndividualTaxDataFormIndex, DISABLED_asks_the_one_form_of_two)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    const int line = askTheOneOfTwo(person);
    std::printf("asked at line %d\n", line);
}

// The failure of a wrong lookup names the file and line that asked, not the lookup's nor the
// tests' main, and no logging rule of the environment silences it.
TEST_F(IndividualTaxDataFormIndex, a_wrong_lookup_fails_at_the_line_that_asked_whatever_the_rules)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    int line = 0;
    ::testing::TestPartResultArray reported;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        line = askTheOneOfTwo(person);
    }
    ASSERT_EQ(reported.size(), 1);
    const ::testing::TestPartResult &failure = reported.GetTestPartResult(0);
    EXPECT_TRUE(QString::fromUtf8(failure.file_name()).endsWith(QStringLiteral(__FILE__)))
        << failure.file_name();
    EXPECT_EQ(failure.line_number(), line);

    const QString here = QStringLiteral("%1:%2: Failure").arg(QStringLiteral(__FILE__)).arg(line);
    for (const char *rules :
        {"", "quillora.formlookup.warning=false", "*.warning=false", "*=false"}) {
        SCOPED_TRACE(rules);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(rules));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=IndividualTaxDataFormIndex.DISABLED_asks_the_one_"
                               "form_of_two")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("asked at line %1").arg(line)))
            << output.toStdString();
        EXPECT_TRUE(output.contains(here)) << output.toStdString();
    }
}
