// The Optimize command of a coupled return: the shareable amounts wizard, then the optimiser's
// result on a working copy, and what reaches the real return.
#include "DlgOptimizeReturn.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DataShareAmtDlg.h"
#include "DialogShot.h"
#include "DoubleLineEdit.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "ShareAmtDlg_tab1.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "WizardBase.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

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
    if (auto *label = parent.findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    return child<QLineEdit>(parent, name)->text();
}

class Optimise : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        buildCoupledReturn(family, Province::ON);
        family.Calculate(-1, nullptr);
        // Shareable donations 300 and 200 within what each claims, 101 unclaimed.
        record.fld_Donation_1_Claimed = 300;
        record.fld_Donation_1 = 300;
        record.fld_Donation_2_Claimed = 200;
        record.fld_Donation_2 = 200;
        record.fld_Donation_3 = 101;
        copy = copyOf(family);
        copy->DoCoupledReturnOptimize(&record);
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    static std::unique_ptr<CFamilyTaxData> copyOf(CFamilyTaxData &from)
    {
        auto to = std::make_unique<CFamilyTaxData>(from.getMode());
        *to = from;
        return to;
    }
    TaxData_Sch9 *sch9(int index)
    {
        return dynamic_cast<TaxData_Sch9 *>(
            copy->_getIndvTaxData(index)->GetFormData(Form::SCH9, true));
    }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    DataShareAmtDlg record;
    std::unique_ptr<CFamilyTaxData> copy;
};

TEST_F(Optimise, the_dialog_opens_on_the_starting_split_and_the_optimisers_result)
{
    const CString optimised = copy->GetFamilyReturnStatusString();
    DlgOptimizeReturn dialog(copy.get(), &record, nullptr);
    dialog.show();
    saveDialogShot(dialog, QStringLiteral("DlgOptimizeReturn"));
    // 300 + 200 + 101; the start is 300 plus half of 101, the slider its whole dollars.
    EXPECT_EQ(text(dialog, "lblMaxDonation"), QStringLiteral("601.00"));
    EXPECT_EQ(child<QSlider>(dialog, "sldDonation")->maximum(), 601);
    EXPECT_EQ(child<QSlider>(dialog, "sldDonation")->value(), 350);
    EXPECT_EQ(text(dialog, "edtDonation1"), QStringLiteral("350.50"));
    EXPECT_EQ(text(dialog, "edtDonation2"), QStringLiteral("250.50"));
    // No T1032: nothing to split.
    EXPECT_EQ(child<QSlider>(dialog, "sldPensionSplit")->maximum(), 0);
    EXPECT_EQ(text(dialog, "edtPension"), QStringLiteral("0.00"));
    // The optimiser hands all 601 to the filer, whose taxable income (52,000 of salary) is above
    // the spouse's (48,000): the title names the split of the figures beneath it.
    EXPECT_EQ(text(dialog, "lblBestResultTitle"),
        QStringLiteral("Best Result: pension split = [0.00], donations = [601.00] and [0.00]"));
    // Showing recalculated nothing: the best result is the copy as the optimiser left it.
    EXPECT_EQ(text(dialog, "lblFamilyBest"), optimised.toQString());
    EXPECT_EQ(text(dialog, "lblBestFullName1"), QStringLiteral("Ann Lee"));
    EXPECT_EQ(child<QLabel>(dialog, "lblBestFullName2")->textFormat(), Qt::PlainText);
}

