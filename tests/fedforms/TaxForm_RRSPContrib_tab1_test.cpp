#include "TaxForm_RRSPContrib_tab1.h"

#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_TaxNote.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

DoubleLineEdit *amount(const QWidget &page, const char *key)
{
    return page.findChild<DoubleLineEdit *>(QLatin1String(key));
}

} // namespace

TEST(TaxForm_RRSPContrib_tab1, binds_seven_amounts_with_the_total_read_only)
{
    TaxData_RRSPContrib contributions;
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(contributions.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(pages.front());
    page->syncData();

    EXPECT_EQ(boundCount<DoubleLineEdit>(*page, false), 7);
    EXPECT_EQ(page->bindings().size(), 7u);
    for (const char *key :
        {"fld_2", "fld_spouse_2", "fld_3", "fld_spouse_3", "fld_RRSP_limit", "fld_RRSP_Unused"}) {
        EXPECT_FALSE(amount(*page, key)->isReadOnly()) << key;
    }
    EXPECT_TRUE(amount(*page, "fld_245")->isReadOnly());

    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Enter the RRSP, SPP, and PRPP contributions made from March 2, "
                               "2023, to December 31, 2023, and"));
    EXPECT_TRUE(
        texts.contains("Enter the RRSP, SPP, PRPP contributions made from January 1, 2024,"));
    EXPECT_TRUE(texts.contains("to February 29, 2024 (attach all of your receipts)"));
}

TEST(TaxForm_RRSPContrib_tab1, line_5_shows_the_sum_of_the_contributions_after_a_calculation)
{
    TaxData_RRSPContrib contributions;
    TaxForm_RRSPContrib_tab1 page(1, &contributions, nullptr);
    page.syncData();
    CalcRecorder recorder(page);

    // Line 1 1000 + line 3 500 = line 5 1500; a negative line 4 of -200 lowers it to 1300.
    typeAndFinish(amount(page, "fld_2"), "1000");
    typeAndFinish(amount(page, "fld_3"), "500");
    EXPECT_EQ(recorder.calls.size(), 2u);
    contributions.Calculate02();
    page.GetDataFromDoc();
    EXPECT_EQ(amount(page, "fld_245")->text(), "1500.00");

    typeAndFinish(amount(page, "fld_spouse_3"), "-200");
    contributions.Calculate02();
    page.GetDataFromDoc();
    EXPECT_EQ(amount(page, "fld_245")->text(), "1300.00");

    // The total takes no typing.
    typeAndFinish(amount(page, "fld_245"), "9");
    EXPECT_EQ(contributions.fld_245.value, 1300.0);
    EXPECT_EQ(recorder.calls.size(), 3u);
}

TEST(TaxForm_RRSPContrib_tab1, binds_nothing_on_another_kind_of_data)
{
    TaxData_TaxNote note;
    TaxForm_RRSPContrib_tab1 page(1, &note, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}
