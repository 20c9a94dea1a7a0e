#include "TaxForm_T1New_NB_tab1.h"

#include "EventRecordingWindow.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<QString> boundKeys(const BaseTaxPage &page)
{
    std::set<QString> keys;
    for (const auto &binding : page.bindings())
        keys.insert(binding.key);
    return keys;
}

class TaxForm_T1New_NB_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    EventRecordingWindow owner;
    TaxForm_T1New_NB_tab1 page {"Identification", &t1, &owner};

    void SetUp() override
    {
        t1.fld_iTaxProv = Province::NB;
        t1.setMainTaxProvince(Province::NB);
        page.syncData();
    }

    template <class W>
    W *w(const char *name) const
    {
        return page.findChild<W *>(name);
    }
};

} // namespace

TEST_F(TaxForm_T1New_NB_tab1Test, binds_the_common_keys_and_both_climate_boxes)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();

    std::set<QString> expected = boundKeys(common);
    expected.insert({"fld_nCliActInc", "fld_nCliActInc_NB_PY"});
    EXPECT_EQ(page.bindings().size(), 64u);
    EXPECT_EQ(boundKeys(page), expected);
    int checkBoxes = 0;
    for (const auto &binding : page.bindings()) {
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
        if (qobject_cast<QCheckBox *>(binding.widget))
            ++checkBoxes;
    }
    EXPECT_EQ(checkBoxes, 15);
}

TEST_F(TaxForm_T1New_NB_tab1Test, both_descriptions_name_moncton_and_saint_john)
{
    const QString opening = QStringLiteral(
        "Tick this box if you reside outside of the census metropolitan areas (CMA) of Moncton, "
        "or Saint John, as determined by Statistics Canada (2016), ");
    EXPECT_EQ(w<QLabel>("CAI_NB_PY_Desc")->text(), opening + "on April 1, 2023.");
    EXPECT_EQ(w<QLabel>("CAI_Desc")->text(),
        opening + "and expect to continue to reside outside the same CMA on April 1, 2024.");
    for (const QLabel *label : page.findChildren<QLabel *>())
        EXPECT_FALSE(label->text().startsWith("Climate action incentive payment (for"));
}

TEST_F(TaxForm_T1New_NB_tab1Test, each_climate_box_writes_its_own_field)
{
    w<QCheckBox>("fld_nCliActInc_NB_PY")->setChecked(true);
    EXPECT_TRUE(t1.fld_nCliActInc_NB_PY.IsChecked());
    EXPECT_FALSE(t1.fld_nCliActInc.IsChecked());
    w<QCheckBox>("fld_nCliActInc")->setChecked(true);
    w<QCheckBox>("fld_nCliActInc_NB_PY")->setChecked(false);
    EXPECT_FALSE(t1.fld_nCliActInc_NB_PY.IsChecked());
    EXPECT_TRUE(t1.fld_nCliActInc.IsChecked());
    EXPECT_EQ(w<QCheckBox>("fld_nCliActInc_NB_PY")->focusPolicy(), Qt::StrongFocus);
}