TEST_F(Optimise, a_donation_try_splits_the_unclaimed_part_and_recalculate_keeps_it)
{
    DlgOptimizeReturn dialog(copy.get(), &record, nullptr);
    dialog.show();
    child<QSlider>(dialog, "sldDonation")->setValue(601);
    EXPECT_EQ(text(dialog, "edtDonation1"), QStringLiteral("601.00"));
    EXPECT_EQ(text(dialog, "edtDonation2"), QStringLiteral("0.00"));
    // Filer 601 - 300 = 301 more; spouse 601 - 601 - 200 = -200: together the unclaimed 101.
    EXPECT_NEAR(sch9(CFamilyTaxData::FilerIndex)->donationSplitAdjustment, 301, 0.001);
    EXPECT_NEAR(sch9(CFamilyTaxData::SpouseIndex)->donationSplitAdjustment, -200, 0.001);
    EXPECT_EQ(text(dialog, "lblFamilyResult"), copy->GetFamilyReturnStatusString().toQString());

    // Re-Calculate keeps the user's split.
    child<QPushButton>(dialog, "btnReCalc")->click();
    EXPECT_EQ(child<QSlider>(dialog, "sldDonation")->value(), 601);
    EXPECT_EQ(text(dialog, "edtDonation1"), QStringLiteral("601.00"));
    EXPECT_NEAR(sch9(CFamilyTaxData::FilerIndex)->donationSplitAdjustment, 301, 0.001);

    // A split typed to the cent: 420.25 - 300 and 601 - 420.25 - 200.
    child<QLineEdit>(dialog, "edtDonation1")->setText(QStringLiteral("420.25"));
    child<QPushButton>(dialog, "btnReCalc")->click();
    EXPECT_EQ(child<QSlider>(dialog, "sldDonation")->value(), 420);
    EXPECT_EQ(text(dialog, "edtDonation2"), QStringLiteral("180.75"));
    EXPECT_NEAR(sch9(CFamilyTaxData::FilerIndex)->donationSplitAdjustment, 120.25, 0.001);
    EXPECT_NEAR(sch9(CFamilyTaxData::SpouseIndex)->donationSplitAdjustment, -19.25, 0.001);
    EXPECT_EQ(text(dialog, "lblFamilyResult"), copy->GetFamilyReturnStatusString().toQString());
}

TEST_F(Optimise, a_try_names_its_split_and_the_best_split_gives_the_best_result)
{
    DlgOptimizeReturn dialog(copy.get(), &record, nullptr);
    dialog.show();
    EXPECT_EQ(text(dialog, "label_3"), QStringLiteral("Current Result"));
    child<QSlider>(dialog, "sldDonation")->setValue(200);
    saveDialogShot(dialog, QStringLiteral("DlgOptimizeReturn_tried"));
    EXPECT_EQ(text(dialog, "label_3"),
        QStringLiteral("Tried: pension split = [0.00], donations = [200.00] and [401.00]"));
    EXPECT_NE(text(dialog, "lblFamilyResult"), text(dialog, "lblFamilyBest"));
    // Back to the split the best result names: its figures again, to the cent.
    child<QSlider>(dialog, "sldDonation")->setValue(601);
    EXPECT_EQ(text(dialog, "label_3"),
        QStringLiteral("Tried: pension split = [0.00], donations = [601.00] and [0.00]"));
    for (const auto &[tried, best] : {std::pair {"lblResult1", "lblBestResult1"},
             std::pair {"lblResult2", "lblBestResult2"},
             std::pair {"lblFamilyResult", "lblFamilyBest"}})
        EXPECT_EQ(text(dialog, tried), text(dialog, best)) << tried;
}

TEST_F(Optimise, a_split_typed_beyond_the_shareable_amount_is_refused_with_a_word)
{
    RecordingMessageHandler user;
    DlgOptimizeReturn dialog(copy.get(), &record, nullptr);
    dialog.show();
    const double before = sch9(CFamilyTaxData::FilerIndex)->donationSplitAdjustment;
    for (const char *typed : {"700", "abc", "-5"}) {
        user.calls.clear();
        child<QLineEdit>(dialog, "edtDonation1")->setText(QLatin1String(typed));
        child<QPushButton>(dialog, "btnReCalc")->click();
        ASSERT_EQ(user.calls.size(), 1) << typed;
        EXPECT_TRUE(user.calls[0].text.contains(QStringLiteral("from 0 to 601.00"))) << typed;
        EXPECT_EQ(text(dialog, "edtDonation1"), QStringLiteral("350.50")) << typed;
        EXPECT_EQ(sch9(CFamilyTaxData::FilerIndex)->donationSplitAdjustment, before);
    }
}

