#include "TaxForm_Sch8_14_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_Sch8_14.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(TaxForm_Sch8_14_tab1, options_store_the_number_of_their_button_and_months_show_whole)
{
    TaxData_Sch8_14 sch8;
    sch8.fld_CPT30_Month = 5;
    TaxForm_Sch8_14_tab1 page(1, &sch8, nullptr);
    page.syncData();

    // A new form answers nothing: no button is checked.
    for (auto *button : page.findChildren<QRadioButton *>())
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_CPT30_Month")->text(), "5");

    page.findChild<QRadioButton *>("fld_iCPT30Filed_3")->click();
    page.findChild<QRadioButton *>("fld_iSch8Filed_1")->click();
    EXPECT_EQ(sch8.fld_iCPT30Filed.value, 3);
    EXPECT_EQ(sch8.fld_iSch8Filed.value, 1);
    // The page clears nothing: the month of another answer stays.
    EXPECT_DOUBLE_EQ(sch8.fld_CPT30_Month.value, 5);
}
