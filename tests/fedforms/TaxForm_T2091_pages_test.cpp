// The principal residence designation's four pages, on the individual's form (147) and on the
// legal representative's (160): typing, calculating and reloading as the return window does.
#include "TaxForm_T2091_tab1.h"
#include "TaxForm_T2091_tab2.h"
#include "TaxForm_T2091_tab3.h"
#include "TaxForm_T2091_tab4.h"

#include "TaxData_T2091.h"

#include "CT1ComboBox.h"
#include "PageHarness.h"
#include "PageInput.h"
#include "StringLineEdit.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

template <class Page>
struct DesignationPage
{
    DesignationPage(ENUMTYPE_FORM id, int number)
        : form(id)
        , page(number, &form, nullptr)
    {
        page.syncData();
    }
    DoubleLineEdit *amount(const char *key)
    {
        return page.template findChild<DoubleLineEdit *>(key);
    }
    void recalculate()
    {
        form.Calculate01();
        page.GetDataFromDoc();
    }

    TaxData_T2091 form;
    Page page;
};

} // namespace

TEST(TaxForm_T2091_pages, both_forms_give_the_same_four_pages)
{
    for (ENUMTYPE_FORM id : {Form::T2091.id, Form::T1255.id}) {
        TaxData_T2091 designation(id);
        OfferedPages offered(designation);
        EXPECT_EQ(offered.count, 1);
        std::vector<std::string> names;
        for (BaseTaxPage *page : offered.pages) {
            names.push_back(page->metaObject()->className());
            EXPECT_EQ(page->getPageNumber(), int(names.size()));
        }
        EXPECT_EQ(names,
            (std::vector<std::string> {"TaxForm_T2091_tab1",
                "TaxForm_T2091_tab2",
                "TaxForm_T2091_tab3",
                "TaxForm_T2091_tab4"}));
    }
}

TEST(TaxForm_T2091_pages, the_representatives_line_shows_on_the_representatives_form_only)
{
    struct Case
    {
        ENUMTYPE_FORM id;
        bool shown;
    };
    for (const Case &c : {Case {Form::T2091.id, false}, Case {Form::T1255.id, true}}) {
        DesignationPage<TaxForm_T2091_tab1> first(c.id, 1);
        first.page.show();
        first.page.GetDataFromDoc();
        SCOPED_TRACE(int(c.id));
        EXPECT_EQ(first.page.findChild<QLabel *>("DESC_LEGALREP")->isVisible(), c.shown);
        EXPECT_EQ(first.page.findChild<StringLineEdit *>("fld_RepName")->isVisible(), c.shown);
        EXPECT_TRUE(first.page.findChild<StringLineEdit *>("fld_Name")->isVisible());
    }
}

TEST(TaxForm_T2091_pages, page_1_adds_the_years_designated_and_derives_the_years_owned)
{
    DesignationPage<TaxForm_T2091_tab1> first(Form::T2091.id, 1);
    typeAndFinish(first.amount("fld_year1"), "3");
    typeAndFinish(first.amount("fld_year2"), "2");
    typeAndFinish(first.page.findChild<StringLineEdit *>("fld_9955"), "1975");
    first.recalculate();
    // Lines 3 and 4: 3 + 2, shown as whole numbers; lines 5 to 7 from the year 1975: 42, 7, 49.
    EXPECT_EQ(first.amount("fld_9956")->text(), "5");
    EXPECT_EQ(first.amount("fld_Year1Total")->text(), "5");
    EXPECT_DOUBLE_EQ(shownAmount(first.amount("fld_Years2After1981")), 42);
    EXPECT_DOUBLE_EQ(shownAmount(first.amount("fld_Years2Before1982")), 7);
    EXPECT_DOUBLE_EQ(shownAmount(first.amount("fld_Year2Total")), 49);
    for (const char *key : {"fld_9956", "fld_Year1Total", "fld_Year2Total"})
        EXPECT_FALSE(takesTyping(first.amount(key))) << key;
    EXPECT_EQ(first.page.findChild<StringLineEdit *>("fld_9955")->maxLength(), 4);
    EXPECT_EQ(first.page.findChild<StringLineEdit *>("fld_postcode")->maxLength(), 20);
}