TEST(ShareableAmounts, a_spouse_shares_no_more_donations_than_claimed)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::ON);
    setText(family._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T1, false),
        "fld_FirstName",
        "<b>Ann</b>");
    DataShareAmtDlg record;
    record.fld_Donation_1_Claimed = 500;
    record.fld_Donation_2_Claimed = 40;
    WizardBase wizard(nullptr, QStringLiteral("Identify Shareable Amounts"));
    wizard.addPage(new ShareAmtDlg_tab1(&record, &family, &wizard));
    wizard.initUI(930, 540);
    wizard.show();
    saveDialogShot(wizard, QStringLiteral("ShareAmtDlg_tab1"));
    const struct
    {
        const char *key;
        const char *typed;
        double kept;
    } rows[] = {
        {"fld_Donation_1", "800", 500},
        {"fld_Donation_2", "39.5", 39.5},
        {"fld_Donation_3", "9000", 9000}, // the unclaimed amounts are not limited
        {"fld_BankInterest_1", "7000", 7000},
        {"fld_CapGain_2", "6000", 6000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        auto *edit = child<DoubleLineEdit>(wizard, row.key);
        edit->setText(QString::fromLatin1(row.typed));
        edit->setModified(true); // as typed
        emit edit->editingFinished();
        EXPECT_NEAR(dynamic_cast<CFloatField *>(record.FindField(row.key))->value, row.kept, 0.001);
        EXPECT_NEAR(edit->text().remove(QLatin1Char(',')).toDouble(), row.kept, 0.001);
    }
    auto *name = child<QLabel>(wizard, "FullName1");
    EXPECT_EQ(name->text(), QStringLiteral("<b>Ann</b> Lee"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_FALSE(child<DoubleLineEdit>(wizard, "fld_Donation_1_Claimed")->isEnabled());
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

// Finishes the wizard as it opens, then answers the optimisation dialog.
struct RunOptimise : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        if (auto *wizard = qobject_cast<QWizard *>(&dialog)) {
            ++wizards;
            if (cancelWizard)
                return QDialog::Rejected;
            EXPECT_EQ(wizard->buttonText(QWizard::FinishButton), QStringLiteral("Optimize"));
            wizard->show();
            wizard->button(QWizard::FinishButton)->click();
            return wizard->result();
        }
        auto &optimise = static_cast<DlgOptimizeReturn &>(dialog);
        optimise.show();
        best = optimise.getBestPension();
        if (whileShown)
            whileShown(optimise);
        child<QSlider>(optimise, "sldPensionSplit")->setValue(slider);
        child<QPushButton>(optimise, accept ? "btnOptimize" : "btnClose")->click();
        return optimise.result();
    }
    bool cancelWizard = false;
    bool accept = true;
    int slider = 0;
    int wizards = 0;
    double best = -1;
    std::function<void(DlgOptimizeReturn &)> whileShown;
};

class OptimiseCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(*family, Province::ON);
        family->getSettings().m_nCurrentSide = 0;
        window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    }
    void TearDown() override
    {
        window.reset();
        CMultiProvsTaxMgr::setLibraryFolder(QString());
    }
    IndividualTaxData *person(int index) { return family->_getIndvTaxData(index); }
    TaxData_T1032_New *t1032(int index)
    {
        return dynamic_cast<TaxData_T1032_New *>(person(index)->GetFormData(Form::T1032, true));
    }
    void electFilerAsPensioner()
    {
        t1032(CFamilyTaxData::FilerIndex)->fld_IsPensioner = 0;
        t1032(CFamilyTaxData::FilerIndex)->fld_MaxSplitPension = 800;
        t1032(CFamilyTaxData::SpouseIndex)->fld_IsPensioner = 1;
    }

    CFamilyTaxData *family = nullptr;
    std::unique_ptr<Form_Return> window;
};

TEST_F(OptimiseCommand, set_t1032_writes_the_best_split_not_the_slider)
{
    electFilerAsPensioner();
    RunOptimise user;
    user.slider = 777;
    window->optimizeReturn();
    ASSERT_GE(user.best, 0.0);
    for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
        SCOPED_TRACE(index);
        EXPECT_DOUBLE_EQ(t1032(index)->fld_ElectedSplitAmt.value, user.best);
        EXPECT_TRUE(t1032(index)->fld_E_overwrite.IsChecked());
    }
}

