#include "TaxForm_Sch3_tab3.h"

#include "CTaxData_Schedule_3.h"

#include <QRadioButton>

#include <gtest/gtest.h>

TEST(TaxForm_Sch3_tab3, each_principal_residence_choice_stores_its_id)
{
    for (int id = 0; id <= 3; ++id) {
        CTaxData_Schedule_3 form;
        TaxForm_Sch3_tab3 page(3, &form, nullptr);
        page.syncData();
        auto *button = page.findChild<QRadioButton *>(QStringLiteral("fld_179_%1").arg(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
        EXPECT_EQ(form.fld_179.value, id);
    }
}
