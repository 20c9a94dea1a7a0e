#include "TaxForm_CPT20_New_tab2.h"

#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_CPT20_New.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(TaxForm_CPT20_New_tab2, a_partly_typed_phone_number_is_kept_when_the_editor_is_left)
{
    TaxData_CPT20_New cpt20;
    TaxForm_CPT20_New_tab2 page(2, &cpt20, nullptr);
    page.syncData();
    page.show();
    QApplication::setActiveWindow(&page);
    auto *phone = page.findChild<StringLineEdit *>("fld_SignPhone");
    auto *date = page.findChild<StyledDateEdit *>("fld_SignDate");
    ASSERT_NE(phone, nullptr);

    phone->setFocus();
    phone->selectAll();
    QTest::keyClick(phone, Qt::Key_Delete);
    QTest::keyClicks(phone, "416555");
    date->setFocus();
    EXPECT_EQ(cpt20.fld_SignPhone.value.toUtf8().toStdString(), "(416)-555");

    EXPECT_TRUE(date->calendarPopup());
}
