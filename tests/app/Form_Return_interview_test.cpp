// The interview pages inside a real return window: an answer reaches the return and the return's
// lines follow after the recalculation it starts.
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DoubleLineEdit.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "PageInput.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "StyledDateEdit.h"
#include "TaxData_T1New.h"
#include "TaxForm_Wizard_General_tab1.h"
#include "TreeItem.h"
#include "_MedExpInfoStruct.h"
#include "_OneDepMedExpInfoStruct.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens an item of the interview branch of the tree by its name; gives its first page.
BaseTaxPage *openInterview(Form_Return &window, const char *name)
{
    FolderView *tree = window.getFolderView();
    for (int i = 0; i < tree->wizardItem().childCount(); ++i) {
        auto *item = static_cast<TreeItem *>(tree->wizardItem().child(i));
        if (item->text(0) == QLatin1String(name))
            tree->setCurrentItem(item);
    }
    return window.getPages().empty() ? nullptr : window.getPages().front();
}

} // namespace

TEST(FormReturnInterview, union_dues_typed_in_the_general_interview_reach_line_21200)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), 9);
    family->Calculate(-1, nullptr);
    QFileInfo file(dir.filePath("lee.r23"));
    Form_Return window(&file, family, nullptr, nullptr, 1, 0, 10);
    auto *t1 = dynamic_cast<TaxData_T1New *>(family->GetFormData(1, false));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_212.value, 0.0);

    auto *page
        = dynamic_cast<TaxForm_Wizard_General_tab1 *>(openInterview(window, "General Information"));
    ASSERT_NE(page, nullptr);

    // No union dues on slips: line 21200 = 0 from T4 slips + 350 from the interview = 350.
    typeAsPerson(page->findChild<DoubleLineEdit *>("fld_uniondue"),
        "350",
        Entry::ClickMiddle,
        Leave::Return);
    EXPECT_DOUBLE_EQ(t1->fld_212.value, 350.0);
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_uniondue")->text(), "350.00");
}

namespace {

TaxData_T1New *t1Of(IndividualTaxData *person)
{
    return dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false));
}

// A return window over the family, calculated, shown and active, so that clicks give focus.
struct ShownReturn
{
    explicit ShownReturn(CFamilyTaxData *family)
    {
        family->Calculate(-1, nullptr);
        window = std::make_unique<Form_Return>(&file, family, nullptr, nullptr, 1, 0, 10);
        window->show();
        QApplication::setActiveWindow(window.get());
        active = QTest::qWaitForWindowActive(window.get());
    }

    QTemporaryDir dir;
    QFileInfo file {dir.filePath("lee.r23")};
    std::unique_ptr<Form_Return> window;
    bool active = false;
};

} // namespace

// The amounts typed on the medical expenses page stay there and reach line 33099.
TEST(FormReturnInterview, medical_expenses_typed_on_the_page_reach_line_33099)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 100000);
    ShownReturn shown(family);
    ASSERT_TRUE(shown.active);
    Form_Return &window = *shown.window;

    BaseTaxPage *page = openInterview(window, "Medical Expenses");
    ASSERT_NE(page, nullptr);
    auto *mine = page->findChild<DoubleLineEdit *>("fld_medexp_me");
    ASSERT_NE(mine, nullptr);
    clickTypeAndReturn(mine, "4000");

    EXPECT_EQ(mine->text(), "4000.00");
    // A single person with no dependants: the other rows stand for no one and take nothing.
    for (const char *key : {"fld_medexp_spouse", "fld_medexp_1", "fld_medexp_12"})
        EXPECT_FALSE(page->findChild<DoubleLineEdit *>(key)->isEnabled()) << key;
    TaxData_T1New *t1 = t1Of(filer);
    // Line 23600 100,000: 3 % is 3,000, so 2,635 comes off; 4,000 - 2,635 = 1,365.
    EXPECT_NEAR(t1->fld_330.value, 4000.0, 0.005);
    EXPECT_NEAR(t1->fld_330_b.value, 1365.0, 0.005);

    // Another calculation, and the page opened again, keep it.
    family->Calculate(-1, nullptr);
    page = openInterview(window, "General Information");
    page = openInterview(window, "Medical Expenses");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_medexp_me")->text(), "4000.00");
    EXPECT_NEAR(t1->fld_330.value, 4000.0, 0.005);
}

