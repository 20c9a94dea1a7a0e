#include "TaxForm_T1New_ON_tab1.h"

#include "DoubleLineEdit.h"
#include "EventRecordingWindow.h"
#include "ShownText.h"
#include "T1SyncSpouseAddrEvent.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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

class TaxForm_T1New_ON_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    EventRecordingWindow owner;
    TaxForm_T1New_ON_tab1 page {"Identification", &t1, &owner};
    std::vector<CField *> calcs;

    void SetUp() override
    {
        t1.fld_iTaxProv = 9;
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

TEST_F(TaxForm_T1New_ON_tab1Test, binds_the_common_keys_and_the_two_ontario_questions)
{
    TaxData_T1New other;
    TaxForm_T1New_tab1 common {"Identification", &other, nullptr};
    common.syncData();

    std::set<QString> expected = boundKeys(common);
    expected.insert({"fld_nCliActInc", "fld_nOrganDonor"});
    EXPECT_EQ(page.bindings().size(), 64u);
    EXPECT_EQ(boundKeys(page), expected);
    for (const auto &binding : page.bindings())
        EXPECT_EQ(binding.field, t1.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
    // The base got its references: the spouse income names its worksheet.
    EXPECT_EQ(w<DoubleLineEdit>("fld_SpouseF236")->toolTip(),
        "Line 23600 of the spouse's return: type it here. Double-click the box or press F3 to "
        "open the spouse income worksheet, which also takes the spouse's taxable income.");
}

TEST_F(
    TaxForm_T1New_ON_tab1Test, ontario_sections_follow_indian_act_and_foreign_property_in_tab_order)
{
    const char *const order[] = {"fld_bIndianAct",
        "fld_nCliActInc",
        "fld_nForeignProperty_1",
        "fld_nOrganDonor_0",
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

TEST_F(TaxForm_T1New_ON_tab1Test, descriptions_name_the_sixteen_ontario_areas_and_the_donor_consent)
{
    const QString cai = w<QLabel>("CAI_Desc")->text();
    const char *const areas[] = {"Barrie",
        "Belleville",
        "Brantford",
        "Greater Sudbury",
        "Guelph",
        "Hamilton",
        "Kingston",
        "Kitchener-Cambridge-Waterloo",
        "London",
        "Oshawa",
        "the Ontario part of Ottawa-Gatineau",
        "Peterborough",
        "St. Catharines-Niagara",
        "Thunder Bay",
        "Toronto",
        "Windsor"};
    for (const char *area : areas)
        EXPECT_TRUE(cai.contains(area)) << area;
    EXPECT_TRUE(cai.startsWith("Tick this box if you reside outside of the census metropolitan "
                               "areas (CMA) of Barrie,"));
    EXPECT_TRUE(cai.endsWith("Toronto, or Windsor, as determined by Statistics Canada (2016), and "
                             "expect to continue to reside outside the same CMA on April 1, "
                             "2024."));
    EXPECT_EQ(w<QLabel>("OrganDon_Desc")->text(),
        "I authorize the CRA to provide my name, mailing address, and email address to Ontario "
        "Health so that Ontario Health (Trillium Gift of Life) may contact or send information to "
        "me about organ and tissue donation.");
}

TEST_F(TaxForm_T1New_ON_tab1Test, donor_and_climate_answers_are_stored_and_reloaded)
{
    const char *const donor[] = {"fld_nOrganDonor_0", "fld_nOrganDonor_1", "fld_nOrganDonor_2"};
    for (const char *name : donor)
        EXPECT_FALSE(w<QRadioButton>(name)->isChecked()) << name;
    EXPECT_FALSE(w<QCheckBox>("fld_nCliActInc")->isChecked());

    QTest::mouseClick(w<QRadioButton>("fld_nOrganDonor_2"), Qt::LeftButton);
    EXPECT_EQ(t1.fld_nOrganDonor.value, 2); // "No Answer" is an answer, not -1
    w<QCheckBox>("fld_nCliActInc")->click();
    EXPECT_TRUE(t1.fld_nCliActInc.IsChecked());
    ASSERT_EQ(calcs.size(), 2u);
    EXPECT_EQ(calcs[0], &t1.fld_nOrganDonor);
    EXPECT_EQ(calcs[1], &t1.fld_nCliActInc);

    // The calculation's corrections show on reload, without asking for another calculation.
    t1.fld_nOrganDonor = -1;
    t1.fld_nCliActInc = 0;
    page.GetDataFromDoc();
    for (const char *name : donor)
        EXPECT_FALSE(w<QRadioButton>(name)->isChecked()) << name;
    EXPECT_FALSE(w<QCheckBox>("fld_nCliActInc")->isChecked());
    EXPECT_EQ(calcs.size(), 2u);
}

TEST_F(TaxForm_T1New_ON_tab1Test, copy_address_button_asks_the_owner_window)
{
    QTest::mouseClick(w<QPushButton>("btnCOPY_ADDR_TO_SPOUSE_RETURN"), Qt::LeftButton);

    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events.front(), T1SyncSpouseAddrEvent::Type);
}

// The notes read as whole paragraphs, and the two check boxes stand beside their questions without
// a bare "1" of their own.
TEST_F(TaxForm_T1New_ON_tab1Test, notes_read_whole_and_check_boxes_carry_no_stray_number)
{
    expectOneParagraph(page,
        QStringLiteral("Your authorization is valid until you file your next return."),
        QStringLiteral("under the Canada Elections Act, which include sharing the information "
                       "with provincial/territorial election agencies, members of Parliament, and "
                       "registered and eligible political parties, and candidates at election "
                       "time."));
    expectOneParagraph(page,
        QStringLiteral("The Canada Revenue Agency(CRA) will use the information"),
        QStringLiteral("prior to using NETFILE."));
    expectOneParagraph(page,
        QStringLiteral("- Instalments are periodic income tax payments"),
        QStringLiteral("check this box."));
    for (const char *box : {"fld_bIndianAct", "fld_nCliActInc"})
        EXPECT_TRUE(w<QCheckBox>(box)->text().isEmpty()) << box;
}
