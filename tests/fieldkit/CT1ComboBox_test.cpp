#include "CT1ComboBox.h"

#include "GlobalTables.h"
#include "PageStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(CT1ComboBox, province_lists_index_their_items_by_province_code)
{
    CT1ComboBox combo;
    combo.LoadProvs();
    ASSERT_EQ(combo.count(), 14);
    EXPECT_EQ(combo.itemText(Province::ON), "Ontario");
    EXPECT_EQ(combo.itemText(Province::YT), "Yukon");
    EXPECT_EQ(combo.valueAt(Province::SK), Province::SK);

    // Loading again starts from scratch.
    combo.LoadProvsPlus1();
    ASSERT_EQ(combo.count(), 15);
    EXPECT_EQ(combo.itemText(Province::AB), "Alberta");
    EXPECT_EQ(combo.valueAt(14), 14);
}

TEST(CT1ComboBox, non_resident_jurisdictions_carry_their_codes)
{
    CT1ComboBox combo;
    combo.LoadProvForNonResi();

    EXPECT_EQ(combo.valueAt(0), Province::None);
    EXPECT_EQ(combo.itemText(combo.indexOfValue(Province::NonResident)), "Non-Resident");
    EXPECT_NE(combo.indexOfValue(Province::Section216), -1);
    EXPECT_NE(combo.indexOfValue(Province::Section217), -1);
    EXPECT_EQ(combo.itemText(combo.indexOfValue(Province::ON)), "Ontario");
    // Quebec has no library of its own.
    EXPECT_EQ(combo.indexOfValue(Province::QC), -1);
}

TEST(CT1ComboBox, fixed_lists_keep_the_codes_the_forms_read)
{
    CT1ComboBox combo;
    combo.LoadRelationships();
    ASSERT_EQ(combo.count(), globalRelationshipsTotal);
    EXPECT_EQ(combo.itemText(0), globalRelationships[0]);

    combo.LoadInfirmTypes();
    EXPECT_EQ(combo.itemText(0), "Not infirm");

    combo.LoadCountries();
    EXPECT_TRUE(combo.itemText(1).startsWith("CAN"));
    EXPECT_TRUE(combo.itemText(2).startsWith("USA"));

    combo.LoadSKGraduateRententionProgramType();
    EXPECT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.valueAt(4), 4);
}

TEST(CT1ComboBox, saskatchewan_forms_such_as_t1284_are_offered_only_with_saskatchewan)
{
    CT1ComboBox combo;
    const auto offers = [&combo](ENUMTYPE_PROVINCE province, ENUMTYPE_FORM form) {
        combo.LoadTaxForms(Purpose::Netfile, {unsigned(province)}, QString());
        return combo.findData(int(form)) >= 0;
    };
    for (ENUMTYPE_FORM form : {Form::T1237, Form::T1279, Form::T1284}) {
        EXPECT_TRUE(offers(Province::SK, form)) << form;
        EXPECT_FALSE(offers(Province::MB, form)) << form;
    }
}

TEST(CT1ComboBox, tax_form_list_is_refilled_from_scratch_with_form_ids_as_data)
{
    CT1ComboBox combo;
    combo.LoadTaxForms(Purpose::Netfile, {Province::ON}, QString());
    const int all = combo.count();
    ASSERT_GT(all, 0);
    for (int i = 0; i < combo.count(); ++i) {
        const STRUCT_FORM_INFO *form = getFormInfo(combo.valueAt(i));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->addable);
        EXPECT_TRUE(form->province == 0 || form->province == Province::ON) << form->name;
    }

    combo.LoadTaxForms(Purpose::Netfile, {Province::ON}, "t2125");
    ASSERT_GT(combo.count(), 0);
    EXPECT_LT(combo.count(), all);
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_TRUE(combo.itemText(i).contains("T2125", Qt::CaseInsensitive)
            || QString(getFormInfo(combo.valueAt(i))->formCode)
                   .contains("T2125", Qt::CaseInsensitive));

    combo.LoadTaxForms(Purpose::Netfile, {}, "no such form at all");
    EXPECT_EQ(combo.count(), 0);
}

// A list narrower than its names opens wide enough to show each whole, in the pages' style and
// at each of their font sizes: the place list's "Newfoundland and Labrador" is not cut to
// "Newfoundlan…nd Labrador".
TEST(CT1ComboBox, an_opened_list_shows_every_name_whole)
{
    for (const int points : {8, 10, 12, 14}) {
        SCOPED_TRACE(points);
        QWidget window;
        window.setStyleSheet(pageStyleSheet(points));
        auto *combo = new CT1ComboBox(&window);
        combo->LoadProvsPlus1();
        combo->setGeometry(10, 10, 120, combo->sizeHint().height());
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(combo, Qt::LeftButton);
        QApplication::processEvents();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(list->isVisible());
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex item = combo->model()->index(row, combo->modelColumn());
            // The room the list gives the name, measured in the font it draws the name in, and the
            // room it needs.
            const int needed = list->sizeHintForIndex(item).width();
            EXPECT_GE(needed, list->fontMetrics().horizontalAdvance(combo->itemText(row)))
                << combo->itemText(row).toStdString();
            EXPECT_GE(list->visualRect(item).width(), needed) << combo->itemText(row).toStdString();
        }
        combo->hidePopup();
    }
}