// In a coupled return each spouse's page takes its rows: own, spouse and child amounts add up in
// the return of the spouse who claims them.
TEST(FormReturnInterview, medical_expenses_of_every_row_count_in_both_spouses_returns)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(*family, Province::ON);
    ShownReturn shown(family);
    ASSERT_TRUE(shown.active);
    Form_Return &window = *shown.window;

    auto *person = window.findChild<QComboBox *>("comboBox");
    ASSERT_NE(person, nullptr);
    const auto show = [&](int index) {
        person->setCurrentIndex(person->findData(index));
        return family->getCurIndv() == index;
    };
    ASSERT_TRUE(show(CFamilyTaxData::FilerIndex));
    BaseTaxPage *page = openInterview(window, "Medical Expenses");
    ASSERT_NE(page, nullptr);
    typeAsPerson(
        page->findChild<DoubleLineEdit *>("fld_medexp_me"), "4000", Entry::ClickMiddle, Leave::Tab);
    clickTypeAndReturn(page->findChild<DoubleLineEdit *>("fld_medexp_spouse"), "1000");
    // Cleo, born 2015, is a child under 18.
    clickTypeAndReturn(page->findChild<DoubleLineEdit *>("fld_medexp_1"), "500");
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_medexp_me")->text(), "4000.00");
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_medexp_spouse")->text(), "1000.00");
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_medexp_1")->text(), "500.00");
    // Two dependants: the third row stands for no one.
    EXPECT_FALSE(page->findChild<DoubleLineEdit *>("fld_medexp_3")->isEnabled());

    // Ann's line 23600: 52,000 + 1,234.56 + 321.50 = 53,556.06, 3 % = 1,606.6818 below 2,635.
    // 4,000 + 1,000 + 500 = 5,500 - 1,606.6818 = 3,893.3182.
    TaxData_T1New *ann = t1Of(family->_getIndvTaxData(CFamilyTaxData::FilerIndex));
    EXPECT_NEAR(ann->fld_236.value, 53556.06, 0.005);
    EXPECT_NEAR(ann->fld_330.value, 5500.0, 0.005);
    EXPECT_NEAR(ann->fld_330_b.value, 3893.3182, 0.005);

    // Bob's own page: line 23600 48,000 + 1,234.56 + 321.50 = 49,556.06, 3 % = 1,486.6818;
    // 4,000 - 1,486.6818 = 2,513.3182.
    ASSERT_TRUE(show(CFamilyTaxData::SpouseIndex));
    page = openInterview(window, "Medical Expenses");
    ASSERT_NE(page, nullptr);
    auto *bobs = page->findChild<DoubleLineEdit *>("fld_medexp_me");
    clickTypeAndReturn(bobs, "4000");
    EXPECT_EQ(bobs->text(), "4000.00");
    TaxData_T1New *bob = t1Of(family->_getIndvTaxData(CFamilyTaxData::SpouseIndex));
    EXPECT_NEAR(bob->fld_236.value, 49556.06, 0.005);
    EXPECT_NEAR(bob->fld_330.value, 4000.0, 0.005);
    EXPECT_NEAR(bob->fld_330_b.value, 2513.3182, 0.005);
    // Ann's claim stands.
    EXPECT_NEAR(ann->fld_330.value, 5500.0, 0.005);
}

namespace {

// Ann typed her own row and Cleo's (dependant 1); Bob's row and Dan's (dependant 2) nobody typed.
void expectAnnsTypedRows(IndividualTaxData *person, const char *where)
{
    SCOPED_TRACE(where);
    TaxData_T1New *t1 = person ? t1Of(person) : nullptr;
    ASSERT_NE(t1, nullptr);
    const _MedExpInfoStruct &rows = t1->m_medExpInfo;
    EXPECT_DOUBLE_EQ(rows.fld_medexp.value, 4000.0);
    EXPECT_TRUE(rows.fld_medexp.typedByPerson());
    EXPECT_DOUBLE_EQ(rows.GetDep(0)->fld_medexp.value, 500.0);
    EXPECT_TRUE(rows.GetDep(0)->fld_medexp.typedByPerson());
    EXPECT_FALSE(rows.fld_medexp_attcare.typedByPerson());
    EXPECT_FALSE(rows.fld_medexp_spouse.typedByPerson());
    EXPECT_FALSE(rows.GetDep(1)->fld_medexp.typedByPerson());
}

} // namespace

