// What-if planning on a copy of the return: nothing changes until a slider moves, the rows add
// to what the return holds, and the open return never changes.
#include "DlgTaxPlanning.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DialogShot.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "TaxData_Sch7.h"
#include "TaxData_T1New.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T>
T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text(QWidget &parent, const char *name)
{
    return child<QLabel>(parent, name)->text();
}

void setMaximum(QWidget &dialog, const char *edit, const QString &value)
{
    auto *line = child<QLineEdit>(dialog, edit);
    line->setText(value);
    emit line->editingFinished();
}

// Other income 500, other deductions 200 and Schedule 7 lines 2 and 3 of 1000 and 300.
void plannedReturn(CFamilyTaxData &family, bool coupled)
{
    buildCoupledReturn(family, Province::ON);
    if (!coupled)
        family._getIndvTaxData(CFamilyTaxData::SpouseIndex)->FreeData();
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
    t1->fld_ws_13000.fld_ws_other_130 = 500;
    t1->fld_ws_23200.fld_ws_232_other = 200;
    auto *sch7 = dynamic_cast<TaxData_Sch7 *>(filer->GetFormData(Form::SCH7, true));
    sch7->fld_2 = 1000;
    sch7->fld_3 = 300;
    family.setCurIndv(CFamilyTaxData::FilerIndex);
    family.Calculate(-1, nullptr);
}

class TaxPlanning : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        plannedReturn(family, true);
        copy = std::make_unique<CFamilyTaxData>(family.getMode());
        *copy = family;
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    TaxData_T1New *t1() const
    {
        return dynamic_cast<TaxData_T1New *>(
            copy->getCurIndvTaxData()->GetFormData(Form::T1, false));
    }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    std::unique_ptr<CFamilyTaxData> copy;
};

TEST_F(TaxPlanning, after_equals_before_until_a_slider_moves)
{
    DlgTaxPlanning dialog(copy.get(), nullptr);
    dialog.show();
    saveDialogShot(dialog, QStringLiteral("DlgTaxPlanning"));
    for (const char *row : {"1", "2", "3"}) {
        SCOPED_TRACE(row);
        const QByteArray after = QByteArray("lblResult") + row + "_1";
        const QByteArray before = QByteArray("lblResult") + row + "_2";
        EXPECT_FALSE(text(dialog, before.constData()).isEmpty());
        EXPECT_EQ(text(dialog, after.constData()), text(dialog, before.constData()));
    }
    EXPECT_TRUE(text(dialog, "lblResult3_2").startsWith(QStringLiteral("Family Result - ")));
    // The RRSP row starts at line 2 as entered.
    EXPECT_EQ(child<QSlider>(dialog, "sldRRSP")->value(), 1000);
    EXPECT_EQ(text(dialog, "lblCurRRSP"), QStringLiteral("1000"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edtIncomeMax")->text(), QStringLiteral("0"));
}

TEST_F(TaxPlanning, the_rows_add_to_what_the_return_holds)
{
    DlgTaxPlanning dialog(copy.get(), nullptr);
    setMaximum(dialog, "edtIncomeMax", QStringLiteral("2000"));
    setMaximum(dialog, "edtDeductionMax", QStringLiteral("2000"));
    child<QSlider>(dialog, "sldIncome")->setValue(1000);
    child<QSlider>(dialog, "sldDeduction")->setValue(50);
    // 500 already there plus 1000; 200 plus 50.
    EXPECT_NEAR(t1()->fld_ws_13000.fld_ws_other_130.value, 1500, 0.001);
    EXPECT_NEAR(t1()->fld_ws_23200.fld_ws_232_other.value, 250, 0.001);
    auto *sch7
        = dynamic_cast<TaxData_Sch7 *>(copy->getCurIndvTaxData()->GetFormData(Form::SCH7, false));
    EXPECT_NEAR(sch7->fld_2.value, 1000, 0.001);
    EXPECT_NEAR(sch7->fld_3.value, 300, 0.001);
    // A donation of 0 adds no Schedule 9.
    EXPECT_FALSE(copy->getCurIndvTaxData()->HasForm(Form::SCH9));
    // Total income: T4s 52000 + 1234.56, the T5's taxable dividends 321.50 (line 12000 through
    // Schedule 4), other income 1500 = 55056.06; net income less the other deductions 250 =
    // 54806.06.
    EXPECT_TRUE(text(dialog, "lblResult1_1")
                    .contains(QStringLiteral("[Total Income]=55056.06 [Net Income]=54806.06 ")))
        << text(dialog, "lblResult1_1").toStdString();
}

TEST_F(TaxPlanning, maxima_bound_the_sliders)
{
    DlgTaxPlanning dialog(copy.get(), nullptr);
    setMaximum(dialog, "edtIncomeMax", QStringLiteral("2000"));
    auto *slider = child<QSlider>(dialog, "sldIncome");
    slider->setValue(1000);
    // Raising the maximum leaves the amount; lowering it below pulls the amount down with it.
    setMaximum(dialog, "edtIncomeMax", QStringLiteral("3000.60"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edtIncomeMax")->text(), QStringLiteral("3001"));
    EXPECT_EQ(slider->maximum(), 3000);
    EXPECT_EQ(slider->value(), 1000);
    EXPECT_NEAR(t1()->fld_ws_13000.fld_ws_other_130.value, 1500, 0.001);
    setMaximum(dialog, "edtIncomeMax", QStringLiteral("400"));
    EXPECT_EQ(slider->value(), 400);
    EXPECT_NEAR(t1()->fld_ws_13000.fld_ws_other_130.value, 900, 0.001);
    for (const char *bad : {"-5", "abc"}) {
        SCOPED_TRACE(bad);
        setMaximum(dialog, "edtIncomeMax", QString::fromLatin1(bad));
        EXPECT_EQ(child<QLineEdit>(dialog, "edtIncomeMax")->text(), QStringLiteral("0"));
        EXPECT_EQ(slider->maximum(), 0);
        EXPECT_EQ(slider->value(), 0);
    }
}

TEST(TaxPlanningSingle, a_single_return_leaves_the_spouse_and_family_rows_empty)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    plannedReturn(family, false);
    ASSERT_FALSE(family.IsCoupledReturn());
    DlgTaxPlanning dialog(&family, nullptr);
    setMaximum(dialog, "edtIncomeMax", QStringLiteral("100"));
    child<QSlider>(dialog, "sldIncome")->setValue(100);
    for (const char *name : {"lblResult2_1", "lblResult3_1", "lblResult2_2", "lblResult3_2"})
        EXPECT_TRUE(text(dialog, name).isEmpty()) << name;
    EXPECT_TRUE(text(dialog, "lblResult1_1").startsWith(QStringLiteral("Ann Lee - ")));
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

// Moves every slider to its top, then closes.
struct PlanEverything : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        for (const char *edit : {"edtRRSPMax", "edtDonationMax", "edtIncomeMax", "edtDeductionMax"})
            setMaximum(dialog, edit, QStringLiteral("5000"));
        for (const char *slider : {"sldRRSP", "sldDonation", "sldIncome", "sldDeduction"})
            child<QSlider>(dialog, slider)->setValue(5000);
        ++runs;
        return QDialog::Rejected;
    }
    int runs = 0;
};

TEST(TaxPlanningWindow, the_open_return_never_changes)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    plannedReturn(*family, true);
    auto window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    const QByteArray before = saveToBytes(*family);
    PlanEverything user;
    window->taxPlanning();
    EXPECT_EQ(user.runs, 1);
    EXPECT_EQ(saveToBytes(*family), before);
    window.reset();
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

} // namespace