TEST(TaxForm_T2091_pages, the_country_chosen_writes_its_code_beside_the_list)
{
    DesignationPage<TaxForm_T2091_tab1> first(Form::T2091.id, 1);
    auto *country = first.page.findChild<CT1ComboBox *>("fld_iCountry");
    // A new designation is in Canada, the first country of the list.
    EXPECT_EQ(country->currentIndex(), 1);
    EXPECT_EQ(first.page.findChild<StringLineEdit *>("fld_country")->text(), "CAN");
    country->setCurrentIndex(2);
    EXPECT_EQ(first.form.fld_iCountry.value, 2);
    first.recalculate();
    EXPECT_EQ(first.page.findChild<StringLineEdit *>("fld_country")->text(), "USA");
}

TEST(TaxForm_T2091_pages, page_2_takes_only_the_part_2_box)
{
    DesignationPage<TaxForm_T2091_tab2> second(Form::T2091.id, 2);
    const QList<DoubleLineEdit *> amounts = second.page.findChildren<DoubleLineEdit *>();
    EXPECT_EQ(amounts.size(), 44 + 6);
    for (DoubleLineEdit *edit : amounts)
        EXPECT_FALSE(takesTyping(edit)) << edit->objectName().toStdString();
    QCheckBox *part2 = second.page.findChild<QCheckBox *>("fld_Part2Apply");
    part2->click();
    EXPECT_TRUE(second.form.fld_Part2Apply.IsChecked());

    // An empty designation: every line 0 but line 20, line 4 plus one year.
    second.recalculate();
    for (DoubleLineEdit *edit : amounts) {
        const double expected = edit->objectName() == "fld_19" ? 1 : 0;
        EXPECT_DOUBLE_EQ(shownAmount(edit), expected) << edit->objectName().toStdString();
    }
}

TEST(TaxForm_T2091_pages, the_worksheet_pages_take_typing_on_their_entered_lines_only)
{
    DesignationPage<TaxForm_T2091_tab3> third(Form::T2091.id, 3);
    DesignationPage<TaxForm_T2091_tab4> fourth(Form::T2091.id, 4);
    struct Case
    {
        BaseTaxPage *page;
        int editors;
        std::vector<QString> entered;
    };
    const Case cases[] = {{&third.page,
                              29,
                              {"fld_p1year1res",
                                  "fld_p1year4own",
                                  "fld_p1DesProcDisp",
                                  "fld_p1AdjCost1994",
                                  "fld_p1AdjCost1981",
                                  "fld_p1FMV1994",
                                  "fld_p1FMV1981",
                                  "fld_p1Adj8194",
                                  "fld_p1EleCapGain"}},
        {&fourth.page, 44, {"fld_p2Line38", "fld_part3numofmonth", "fld_part3numofmonth2"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page->metaObject()->className());
        const QList<DoubleLineEdit *> editors = c.page->findChildren<DoubleLineEdit *>();
        EXPECT_EQ(editors.size(), c.editors);
        for (DoubleLineEdit *edit : editors) {
            const bool entered = std::find(c.entered.begin(), c.entered.end(), edit->objectName())
                != c.entered.end();
            EXPECT_EQ(takesTyping(edit), entered) << edit->objectName().toStdString();
        }
        EXPECT_TRUE(c.page->unboundKeys().empty());
    }
    // Page 4 binds 44 editors to 39 fields.
    EXPECT_EQ(fourth.page.bindings().size(), 44u);

    // Worksheet line 1 entered as 20 shows 13 after the calculation, as a whole number.
    typeAndFinish(third.amount("fld_p1year1res"), "20");
    third.recalculate();
    EXPECT_EQ(third.amount("fld_p1year1res")->text(), "13");
}
