// The family's return document: persons, coupling, sharing, new returns and result texts.
#include "CFamilyTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "DataNewReturnBasic.h"
#include "GlobalTables.h"
#include "SampleReturns.h"
#include "getShortResult.h"

#include <QComboBox>

#include <gtest/gtest.h>

// These tests drive a family document through its public calls and read the outcome back from each
// person's form 1 data or slip list. The filer sits at index -2 and the spouse at -1, and exactly
// one person is current at a time. A test fills one person with fillPerson or a pair with
// buildCoupledReturn, acts on the document, then checks both sides, because coupling, sharing and
// elections write to both returns. The province library folder is static state, so it is set
// before each test and emptied afterwards.
class CFamilyTaxDataTest : public ::testing::Test
{
protected:
    void SetUp() override { CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR)); }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    // Form 1 is fetched without a null check on the cast, and the tests dereference the result
    // directly, so the person must already hold form 1 as a TaxData_T1New.
    static TaxData_T1New *t1Of(IndividualTaxData *person)
    {
        return dynamic_cast<TaxData_T1New *>(person->GetFormData(1, false));
    }
    // This follows the current person, so after setCurIndv(-1) it would return the spouse;
    // spouse() below goes by fixed index and does not move.
    IndividualTaxData *filer() { return family.getCurIndvTaxData(); }
    IndividualTaxData *spouse() { return family._getIndvTaxData(CFamilyTaxData::SpouseIndex); }

    // Being a member, the document is constructed before SetUp sets the library folder; a test
    // that needs the folder during construction has to create its own document in its body.
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
};

TEST_F(CFamilyTaxDataTest, a_new_document_is_single_with_the_filer_current)
{
    EXPECT_FALSE(family.IsCoupledReturn());
    EXPECT_EQ(family.getCurIndv(), -2);
    EXPECT_EQ(family.getCurIndvTaxData(), family._getIndvTaxData(-2));
    EXPECT_EQ(family.getNonCurIndvTaxData(), spouse());
    EXPECT_EQ(family._getIndvTaxData(0), nullptr);
    EXPECT_EQ(family._getIndvTaxData(-3), nullptr);
    // setCurIndv answers with the person who is current after the call, so the refused values 12
    // and -3 further down also give -1.
    EXPECT_EQ(family.setCurIndv(-1), -1);
    EXPECT_EQ(family.getNonCurIndvTaxData(), family._getIndvTaxData(-2));
    // Out-of-range persons leave the current one.
    EXPECT_EQ(family.setCurIndv(12), -1);
    EXPECT_EQ(family.setCurIndv(-3), -1);
    // The spouse is current at this point, so reading -2 afterwards shows that FreeData went back
    // to the filer.
    family.FreeData();
    EXPECT_EQ(family.getCurIndv(), -2);
}

TEST_F(CFamilyTaxDataTest, coupling_copies_the_partner_and_settles_the_marital_status)
{
    const struct
    {
        // Codes before and after coupling. In the first row the filer's 5 gives way to the
        // partner's 1, so both end as 1.
        int filer, partner, filerAfter, partnerAfter;
    } rows[] = {
        {5, 1, 1, 1}, // the partner's common-law status wins
        {0, 4, 0, 0}, // the filer's married status wins
        {3, 5, 0, 0}, // neither: both become married
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.filer);
        // Coupling alters the document it is called on, so each row starts with two new ones.
        CFamilyTaxData own(MultiProvsTaxMgrMode_File);
        CFamilyTaxData other(MultiProvsTaxMgrMode_File);
        fillPerson(*own.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
        fillPerson(*other.getCurIndvTaxData(), Province::NonResident, "Bob", "Lee", "130692544", 2);
        // The codes are set after fillPerson so that coupling sees exactly the values of this row.
        t1Of(own.getCurIndvTaxData())->fld_nMaritalStatus = row.filer;
        t1Of(other.getCurIndvTaxData())->fld_nMaritalStatus = row.partner;
        EXPECT_TRUE(own.CoupleTaxReturn(&other));
        IndividualTaxData *partner = own._getIndvTaxData(-1);
        EXPECT_TRUE(own.IsCoupledReturn());
        EXPECT_TRUE(partner->isCoupledReturn());
        EXPECT_TRUE(own.getCurIndvTaxData()->isCoupledReturn());
        EXPECT_EQ(t1Of(own.getCurIndvTaxData())->fld_nMaritalStatus.value, row.filerAfter);
        EXPECT_EQ(t1Of(partner)->fld_nMaritalStatus.value, row.partnerAfter);
        EXPECT_EQ(t1Of(partner)->fld_FirstName.value, CString("Bob"));
        // The other document is not changed.
        EXPECT_EQ(t1Of(other.getCurIndvTaxData())->fld_nMaritalStatus.value, row.partner);
    }
}

