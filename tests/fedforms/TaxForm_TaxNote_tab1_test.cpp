#include "TaxForm_TaxNote_tab1.h"

#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "StringLineEdit.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

template <class Widget>
Widget *widget(const QWidget &page, const char *key)
{
    return page.findChild<Widget *>(QLatin1String(key));
}

} // namespace

TEST(TaxForm_TaxNote_tab1, binds_fifteen_rows_a_name_a_check_box_and_shows_the_total_only)
{
    TaxData_TaxNote note;
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(note.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(pages.front());
    ASSERT_NE(dynamic_cast<TaxForm_TaxNote_tab1 *>(page.get()), nullptr);
    page->syncData();

    EXPECT_EQ(boundCount<DoubleLineEdit>(*page, false), 15);
    EXPECT_EQ(boundCount<DoubleLineEdit>(*page, true), 1);
    EXPECT_EQ(boundCount<StringLineEdit>(*page, false), 16);
    EXPECT_EQ(boundCount<QCheckBox>(*page, false), 1);
    EXPECT_FALSE(widget<DoubleLineEdit>(*page, "box_16")->isEnabled());
    EXPECT_EQ(widget<QCheckBox>(*page, "box_ForNextYear")->text(),
        "Check if this tax note is for next year tax return (will be imported)");
}

TEST(TaxForm_TaxNote_tab1, the_total_follows_the_rows_after_a_calculation)
{
    TaxData_TaxNote note;
    TaxForm_TaxNote_tab1 page(1, &note, nullptr);
    page.syncData();
    CalcRecorder recorder(page);

    // Row 1 without a description still counts: 10.50 + (-3.25) = 7.25.
    typeAndFinish(widget<DoubleLineEdit>(page, "box_1"), "10.50");
    typeAndFinish(widget<DoubleLineEdit>(page, "box_15"), "-3.25");
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls.back().first, &note);
    note.Calculate02();
    page.GetDataFromDoc();
    EXPECT_EQ(widget<DoubleLineEdit>(page, "box_16")->text(), "7.25");
}

TEST(TaxForm_TaxNote_tab1, a_name_longer_than_the_field_is_kept_to_its_80_characters)
{
    TaxData_TaxNote note;
    TaxForm_TaxNote_tab1 page(1, &note, nullptr);
    page.syncData();
    auto *name = widget<StringLineEdit>(page, "box_name");
    EXPECT_EQ(name->maxLength(), 80);
    typeAndFinish(name, QString(100, 'n'));
    EXPECT_EQ(note.box_name.value.toQString(), QString(80, 'n'));
}

TEST(TaxForm_TaxNote_tab1, binds_nothing_on_another_kind_of_data)
{
    TaxData_Wizard_General general;
    TaxForm_TaxNote_tab1 page(1, &general, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}
