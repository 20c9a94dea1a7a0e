#include "TaxForm_T1New_NU_tab1.h"

#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::set<QString> boundKeys(const BaseTaxPage &page)
{
    std::set<QString> keys;
    for (const auto &binding : page.bindings())
        keys.insert(binding.key);
    return keys;
}

class TaxForm_T1New_NU_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    TaxForm_T1New_NU_tab1 page {"Identification", &t1, nullptr};
    std::vector<CField *> calcs;

    void SetUp() override
    {
        t1.fld_iTaxProv = Province::NU;
        QObject::connect(&page, &BaseTaxPage::signalCalc, [this](CTaxData_Form *, CField *field) {
            calcs.push_back(field);
        });
        page.syncData();
    }

    template <class W>
    W *w(const char *name) const
    {
        return page.findChild<W *>(name);
    }
};

} // namespace

TEST_F(TaxForm_T1New_NU_tab1Test, binds_the_common_keys_and_the_organ_donor_question)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();

    std::set<QString> expected = boundKeys(common);
    expected.insert("fld_nOrganDonor");
    EXPECT_EQ(page.bindings().size(), 63u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
    EXPECT_TRUE(page.unboundKeys().empty());
    // No question of another territory or of Ontario.
    for (const char *name : {"fld_nCliActInc", "fld_iTlicho", "fld_iIsYTFirstNation"})
        EXPECT_EQ(w<QWidget>(name), nullptr) << name;
}

TEST_F(TaxForm_T1New_NU_tab1Test, the_consent_names_nunavut_and_comes_after_foreign_property)
{
    EXPECT_EQ(w<QLabel>("OrganDon_Desc")->text(),
        "I authorize the CRA to provide my name, mailing address, and email address to the "
        "territory of Nunavut so that Nunavut may contact or send information to me about organ "
        "and tissue donation in order to maintain the organ and tissue donor registry.");
    const char *const order[] = {"fld_nForeignProperty_1",
        "fld_nOrganDonor_0",
        "fld_nOrganDonor_1",
        "fld_nOrganDonor_2",
        "fld_m_bVolunteerProgram"};
    QWidget *from = w<QWidget>(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget *to = w<QWidget>(order[i]);
        ASSERT_NE(to, nullptr) << order[i];
        QWidget *next = from->nextInFocusChain();
        while (next != to && next != from && next != &page)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, to) << order[i - 1] << " -> " << order[i];
        from = to;
    }
}

TEST_F(TaxForm_T1New_NU_tab1Test, each_answer_is_stored_and_stays_in_another_territory)
{
    EXPECT_EQ(t1.fld_nOrganDonor.value, -1);
    const std::pair<const char *, int> answers[]
        = {{"fld_nOrganDonor_2", 2}, {"fld_nOrganDonor_0", 0}, {"fld_nOrganDonor_1", 1}};
    for (const auto &[name, value] : answers) {
        w<QRadioButton>(name)->click();
        EXPECT_EQ(t1.fld_nOrganDonor.value, value) << name;
    }
    ASSERT_FALSE(calcs.empty());
    EXPECT_EQ(calcs.back(), &t1.fld_nOrganDonor);

    // The answer stays the person's in any jurisdiction.
    for (const ENUMTYPE_PROVINCE province : {Province::NU, Province::ON, Province::NT}) {
        t1.fld_nOrganDonor = 1;
        t1.setMainTaxProvince(province);
        t1.CalculateTotalIncome(false);
        EXPECT_EQ(t1.fld_nOrganDonor.value, 1) << province;
    }
}