TEST_F(CFamilyTaxDataTest, short_results_show_a_balance_or_a_refund)
{
    // The sign picks the label and only the size is printed, so -7 reads as a refund of 7.00. Zero
    // counts as a refund. The two amounts ending in half a cent have no exact binary form, so
    // formatting the raw double could land on either side.
    const struct
    {
        double amount;
        const char *text;
    } rows[] = {
        {12.5, "Ann [Bal. Due: 12.50]"},
        {0, "Ann [Refund: 0.00]"},
        {-7, "Ann [Refund: 7.00]"},
        // Halves go up in size whichever way the balance points.
        {43800.655, "Ann [Bal. Due: 43800.66]"},
        {-39628.115, "Ann [Refund: 39628.12]"},
    };
    for (const auto &row : rows) {
        CString text;
        getShortResult(CString("Ann"), row.amount, text);
        EXPECT_EQ(text, CString(row.text));
    }
}

TEST_F(CFamilyTaxDataTest, family_results_add_up_both_spouses)
{
    buildCoupledReturn(family, Province::NonResident);
    // A negative fld_483 is a refund and a positive one a balance due, so the family total is -300
    // + 100 = -200.
    t1Of(filer())->fld_483 = -300.0;
    t1Of(spouse())->fld_483 = 100.0;
    t1Of(filer())->fld_150 = 1000.0;
    t1Of(spouse())->fld_150 = 234.5;
    // Total income is 1000 + 234.5 = 1234.50. Only the start and the end of the status text are
    // fixed here; what lies between may change freely.
    EXPECT_TRUE(family.GetFamilyReturnStatusString().toQString().startsWith(
        QStringLiteral("[Total Income]=1234.50 ")));
    EXPECT_TRUE(family.GetFamilyReturnStatusString().toQString().endsWith(
        QStringLiteral("[Refund]=200.00")));
    // Starting at 1 makes an output that was never written fail the checks.
    double a = 1, b = 1, total = 1;
    family.GetFamilyReturnStatus(a, b, total);
    EXPECT_DOUBLE_EQ(a, -300);
    EXPECT_DOUBLE_EQ(b, 100);
    EXPECT_DOUBLE_EQ(total, -200);
    CString line1, line2, line3;
    family.getFamilyResult(line1, line2, line3);
    EXPECT_EQ(line1, CString("Ann [Refund: 300.00]"));
    EXPECT_EQ(line2, CString("Bob [Bal. Due: 100.00]"));
    EXPECT_EQ(line3, CString("Family [Refund: 200.00]"));
    CString filerName, spouseName;
    family.getFamilyFullName(filerName, spouseName);
    EXPECT_EQ(filerName, CString("Ann Lee"));
    EXPECT_EQ(spouseName, CString("Bob Lee"));
}