// The rows of the medical expenses page the person typed stay theirs through a save, a reopening,
// a copy of the return and the return coupled to another as its spouse.
TEST(FormReturnInterview, typed_medical_rows_keep_the_persons_marks_through_a_save_and_copies)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(*family, Province::ON);
    ShownReturn shown(family);
    ASSERT_TRUE(shown.active);
    auto *person = shown.window->findChild<QComboBox *>("comboBox");
    ASSERT_NE(person, nullptr);
    person->setCurrentIndex(person->findData(CFamilyTaxData::FilerIndex));
    ASSERT_EQ(family->getCurIndv(), CFamilyTaxData::FilerIndex);
    BaseTaxPage *page = openInterview(*shown.window, "Medical Expenses");
    ASSERT_NE(page, nullptr);
    typeAsPerson(
        page->findChild<DoubleLineEdit *>("fld_medexp_me"), "4000", Entry::ClickMiddle, Leave::Tab);
    typeAsPerson(
        page->findChild<DoubleLineEdit *>("fld_medexp_1"), "500", Entry::Tab, Leave::Return);
    expectAnnsTypedRows(family->_getIndvTaxData(CFamilyTaxData::FilerIndex), "typed");

    const QString path = shown.dir.filePath(QStringLiteral("saved.r23"));
    ASSERT_EQ(family->saveToFile(CString(path)), 0);
    int result = -99;
    std::unique_ptr<CFamilyTaxData> reopened(
        CFamilyTaxData::serializeFromFile(CString(path), result));
    ASSERT_TRUE(reopened);
    ASSERT_EQ(result, 0);
    IndividualTaxData *ann = reopened->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    expectAnnsTypedRows(ann, "reopened");
    reopened->Calculate(-1, nullptr);
    expectAnnsTypedRows(ann, "calculated");
    // The page's worksheets take the marks back with the amounts.
    auto *interview = dynamic_cast<CWizData_MedExp *>(ann->GetWizData(4, true));
    ASSERT_NE(interview, nullptr);
    ann->WriteDataToWizards();
    EXPECT_TRUE(interview->m_wsMedExpMe.fld_other.typedByPerson());
    EXPECT_TRUE(interview->m_wsMedExpOthers[1].fld_other.typedByPerson());
    EXPECT_FALSE(interview->m_wsMedExpOthers[2].fld_other.typedByPerson());

    CFamilyTaxData copy(MultiProvsTaxMgrMode_File);
    copy = *reopened;
    expectAnnsTypedRows(copy._getIndvTaxData(CFamilyTaxData::FilerIndex), "copied");
    CFamilyTaxData other(MultiProvsTaxMgrMode_File);
    startSingleReturn(*other._getIndvTaxData(CFamilyTaxData::FilerIndex), Province::ON, "Bob");
    ASSERT_TRUE(other.CoupleTaxReturn(reopened.get()));
    expectAnnsTypedRows(other._getIndvTaxData(CFamilyTaxData::SpouseIndex), "coupled");
}

TEST(
    FormReturnInterview, a_birth_date_typed_in_the_dependants_interview_stays_after_the_calculation)
{
    struct Row
    {
        const char *typed;
        Entry entry;
        Leave leave;
    };
    const Row rows[] = {{"20190315", Entry::ClickMiddle, Leave::Tab},
        {"2019-03-15", Entry::Tab, Leave::Return},
        {"2019/03/15", Entry::ClickEnd, Leave::Tab}};
    for (const Row &row : rows) {
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), 9);
        family->Calculate(-1, nullptr);
        Form_Return window(nullptr, family, nullptr, nullptr, 1, 0, 10);
        BaseTaxPage *page = openInterview(window, "Dependants");
        ASSERT_NE(page, nullptr);
        RecordingMessageHandler user;

        auto *birth = page->findChild<StyledDateEdit *>("fld_dob1");
        typeAsPerson(birth, QString::fromLatin1(row.typed), row.entry, row.leave);

        // The page the window shows after the calculation, which may be a new one.
        page = window.getPages().front();
        birth = page->findChild<StyledDateEdit *>("fld_dob1");
        EXPECT_EQ(birth->text(), "2019/03/15") << row.typed;
        auto *dependants
            = dynamic_cast<CWizData_Dependant *>(family->_getIndvTaxData(CFamilyTaxData::FilerIndex)
                                                     ->GetWizData(TaxWizard::Dependants, false));
        ASSERT_NE(dependants, nullptr);
        EXPECT_EQ(dependants->m_dependants[0].fld_dob.value, QDate(2019, 3, 15)) << row.typed;
        EXPECT_TRUE(user.calls.isEmpty()) << row.typed;
    }
}
