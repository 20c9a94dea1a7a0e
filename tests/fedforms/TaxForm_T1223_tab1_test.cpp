#include "TaxForm_T1223_tab1.h"

#include "CTaxData_T1223.h"
#include "PageInput.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(TaxForm_T1223_tab1, identification_is_read_only_and_yes_no_store_0_and_1)
{
    CTaxData_T1223 clergy;
    TaxForm_T1223_tab1 page(1, &clergy, nullptr);
    page.syncData();
    EXPECT_EQ(boundCount<StringLineEdit>(page, false) + boundCount<StringLineEdit>(page, true), 19);
    EXPECT_EQ(boundCount<StyledCheckBox>(page, false), 6);
    // The identification and the home address are the T1's, rewritten at every calculation.
    for (const char *key :
        {"fld_lastname", "fld_firstname", "fld_taxyear", "fld_SIN", "fld_homeaddr"}) {
        auto *edit = page.findChild<StringLineEdit *>(key);
        ASSERT_NE(edit, nullptr) << key;
        EXPECT_FALSE(edit->isEnabled() && !edit->isReadOnly()) << key;
    }
    EXPECT_EQ(page.findChild<StringLineEdit *>("fld_taxyear")->maxLength(), 4);

    for (const char *key : {"fld_fulltime_byorder",
             "fld_outsideactivity",
             "fld_writtenstandard",
             "fld_standardexclusive",
             "fld_free_accommodation"}) {
        auto *group = page.findChild<QButtonGroup *>(key);
        ASSERT_NE(group, nullptr) << key;
        EXPECT_EQ(group->checkedButton(), nullptr) << key;
        page.findChild<QRadioButton *>(QString(key) + "_1")->click();
        EXPECT_EQ(dynamic_cast<CIntField *>(clergy.FindField(key))->value, 1) << key;
        page.findChild<QRadioButton *>(QString(key) + "_0")->click();
        EXPECT_EQ(dynamic_cast<CIntField *>(clergy.FindField(key))->value, 0) << key;
    }
}
