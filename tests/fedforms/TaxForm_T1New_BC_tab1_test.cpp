#include "TaxForm_T1New_BC_tab1.h"

#include "EventRecordingWindow.h"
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

const QString ResidenceMessage = QStringLiteral("Answer the question \"Did you reside on Nisga'a "
                                                "Lands on Dec. 31, 2023?\" on page 1 of the T1.");
const QString CitizenMessage = QStringLiteral("Answer the question \"If yes, are you a citizen of "
                                              "the Nisga'a Nation?\" on page 1 of the T1.");

std::set<QString> nisgaaMessages(TaxData_T1New &t1)
{
    std::list<CString> messages;
    t1.Validate(0, messages);
    std::set<QString> found;
    for (const CString &text : messages) {
        const QString message = text.toQString();
        if (message == ResidenceMessage || message == CitizenMessage)
            found.insert(message);
    }
    return found;
}

class TaxForm_T1New_BC_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    EventRecordingWindow owner;
    TaxForm_T1New_BC_tab1 page {"Identification", &t1, &owner};

    void SetUp() override
    {
        t1.fld_iTaxProv = Province::BC;
        t1.setMainTaxProvince(Province::BC);
        page.syncData();
    }

    template <class W>
    W *w(const char *name) const
    {
        return page.findChild<W *>(name);
    }
};

} // namespace

TEST_F(TaxForm_T1New_BC_tab1Test, binds_the_common_keys_and_the_two_nisgaa_questions_only)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();

    std::set<QString> expected = boundKeys(common);
    expected.insert({"fld_iIsBCNisga", "fld_iCitizenBCNisga"});
    EXPECT_EQ(page.bindings().size(), 64u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
    // No climate action incentive in British Columbia.
    EXPECT_EQ(page.findChild<QObject *>("fld_nCliActInc"), nullptr);
    EXPECT_EQ(page.findChild<QObject *>("CAI_Desc"), nullptr);
    EXPECT_EQ(w<QButtonGroup>("fld_iIsBCNisga")->buttons().size(), 3);
    EXPECT_EQ(w<QButtonGroup>("fld_iCitizenBCNisga")->buttons().size(), 2);
}

TEST_F(TaxForm_T1New_BC_tab1Test, each_answer_is_stored_and_validation_asks_for_what_is_missing)
{
    for (const char *name : {"fld_iIsBCNisga_0",
             "fld_iIsBCNisga_1",
             "fld_iIsBCNisga_2",
             "fld_iCitizenBCNisga_0",
             "fld_iCitizenBCNisga_1"})
        EXPECT_FALSE(w<QRadioButton>(name)->isChecked()) << name;
    EXPECT_EQ(t1.fld_iIsBCNisga.value, -1);
    EXPECT_EQ(t1.fld_iCitizenBCNisga.value, -1);
    EXPECT_EQ(nisgaaMessages(t1), std::set<QString> {ResidenceMessage});

    w<QRadioButton>("fld_iIsBCNisga_2")->click();
    EXPECT_EQ(t1.fld_iIsBCNisga.value, 2);
    EXPECT_TRUE(nisgaaMessages(t1).empty());

    // Living on Nisga'a Lands asks for the citizenship as well; the groups stay apart.
    w<QRadioButton>("fld_iIsBCNisga_0")->click();
    EXPECT_EQ(t1.fld_iIsBCNisga.value, 0);
    EXPECT_EQ(nisgaaMessages(t1), std::set<QString> {CitizenMessage});
    w<QRadioButton>("fld_iCitizenBCNisga_1")->click();
    EXPECT_EQ(t1.fld_iCitizenBCNisga.value, 1);
    EXPECT_TRUE(w<QRadioButton>("fld_iIsBCNisga_0")->isChecked());
    EXPECT_TRUE(nisgaaMessages(t1).empty());
}