TEST_F(OptimiseCommand, recalculate_keeps_a_typed_pension_split_and_best_result_names_the_best)
{
    electFilerAsPensioner();
    RunOptimise user;
    user.accept = false;
    QString title;
    QString typedSplit;
    int sliderAfter = -1;
    user.whileShown = [&](DlgOptimizeReturn &optimise) {
        title = text(optimise, "lblBestResultTitle");
        child<QLineEdit>(optimise, "edtPension")->setText(QStringLiteral("123.45"));
        child<QPushButton>(optimise, "btnReCalc")->click();
        typedSplit = text(optimise, "edtPension");
        sliderAfter = child<QSlider>(optimise, "sldPensionSplit")->value();
    };
    window->optimizeReturn();
    ASSERT_GE(user.best, 0.0);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Best Result: pension split = [%1], donations = [")
                                     .arg(QString::number(user.best, 'f', 2))))
        << title.toStdString();
    EXPECT_EQ(typedSplit, QStringLiteral("123.45"));
    EXPECT_EQ(sliderAfter, 123);
}

TEST_F(OptimiseCommand, no_change_or_cancel_leaves_the_real_return_as_it_was)
{
    electFilerAsPensioner();
    const QByteArray before = saveToBytes(*family);
    for (bool cancelWizard : {true, false}) {
        SCOPED_TRACE(cancelWizard);
        RunOptimise user;
        user.cancelWizard = cancelWizard;
        user.accept = false;
        user.slider = 500;
        window->optimizeReturn();
        EXPECT_EQ(user.wizards, 1);
        // Not even an empty Schedule 9.
        EXPECT_EQ(saveToBytes(*family), before);
    }
}

// Ann, born 1955: a T4A of a pension of 60,000 (box 016) with 9,000 withheld (box 022); Bob,
// born 1957: 10,000 with 500 withheld. Both are married, with the spouse schedules of a married
// person's new return.
void buildNovaScotiaPensioners(CFamilyTaxData &family)
{
    const struct
    {
        int index;
        const char *first;
        const char *sin;
        QDate born;
        double pension;
        double withheld;
    } persons[] = {
        {CFamilyTaxData::FilerIndex, "Ann", "046454286", QDate(1955, 4, 2), 60000, 9000},
        {CFamilyTaxData::SpouseIndex, "Bob", "130692544", QDate(1957, 4, 2), 10000, 500},
    };
    for (const auto &p : persons) {
        IndividualTaxData &person = *family._getIndvTaxData(p.index);
        person.NewData(Province::NS,
            p.first,
            "Moreau",
            p.sin,
            p.born,
            MaritalStatus::Married,
            "",
            "",
            "",
            QDate());
        STRUCT_SLIPDATA_ITEM_2004 *t4a = person.NewSlipData(Slip::T4A, 0, 0);
        setAmount(t4a->data, "box_16", p.pension);
        setAmount(t4a->data, "box_22", p.withheld);
        person.GetS2FormData();
        person.SetCoupledReturn(true);
    }
}

struct CurrentResultCase
{
    const char *name;
    std::function<void(CFamilyTaxData &)> build;
    // The window's footer, worked out by hand; null where the row only compares.
    const char *footer[3];
    // Nothing can move: the optimiser's best is the return itself.
    bool bestIsCurrent;
};