TEST_F(CFamilyTaxDataTest, the_unfiled_report_names_each_person_not_filed)
{
    fillPerson(*filer(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    QString report;
    t1Of(filer())->fld_FileStatus = 1;
    family.getReport(0, report);
    EXPECT_TRUE(report.isEmpty());
    // Status 1 left the report empty, while status 2 must add an entry for the same person.
    t1Of(filer())->fld_FileStatus = 2;
    family.getReport(0, report);
    CString name;
    // The name comes from ConstructFullName, so the test pins only the suffix, including its two
    // trailing spaces.
    t1Of(filer())->ConstructFullName(name);
    EXPECT_EQ(report, name.toQString() + QStringLiteral(": (amended)  "));
}

TEST_F(CFamilyTaxDataTest, the_person_chooser_lists_filer_and_spouse)
{
    QComboBox box;
    // With no name filled in, the filer appears under a placeholder. The return value is the
    // number of rows, and each row's item data holds the person index.
    EXPECT_EQ(family.fillComboBox(&box, false), 1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("(self)"));
    EXPECT_EQ(box.itemData(0).toInt(), -2);

    buildCoupledReturn(family, Province::NonResident);
    // Both names are emptied to force the spouse's placeholder text.
    t1Of(spouse())->fld_FirstName = "";
    t1Of(spouse())->fld_LastName = "";
    // The box still holds the earlier row, so a count of 2 with Ann first requires the old
    // contents to be replaced.
    EXPECT_EQ(family.fillComboBox(&box, true), 2);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Ann Lee"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("(spouse/common-law)"));
    EXPECT_EQ(box.itemData(1).toInt(), -1);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(family.getCurIndv(), -1);
}

TEST_F(CFamilyTaxDataTest, the_pension_split_election_is_made_in_both_returns)
{
    fillPerson(*filer(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    ASSERT_TRUE(family.NewFormDataItem(118, 0, true, 0, true));
    // An uncoupled document still has a spouse object to ask, but the election must not reach it.
    EXPECT_EQ(spouse()->GetCountOfForm(118), 0);

    CFamilyTaxData coupled(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(coupled, Province::NonResident);
    STRUCT_FORMDATA_ITEM_2004 *own = coupled.NewFormDataItem(118, 0, true, 0, true);
    ASSERT_TRUE(own);
    IndividualTaxData *partner = coupled._getIndvTaxData(-1);
    ASSERT_EQ(partner->GetCountOfForm(118), 1);
    // The shared uniqueId is what ties the two halves of the election together.
    EXPECT_EQ(partner->GetFormDataItem(118, false)->uniqueId, own->uniqueId);
}

TEST_F(CFamilyTaxDataTest, a_shared_slip_links_both_copies_until_unshared)
{
    buildCoupledReturn(family, Province::NonResident);
    // This relies on buildCoupledReturn leaving a type 8 slip last in the filer's list; the
    // assertion below stops the test if that changes.
    STRUCT_SLIPDATA_ITEM_2004 *t5 = filer()->getSlipList().back();
    ASSERT_EQ(t5->type, 8);
    ASSERT_TRUE(IsSlipSharable(8));
    ASSERT_TRUE(setAmount(t5->data, "box_11", 42));
    // The count is compared with its earlier value, so slips the spouse already has do not matter.
    const int before = spouse()->GetCountOfSlip(8);
    family.ShareTaxSlipWithSpouse(t5->data, 0);
    ASSERT_EQ(spouse()->GetCountOfSlip(8), before + 1);
    STRUCT_SLIPDATA_ITEM_2004 *copy = spouse()->getSlipList().back();
    // Each slip stores the other's uniqueId, and the link has to hold in both directions.
    EXPECT_EQ(copy->sharedId, t5->uniqueId);
    EXPECT_EQ(t5->sharedId, copy->uniqueId);
    EXPECT_NEAR(amountOf(copy->data, "box_11"), 42, 0.001);
    EXPECT_TRUE(family.IsTaxSlipSharedWithSpouse(t5->data));

    family.UnShareTaxSlipWithSpouse(t5->data);
    EXPECT_EQ(t5->sharedId, 0);
    // The copy is still read here, so unsharing must cut the link without deleting the spouse's
    // slip.
    EXPECT_EQ(copy->sharedId, 0);
    EXPECT_FALSE(family.IsTaxSlipSharedWithSpouse(t5->data));
}

TEST_F(CFamilyTaxDataTest, a_new_return_takes_the_interview_choices)
{
    CFamilyTaxData fresh(MultiProvsTaxMgrMode_Interview);
    DataNewReturnBasic record;
    record.fld_FirstName = "Ann";
    record.fld_LastName = "Lee";
    record.fld_SinNum = "046454286";
    record.fld_dob = QDate(1980, 1, 1);
    record.fld_iProv = Province::ON;
    record.fld_nMaritalStatus = MaritalStatus::Married;
    record.fld_FirstNameOfSpouse = "Bob";
    record.fld_bSch11 = 1;
    record.fld_bT776 = 1;
    fresh.NewData(&record);
    IndividualTaxData *person = fresh.getCurIndvTaxData();
    EXPECT_EQ(person->getProvince(), Province::ON);
    for (ENUMTYPE_FORM id : {1, 11, 27, 12, 3, 26})
        EXPECT_TRUE(person->HasForm(id)) << id;
    for (ENUMTYPE_FORM id : {4, 5, 119, 7, 9, 205, 125, 52})
        EXPECT_FALSE(person->HasForm(id)) << id;
    // Twelve entries run from index 0 to 11, which agrees with setCurIndv(12) being refused in the
    // first test.
    EXPECT_EQ(fresh.getDepInfo().GetSize(), 12);
    EXPECT_EQ(t1Of(person)->fld_FirstNameOfSpouse.value, CString("Bob"));

    // No marital status chosen (-1) asks for no Schedule 2.
    CFamilyTaxData none(MultiProvsTaxMgrMode_Interview);
    // The same record is reused, so every answer apart from marital status and province stays as
    // it was above.
    record.fld_nMaritalStatus = MaritalStatus::NotAnswered;
    record.fld_iProv = Province::NonResident;
    none.NewData(&record);
    EXPECT_FALSE(none.getCurIndvTaxData()->HasForm(3));
}

TEST_F(CFamilyTaxDataTest, a_copy_of_the_document_carries_dependants_and_current_person)
{
    buildCoupledReturn(family, Province::NonResident);
    // A new document starts at -2, so moving the source to -1 proves that the current person is
    // carried over.
    family.setCurIndv(-1);
    CFamilyTaxData copy(MultiProvsTaxMgrMode_File);
    copy = family;
    EXPECT_FALSE(copy != family);
    EXPECT_EQ(copy.getCurIndv(), -1);
    EXPECT_EQ(copy.getDepInfo().GetAt(0)->firstName(), CString("Cleo"));
    // Changing a slip in the copy must make the documents differ, which shows that the slip data
    // is not shared between them. softCopy then brings them level again.
    setAmount(copy._getIndvTaxData(-1)->getSlipList().front()->data, "box_14", 5);
    EXPECT_TRUE(copy != family);
    EXPECT_TRUE(copy.softCopy(family));
    EXPECT_FALSE(copy != family);
}
