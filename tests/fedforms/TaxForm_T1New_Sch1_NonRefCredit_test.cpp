#include "TaxForm_T1New_Sch1_NonRefCredit.h"

#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "TaxData_T1New.h"
#include "WSAgeAmount_tab1.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CreditPage : public TaxForm_T1New_Sch1_NonRefCredit
{
public:
    using TaxForm_T1New_Sch1_NonRefCredit::m_mapForwardInfo;
    using TaxForm_T1New_Sch1_NonRefCredit::TaxForm_T1New_Sch1_NonRefCredit;

    DoubleLineEdit *amount(const char *key) const { return findChild<DoubleLineEdit *>(key); }
    bool showsText(const QString &text) const
    {
        for (const QLabel *label : findChildren<QLabel *>())
            if (label->text() == text)
                return true;
        return false;
    }
};

class TaxForm_T1New_Sch1_NonRefCreditTest : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    CreditPage page {"Federal Credit", &t1, nullptr};

    void SetUp() override { page.syncData(); }
};

} // namespace

TEST_F(TaxForm_T1New_Sch1_NonRefCreditTest, links_the_four_spouse_and_dependant_lines_to_schedule_5)
{
    for (const auto &[line, key] : {std::pair {30300, "fld_303"},
             std::pair {30400, "fld_30400"},
             std::pair {30425, "fld_30425"},
             std::pair {30450, "fld_30450"}}) {
        SCOPED_TRACE(line);
        ASSERT_EQ(page.m_mapForwardInfo.count(line), 1u);
        EXPECT_EQ(page.m_mapForwardInfo.at(line).m_nFormId, Form::SCH5);
        EXPECT_EQ(page.amount(key)->lineNumber(), line);
    }
    EXPECT_EQ(page.m_mapForwardInfo.count(30100), 0u);
}

TEST_F(TaxForm_T1New_Sch1_NonRefCreditTest, only_line_30100_opens_a_worksheet)
{
    QString title = "unchanged";
    std::unique_ptr<PpgWizardPage> age(page.getWorksheetEditDlg(30100, 0, title));
    EXPECT_NE(dynamic_cast<WSAgeAmount_tab1 *>(age.get()), nullptr);
    EXPECT_EQ(title, "unchanged");
    EXPECT_EQ(page.amount("fld_301")->lineNumber(), 30100);
    for (int id : {30300, 30450, 31800, 0})
        EXPECT_EQ(page.getWorksheetEditDlg(id, 0, title), nullptr) << id;

    std::list<PpgWizardPage *> pages;
    EXPECT_EQ(page.getWorksheetEditDlg(30100, 0, title, pages), 0);
    EXPECT_TRUE(pages.empty());
}

TEST_F(TaxForm_T1New_Sch1_NonRefCreditTest, shows_the_bracket_chart_and_a_whole_count_of_children)
{
    for (const char *text : {"<= $53,359",
             "> $235,675",
             "53,359.00",
             "235,675.00",
             "20.5%",
             "33%",
             "8,003.85",
             "54,578.67"})
        EXPECT_TRUE(page.showsText(text)) << text;
    t1.fld_30499 = 2;
    page.GetDataFromDoc();
    EXPECT_EQ(page.amount("fld_30499")->text(), "2");
    EXPECT_TRUE(page.amount("fld_T1F260")->isReadOnly());
    EXPECT_TRUE(page.amount("fld_39_5")->isReadOnly());
    EXPECT_TRUE(page.amount("fld_subtotal")->isReadOnly()); // a subtotal the calculation fills
}
