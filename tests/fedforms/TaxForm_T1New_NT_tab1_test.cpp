#include "TaxForm_T1New_NT_tab1.h"

#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"
#include "ValidationTexts.h"

#include <QLabel>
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

class TaxForm_T1New_NT_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    TaxForm_T1New_NT_tab1 page {"Identification", &t1, nullptr};

    void SetUp() override
    {
        t1.fld_iTaxProv = Province::NT;
        t1.setMainTaxProvince(Province::NT);
        page.syncData();
    }

    void click(const char *name) { page.findChild<QRadioButton *>(name)->click(); }

    QStringList validationMessages() { return validationTexts(t1); }
};

const QString tlichoMessage = QStringLiteral(
    "Answer the question \"Did you reside on Tłı̨chǫ lands or within a Tłı̨chǫ community on "
    "December 31, 2023?\" on page 1 of the T1.");
const QString delineMessage = QStringLiteral(
    "Answer the question \"Did you reside on Délı̨nę Settlement Lands or in the Community of "
    "Délı̨nę on December 31, 2023?\" on page 1 of the T1.");
const QString citizenMessage
    = QStringLiteral("Answer the question \"If yes, are you a Délı̨nę First Nation (DFN) Citizen "
                     "represented by the Délı̨nę Got'ı̨nę Government?\" on page 1 of the T1.");

} // namespace

TEST_F(TaxForm_T1New_NT_tab1Test, binds_the_common_keys_and_the_three_residency_keys)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();
    std::set<QString> expected = boundKeys(common);
    expected.insert({"fld_iTlicho", "fld_iDeline", "fld_iDelineCitizen"});
    EXPECT_EQ(page.bindings().size(), 65u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
}

TEST_F(TaxForm_T1New_NT_tab1Test, the_questions_name_the_communities_in_their_own_spelling)
{
    bool tlicho = false;
    for (QLabel *label : page.findChildren<QLabel *>())
        tlicho |= label->text().contains(QString::fromUtf8("Tłı̨chǫ lands"));
    EXPECT_TRUE(tlicho);
    EXPECT_EQ(page.findChild<QRadioButton *>("fld_iDelineCitizen_2"), nullptr);
}

TEST_F(TaxForm_T1New_NT_tab1Test, each_answer_goes_to_its_field_and_settles_the_validation)
{
    QStringList messages = validationMessages();
    EXPECT_TRUE(messages.contains(tlichoMessage));
    EXPECT_TRUE(messages.contains(delineMessage));

    click("fld_iTlicho_1");
    EXPECT_EQ(t1.fld_iTlicho.value, 1);
    messages = validationMessages();
    EXPECT_FALSE(messages.contains(tlichoMessage));
    EXPECT_FALSE(messages.contains(delineMessage));

    click("fld_iDeline_0");
    EXPECT_EQ(t1.fld_iDeline.value, 0);
    EXPECT_TRUE(validationMessages().contains(citizenMessage));
    click("fld_iDelineCitizen_1");
    EXPECT_EQ(t1.fld_iDelineCitizen.value, 1);
    EXPECT_FALSE(validationMessages().contains(citizenMessage));
    // The citizenship question stays open whatever the Deline answer.
    click("fld_iDeline_2");
    EXPECT_TRUE(page.findChild<QRadioButton *>("fld_iDelineCitizen_0")->isEnabled());
}
