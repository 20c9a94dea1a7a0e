#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CreditPage : public TaxForm_NonResi_T1_Sch1_NonRefCredit
{
public:
    using TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit;

    DoubleLineEdit *amount(const char *key) const { return findChild<DoubleLineEdit *>(key); }
    StyledCheckBox *box(const char *key) const { return findChild<StyledCheckBox *>(key); }
    QLabel *labelWith(const QString &text) const
    {
        for (QLabel *label : findChildren<QLabel *>())
            if (label->text() == text)
                return label;
        return nullptr;
    }
    bool showsText(const QString &text) const { return labelWith(text) != nullptr; }
};

class TaxForm_NonResi_T1_Sch1_NonRefCreditTest : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    QWidget owner;
    std::unique_ptr<CreditPage> page;
    std::vector<CField *> calcs;

    void SetUp() override
    {
        t1.fld_iTaxProv = 14;
        page = std::make_unique<CreditPage>("Federal Credit", &t1, &owner);
        QObject::connect(page.get(),
            &BaseTaxPage::signalCalc,
            [this](CTaxData_Form *, CField *field) { calcs.push_back(field); });
    }
};

void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Every line of the page is the calculation's; only the count of children takes typing, and
// only once its overwrite box is ticked.
const char *const kComputed[] = {"fld_T1F260",
    "fld_33_1",
    "fld_33_5",
    "fld_35_1",
    "fld_35_3",
    "fld_37_2",
    "fld_37_4",
    "fld_39_1",
    "fld_39_5",
    "fld_9",
    "fld_30500",
    "fld_300",
    "fld_301",
    "fld_303",
    "fld_30400",
    "fld_30425",
    "fld_30450",
    "fld_subtotal"};

} // namespace

TEST_F(TaxForm_NonResi_T1_Sch1_NonRefCreditTest, binds_every_widget_to_the_t1_field_of_its_name)
{
    page->syncData();

    EXPECT_EQ(page->getTitle(), "Federal Credit");
    EXPECT_EQ(page->objectName(), "TaxForm_NonResi_T1_Sch1_NonRefCredit");
    EXPECT_EQ(page->findChildren<DoubleLineEdit *>().size(), 31);
    for (const char *key : kComputed)
        EXPECT_TRUE(page->amount(key)->isReadOnly()) << key;
    EXPECT_TRUE(page->amount("fld_30499")->isReadOnly());
    EXPECT_EQ(page->box("fld_ws_30499_overwrite")->focusPolicy(), Qt::StrongFocus);
    // No line on this page opens a worksheet or links to a form.
    for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>())
        EXPECT_EQ(edit->getLineNumber(), 0) << edit->objectName().toStdString();

    // The fixed thresholds, rates and base taxes of the five brackets.
    for (const char *text : {"<= $53,359",
             "> $235,675",
             "53,359.00",
             "235,675.00",
             "20.5%",
             "33%",
             "8,003.85",
             "54,578.67",
             " X $2,499 ="})
        EXPECT_TRUE(page->showsText(text)) << text;

    for (const char *heading : {"Step 5 - Federal tax (formerly Schedule 1)",
             "Part A - Federal tax on taxable income",
             "Part B - Federal non-refundable tax credits"}) {
        QLabel *label = page->labelWith(heading);
        ASSERT_NE(label, nullptr) << heading;
        EXPECT_EQ(label->font().pointSize(), 12) << heading;
        EXPECT_TRUE(label->font().bold()) << heading;
    }
    QLabel *subtotal = page->labelWith("Subtotal");
    ASSERT_NE(subtotal, nullptr);
    EXPECT_EQ(subtotal->font().pointSize(), 8);
    QLabel *code = page->labelWith("30499");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->styleSheet(), "background: black; color: white");
}

TEST_F(TaxForm_NonResi_T1_Sch1_NonRefCreditTest, page_number_constructor_builds_the_same_page)
{
    CreditPage numbered(4, &t1, &owner);
    EXPECT_EQ(numbered.getPageNumber(), 4);
    numbered.syncData();
}

