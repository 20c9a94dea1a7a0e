#include "TaxForm_T1170_tab1.h"

#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_T1170.h"

#include <gtest/gtest.h>

TEST(TaxForm_T1170_tab1, every_field_has_one_editor_of_its_kind_and_calculated_ones_are_read_only)
{
    TaxData_T1170 form;
    TaxForm_T1170_tab1 page(1, &form, nullptr);
    page.syncData();
    const auto amounts = page.findChildren<DoubleLineEdit *>();
    int readOnly = 0;
    for (const DoubleLineEdit *edit : amounts)
        readOnly += edit->isReadOnly() ? 1 : 0;
    // 6 rows x 7 amounts + 3 totals per band, plus the bonds' face values.
    EXPECT_EQ(amounts.size(), 141);
    // Gain, column 7 and column 8 of 18 rows, and three totals per band.
    EXPECT_EQ(readOnly, 63);
    int texts = 0;
    for (const StringLineEdit *edit : page.findChildren<StringLineEdit *>())
        texts += qobject_cast<const DoubleLineEdit *>(edit) ? 0 : 1;
    EXPECT_EQ(texts, 42);
    EXPECT_EQ(page.findChildren<StyledDateEdit *>().size(), 6);
}