const CurrentResultCase currentResultCases[] = {
    // Ann, T1: 60,000 on line 15000, 26000. Tax 8,003.85 + 6,641 x 20.5 % = 9,365.26. Credits:
    // 15,000 + age 8,396 - 15 % x (60,000 - 42,335) = 5,746.25 + spouse 15,000 - 10,000 = 5,000
    // + pension 2,000 + Schedule 2 10,396 (Bob's age 8,396 and pension 2,000; his taxable
    // income 10,000 is below 15,000, so line 36100 is 0) = 38,142.25 x 15 % = 5,721.34: line 42000
    // 3,643.92.
    // NS428: tax 7,024.67 + 820 x 16.67 % = 7,161.36. Credits: basic 8,481 + 3,000 - 6 % x
    // 35,000 = 9,381; age 0 (4,141 - 15 % x 29,172 is below 0) + supplement 1,465 - 2.93 % x
    // 35,000 = 439.50; pension 1,173; NS(S2) 6,779 (Bob's line 58080 of 4,141 + the full
    // supplement 1,465, and 1,173; his 10,000 is below his 11,481): 17,772.50 x 8.79 % =
    // 1,562.20: line 42800 5,599.16. Payable 9,243.08 - 9,000 = 243.08 owing.
    // Bob: no tax (15,000 + 8,396 + 2,000 federally, 11,481 + 5,606 + 1,173 provincially, are
    // above 10,000): 500 back. The family: 500 - 243.08 = 256.92 back.
    {"nova scotia pensioners",
        buildNovaScotiaPensioners,
        {"Ann [Bal. Due: 243.08]", "Bob [Refund: 500.00]", "Family [Refund: 256.92]"},
        true},
    // 20,000 of Ann's pension split to Bob (T1032), with 9,000 x 20,000 / 60,000 = 3,000 of her
    // tax withheld.
    // Ann at 40,000: federal 6,000 - (15,000 + 8,396 + 2,000) x 15 % = 2,190.60 (no spouse amount
    // or Schedule 2: Bob's 30,000 is above 15,000 and his line 36100 of 15,000 uses all his
    // 10,396). NS428: 2,600.96 + 10,410 x 14.95 % = 4,157.26, less (8,481 + 2,100 + age
    // 4,141 - 15 % x 9,172 = 2,765.20 + 1,465 - 2.93 % x 15,000 = 1,025.50 + 1,173) = 15,544.70 x
    // 8.79 % = 1,366.38: 2,790.88. Payable 4,981.48 - 6,000 = 1,018.52 back.
    // Bob at 30,000: federal 4,500 - 25,396 x 15 % = 690.60. NS428: 2,600.96 + 410 x 14.95 % =
    // 2,662.26, less (8,481 + 2,700 + 4,141 + 1,465 - 146.50 + 1,173) = 17,813.50 x 8.79 % =
    // 1,565.81: 1,096.45. Payable 1,787.05 - 3,500 = 1,712.95 back. Family 2,731.47 back.
    {"nova scotia pensioners splitting 20,000",
        [](CFamilyTaxData &family) {
            buildNovaScotiaPensioners(family);
            auto *split = dynamic_cast<TaxData_T1032_New *>(
                family._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T1032, true));
            auto *transferee = dynamic_cast<TaxData_T1032_New *>(
                family._getIndvTaxData(CFamilyTaxData::SpouseIndex)
                    ->GetFormData(Form::T1032, true));
            split->fld_IsPensioner = TaxData_T1032_New::Pensioner;
            transferee->fld_IsPensioner = TaxData_T1032_New::Transferee;
            split->fld_E_overwrite = 1;
            split->fld_ElectedSplitAmt = 20000;
        },
        {"Ann [Refund: 1018.52]", "Bob [Refund: 1712.95]", "Family [Refund: 2731.47]"},
        false},
    {"ontario earners with two children",
        [](CFamilyTaxData &family) { buildCoupledReturn(family, Province::ON); },
        {},
        true},
};

TEST(CurrentResult, is_the_return_windows_figures_to_the_cent)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    for (const CurrentResultCase &c : currentResultCases) {
        SCOPED_TRACE(c.name);
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        c.build(*family);
        family->getSettings().m_nCurrentSide = 0;
        Form_Return window(nullptr, family, nullptr, nullptr, 1, 0, 10);
        window.onSignalCalc(nullptr, nullptr);
        const char *lines[] = {"lblResultLine1", "lblResultLine2", "lblResultLine3"};
        for (int i = 0; i < 3; ++i) {
            if (c.footer[i]) {
                EXPECT_EQ(child<QLabel>(window, lines[i])->text(), QLatin1String(c.footer[i]));
            }
        }
        const QString shown[] = {family->_getIndvTaxData(CFamilyTaxData::FilerIndex)
                                     ->GetReturnStatusString(0)
                                     .toQString(),
            family->_getIndvTaxData(CFamilyTaxData::SpouseIndex)
                ->GetReturnStatusString(0)
                .toQString(),
            family->GetFamilyReturnStatusString().toQString()};

        RunOptimise user;
        user.accept = false;
        QString current[3];
        QString best[3];
        user.whileShown = [&](DlgOptimizeReturn &dialog) {
            saveDialogShot(dialog, QString::fromLatin1(c.name).replace(QLatin1Char(' '), '_'));
            int i = 0;
            for (const char *label : {"lblResult1", "lblResult2", "lblFamilyResult"})
                current[i++] = text(dialog, label);
            i = 0;
            for (const char *label : {"lblBestResult1", "lblBestResult2", "lblFamilyBest"})
                best[i++] = text(dialog, label);
        };
        window.optimizeReturn();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(current[i], shown[i]);
            if (c.bestIsCurrent) {
                EXPECT_EQ(best[i], shown[i]);
            }
        }
    }
}

} // namespace