// Worked by hand: taxable income 80,000 is in the second bracket;
// (80,000 - 53,359) x 20.5 % = 5,461.41, plus 8,003.85 = 13,465.26.
TEST_F(TaxForm_NonResi_T1_Sch1_NonRefCreditTest,
    loading_shows_the_calculated_amounts_without_a_calculation)
{
    t1.fld_T1F260 = 80000;
    t1.fld_33_cells.row(2).amount = 80000;
    t1.fld_35_cells.row(2).amount = 26641;
    t1.fld_37_cells.row(2).amount = 5461.41;
    t1.fld_39_cells.row(2).amount = 13465.26;
    t1.fld_9 = 13465.26;
    t1.fld_300 = 15000;
    t1.fld_30499 = 2;
    t1.fld_30500 = 4998;
    t1.fld_subtotal = 19998;
    t1.fld_ws_30499_overwrite = 1;

    page->syncData();

    EXPECT_EQ(page->amount("fld_T1F260")->text(), "80000.00");
    EXPECT_EQ(page->amount("fld_35_2")->text(), "26641.00");
    EXPECT_EQ(page->amount("fld_37_2")->text(), "5461.41");
    EXPECT_EQ(page->amount("fld_9")->text(), "13465.26");
    EXPECT_EQ(page->amount("fld_39_1")->text(), "0.00");
    EXPECT_EQ(page->amount("fld_30500")->text(), "4998.00");
    EXPECT_EQ(page->amount("fld_subtotal")->text(), "19998.00");
    // The number of children shows as a count.
    EXPECT_EQ(page->amount("fld_30499")->text(), "2");
    EXPECT_TRUE(page->box("fld_ws_30499_overwrite")->isChecked());
    EXPECT_TRUE(calcs.empty());
    EXPECT_DOUBLE_EQ(t1.fld_9.value, 13465.26);
    EXPECT_DOUBLE_EQ(t1.fld_30499.value, 2);
}

TEST_F(TaxForm_NonResi_T1_Sch1_NonRefCreditTest, the_count_takes_typing_only_while_overwritten)
{
    t1.fld_ws_30499_overwrite = 1;
    page->syncData();
    EXPECT_FALSE(page->amount("fld_30499")->isReadOnly());

    page->box("fld_ws_30499_overwrite")->click();
    EXPECT_TRUE(page->amount("fld_30499")->isReadOnly());
    t1.fld_ws_30499_overwrite = 1;
    page->GetDataFromDoc();
    EXPECT_FALSE(page->amount("fld_30499")->isReadOnly());
}

TEST_F(TaxForm_NonResi_T1_Sch1_NonRefCreditTest,
    overwrite_box_and_child_count_are_stored_and_recalculate)
{
    page->syncData();

    QTest::mouseClick(page->box("fld_ws_30499_overwrite"), Qt::LeftButton);
    ASSERT_EQ(calcs.size(), 1u);
    EXPECT_EQ(calcs.back(), &t1.fld_ws_30499_overwrite);
    EXPECT_TRUE(t1.fld_ws_30499_overwrite.IsChecked());

    typeAndFinish(page->amount("fld_30499"), "3");
    ASSERT_EQ(calcs.size(), 2u);
    EXPECT_EQ(calcs.back(), &t1.fld_30499);
    EXPECT_DOUBLE_EQ(t1.fld_30499.value, 3);

    // The calculation keeps 3 only when the return holds that many infirm children; the page
    // shows whatever it left, here 3 x 2,499.
    t1.fld_30500 = 7497;
    page->GetDataFromDoc();
    EXPECT_EQ(page->amount("fld_30499")->text(), "3");
    EXPECT_EQ(page->amount("fld_30500")->text(), "7497.00");
    EXPECT_EQ(calcs.size(), 2u);
}
