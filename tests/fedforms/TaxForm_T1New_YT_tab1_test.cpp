#include "TaxForm_T1New_YT_tab1.h"

#include "CT1ComboBox.h"
#include "GlobalTables.h"
#include "StringLineEdit.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"

#include <QButtonGroup>
#include <QRadioButton>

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

class TaxForm_T1New_YT_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    TaxForm_T1New_YT_tab1 page {"Identification", &t1, nullptr};

    void SetUp() override
    {
        t1.fld_iTaxProv = Province::YT;
        t1.fld_iFirstNation = 5;
        page.syncData();
    }

    template <class W>
    W *w(const char *name) const
    {
        return page.findChild<W *>(name);
    }
};

} // namespace

TEST_F(TaxForm_T1New_YT_tab1Test, binds_the_common_keys_and_the_four_first_nation_keys)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();
    std::set<QString> expected = boundKeys(common);
    expected.insert(
        {"fld_iIsYTFirstNation", "fld_iFirstNation", "fld_FirstNationID", "fld_iCitizenSelfGov"});
    EXPECT_EQ(page.bindings().size(), 66u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
}

TEST_F(TaxForm_T1New_YT_tab1Test, the_first_nation_list_is_the_table_and_stores_the_index)
{
    auto *nations = w<CT1ComboBox>("fld_iFirstNation");
    ASSERT_EQ(nations->count(), g_FirstNationTotal);
    for (int i = 0; i < g_FirstNationTotal; ++i) {
        EXPECT_EQ(nations->itemText(i), QString::fromUtf8(g_FirstNationInfo[i].name)) << i;
        EXPECT_EQ(nations->itemData(i).toInt(), i) << i;
    }
    // Filling and selecting the first entry wrote nothing; the reload shows the stored choice.
    EXPECT_EQ(t1.fld_iFirstNation.value, 5);
    EXPECT_EQ(nations->currentIndex(), 5);
    nations->setCurrentIndex(2);
    EXPECT_EQ(t1.fld_iFirstNation.value, 2);
}

TEST_F(TaxForm_T1New_YT_tab1Test, the_identification_number_is_shown_only)
{
    auto *number = w<StringLineEdit>("fld_FirstNationID");
    EXPECT_FALSE(number->isEnabled());
    w<QRadioButton>("fld_iIsYTFirstNation_2")->click();
    EXPECT_EQ(t1.fld_iIsYTFirstNation.value, 2);
    w<QRadioButton>("fld_iCitizenSelfGov_1")->click();
    EXPECT_EQ(t1.fld_iCitizenSelfGov.value, 1);
}

TEST(TaxData_T1New_FirstNation, a_choice_outside_the_list_becomes_none_in_a_yukon_return)
{
    for (int stored : {-1, g_FirstNationTotal}) {
        TaxData_T1New t1;
        t1.setMainTaxProvince(Province::YT);
        t1.fld_iFirstNation = stored;
        t1.CalculateTotalIncome(false);
        EXPECT_EQ(t1.fld_iFirstNation.value, 0) << stored;
        EXPECT_EQ(t1.fld_FirstNationID.value, CString(g_FirstNationInfo[0].identifier));
    }
}
