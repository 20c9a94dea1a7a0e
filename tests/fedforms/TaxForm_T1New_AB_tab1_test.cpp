#include "TaxForm_T1New_AB_tab1.h"

#include "EventRecordingWindow.h"
#include "T1SyncSpouseAddrEvent.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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

class TaxForm_T1New_AB_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    EventRecordingWindow owner;
    TaxForm_T1New_AB_tab1 page {"Identification", &t1, &owner};

    void SetUp() override { page.syncData(); }

    template <class W>
    W *w(const char *name) const
    {
        return page.findChild<W *>(name);
    }
};

} // namespace

TEST_F(TaxForm_T1New_AB_tab1Test, binds_the_common_keys_and_the_climate_action_box)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();
    std::set<QString> expected = boundKeys(common);
    expected.insert("fld_nCliActInc");
    EXPECT_EQ(page.bindings().size(), 63u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
}

TEST_F(TaxForm_T1New_AB_tab1Test, climate_action_names_the_prairie_and_halifax_areas_and_is_stored)
{
    const QString cai = w<QLabel>("CAI_Desc")->text();
    EXPECT_EQ(cai,
        "Tick this box if you reside outside of the census metropolitan areas (CMA) of Calgary, "
        "Edmonton, Lethbridge, Regina, Saskatoon, Winnipeg, or Halifax as determined by Statistics "
        "Canada (2016), and expect to continue to reside outside the same CMA on April 1, 2024.");
    EXPECT_FALSE(w<QCheckBox>("fld_nCliActInc")->isChecked());
    w<QCheckBox>("fld_nCliActInc")->click();
    EXPECT_TRUE(t1.fld_nCliActInc.IsChecked());
    t1.fld_nCliActInc = 0;
    page.GetDataFromDoc();
    EXPECT_FALSE(w<QCheckBox>("fld_nCliActInc")->isChecked());
}

TEST_F(TaxForm_T1New_AB_tab1Test, copy_address_button_asks_the_owner_window)
{
    QTest::mouseClick(w<QPushButton>("btnCOPY_ADDR_TO_SPOUSE_RETURN"), Qt::LeftButton);
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events.front(), T1SyncSpouseAddrEvent::Type);
}
