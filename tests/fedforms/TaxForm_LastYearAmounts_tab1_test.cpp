#include "TaxForm_LastYearAmounts_tab1.h"

#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>

TEST(TaxForm_LastYearAmounts_tab1, binds_exactly_the_nine_amounts_all_editable)
{
    TaxData_LastYearAmounts amounts;
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(amounts.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(pages.front());
    page->syncData();

    const std::set<QString> expected {"fld_RRSP_limit",
        "fld_RRSP_Unused",
        "fld_RRSP_HBPRepay",
        "fld_RRSP_LLPRepay",
        "fld_TuitionUnusedAmtFed",
        "fld_TuitionUnusedAmtProv",
        "fld_NetCapitalLoss",
        "fld_Section31FarmLoss",
        "fld_CloseDeferSecOptAmt"};
    std::set<QString> bound;
    for (const FieldBinder::Binding &binding : page->bindings()) {
        EXPECT_FALSE(binding.display) << binding.key.toStdString();
        auto *edit = qobject_cast<DoubleLineEdit *>(binding.widget);
        ASSERT_NE(edit, nullptr) << binding.key.toStdString();
        EXPECT_TRUE(edit->isEnabled() && !edit->isReadOnly()) << binding.key.toStdString();
        EXPECT_EQ(binding.field, amounts.FindField(binding.key.toStdString()));
        bound.insert(binding.key);
    }
    EXPECT_EQ(bound, expected);
}

TEST(TaxForm_LastYearAmounts_tab1, a_finished_edit_writes_its_one_field)
{
    TaxData_LastYearAmounts amounts;
    TaxForm_LastYearAmounts_tab1 page(1, &amounts, nullptr);
    page.syncData();
    CalcRecorder recorder(page);
    typeAndFinish(page.findChild<DoubleLineEdit *>("fld_NetCapitalLoss"), "2500");
    EXPECT_EQ(amounts.fld_NetCapitalLoss.value, 2500.0);
    EXPECT_EQ(amounts.fld_RRSP_limit.value, 0.0);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls.front().second, &amounts.fld_NetCapitalLoss);
}

TEST(TaxForm_LastYearAmounts_tab1, binds_nothing_on_another_kind_of_data)
{
    TaxData_RRSPContrib contributions;
    TaxForm_LastYearAmounts_tab1 page(1, &contributions, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}
