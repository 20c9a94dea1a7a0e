#include "TaxForm_T1New_NL_tab1.h"

#include "EventRecordingWindow.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"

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

const QString InuitMessage = QStringLiteral(
    "Answer the question \"Did you reside in the Inuit communities of Rigolet, Nain, Hopedale, "
    "Makkovik, or Postville, or on Labrador Inuit Lands, on December 31, 2023?\" on page 1 of the "
    "T1.");

bool asksForInuitAnswer(TaxData_T1New &t1)
{
    std::list<CString> messages;
    t1.Validate(0, messages);
    for (const CString &text : messages) {
        if (text.toQString() == InuitMessage)
            return true;
    }
    return false;
}

class TaxForm_T1New_NL_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    EventRecordingWindow owner;
    TaxForm_T1New_NL_tab1 page {"Identification", &t1, &owner};

    void SetUp() override
    {
        t1.fld_iTaxProv = Province::NL;
        t1.setMainTaxProvince(Province::NL);
        page.syncData();
    }

    template <class W>
    W *w(const char *name) const
    {
        return page.findChild<W *>(name);
    }
};

} // namespace

TEST_F(TaxForm_T1New_NL_tab1Test, binds_the_common_keys_the_climate_box_and_the_inuit_question)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();

    std::set<QString> expected = boundKeys(common);
    expected.insert({"fld_nCliActInc", "fld_iLivingInInuit"});
    EXPECT_EQ(page.bindings().size(), 64u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
}

TEST_F(TaxForm_T1New_NL_tab1Test, climate_description_names_st_johns)
{
    const QString cai = w<QLabel>("CAI_Desc")->text();
    EXPECT_EQ(cai,
        QStringLiteral("Tick this box if you reside outside of the census metropolitan area (CMA) "
                       "of St. John's, as determined by Statistics Canada (2016), and expect to "
                       "continue to reside outside the same CMA on April 1, 2024."));
}

TEST_F(TaxForm_T1New_NL_tab1Test, every_answer_to_the_inuit_question_is_stored_and_silences_it)
{
    const char *const buttons[]
        = {"fld_iLivingInInuit_0", "fld_iLivingInInuit_1", "fld_iLivingInInuit_2"};
    for (const char *name : buttons)
        EXPECT_FALSE(w<QRadioButton>(name)->isChecked()) << name;
    EXPECT_EQ(t1.fld_iLivingInInuit.value, -1);
    EXPECT_TRUE(asksForInuitAnswer(t1));
    for (int id = 2; id >= 0; --id) {
        w<QRadioButton>(buttons[id])->click();
        EXPECT_EQ(t1.fld_iLivingInInuit.value, id);
        // "No Answer" is an answer of its own, not -1.
        EXPECT_FALSE(asksForInuitAnswer(t1)) << id;
    }
}
