#include "TaxForm_T1223_tab2.h"

#include "CTaxData_T1223.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "TaxData_RRSPContrib.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

DoubleLineEdit *amount(const QWidget &page, const char *key)
{
    return page.findChild<DoubleLineEdit *>(QLatin1String(key));
}

} // namespace

TEST(TaxForm_T1223_tab2, typed_lines_show_the_calculated_chain_after_a_calculation)
{
    CTaxData_T1223 clergy;
    TaxForm_T1223_tab2 page(2, &clergy, nullptr);
    page.syncData();
    EXPECT_EQ(boundCount<DoubleLineEdit>(page, false), 12);
    EXPECT_EQ(boundCount<DoubleLineEdit>(page, true), 1);

    typeAndFinish(amount(page, "fld_income"), "6000");
    typeAndFinish(amount(page, "fld_month_qualified"), "12");
    typeAndFinish(amount(page, "fld_actualrent"), "15000");
    typeAndFinish(amount(page, "fld_claimedbyyou"), "2000");
    clergy.Calculate01();
    page.GetDataFromDoc();
    // Line 2 = 6000 / 3 = 2000; line 4 = 12 x 1000 = 12000 capped at 10000; line 5 = 10000;
    // line 8 = 15000 - 2000 = 13000; line 9 = min(10000, 13000); line 10 = min(15000, 10000);
    // line 11 = min(6000, 10000) = 6000.
    const std::pair<const char *, const char *> shown[] = {{"fld_income_1third", "2000.00"},
        {"fld_line4", "10000.00"},
        {"fld_line5", "10000.00"},
        {"fld_line8", "13000.00"},
        {"fld_line8_1", "13000.00"},
        {"fld_line9", "10000.00"},
        {"fld_line10", "10000.00"},
        {"fld_line11", "6000.00"}};
    for (const auto &[key, text] : shown) {
        EXPECT_EQ(amount(page, key)->text().toStdString(), text) << key;
        EXPECT_TRUE(amount(page, key)->isReadOnly() || !amount(page, key)->isEnabled()) << key;
    }
}

TEST(TaxForm_T1223_tab2, the_three_methods_store_ids_0_1_and_2)
{
    CTaxData_T1223 clergy;
    TaxForm_T1223_tab2 page(2, &clergy, nullptr);
    page.syncData();
    auto *group = page.findChild<QButtonGroup *>("fld_iMethodAorB");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->checkedButton(), nullptr);
    for (int id : {2, 0, 1}) {
        auto *button = page.findChild<QRadioButton *>(QString("fld_iMethodAorB_%1").arg(id));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(clergy.fld_iMethodAorB.value, id);
    }
}

TEST(TaxForm_T1223_tab2, another_data_object_binds_nothing)
{
    TaxData_RRSPContrib other;
    TaxForm_T1223_tab2 page(2, &other, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}
