// The add-form list: federal forms and those of the person's jurisdictions, filtered by text.
#include "AddTaxFormDlg.h"

#include "GlobalTables.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

QList<int> listedForms(AddTaxFormDlg &dialog, bool visibleOnly)
{
    QList<int> ids;
    auto *list = dialog.findChild<QListWidget *>();
    for (int i = 0; list && i < list->count(); ++i)
        if (!visibleOnly || !list->item(i)->isHidden())
            ids << list->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

} // namespace

TEST(AddTaxFormDlg, lists_addable_federal_forms_and_the_given_jurisdictions_only)
{
    std::list<unsigned> none;
    AddTaxFormDlg federal(none);
    const QList<int> ids = listedForms(federal, false);
    ASSERT_FALSE(ids.isEmpty());
    for (int id : ids) {
        const STRUCT_FORM_INFO *info = getFormInfo(id);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->addable) << id;
        EXPECT_EQ(info->province, 0u) << id;
    }
    EXPECT_FALSE(ids.contains(1)); // the T1 is never added by hand
    EXPECT_TRUE(ids.contains(12)); // T776

    // A provincial form appears only with its jurisdiction.
    int provincial = 0;
    for (int i = 1; i < Global_Forms_Num && !provincial; ++i)
        if (Global_Forms_Info[i].addable && !Global_Forms_Info[i].expired
            && Global_Forms_Info[i].province != 0)
            provincial = i;
    if (provincial) {
        std::list<unsigned> own {unsigned(Global_Forms_Info[provincial].province)};
        AddTaxFormDlg withProvince(own);
        EXPECT_TRUE(listedForms(withProvince, false).contains(provincial));
        EXPECT_FALSE(ids.contains(provincial));
    }
}

TEST(AddTaxFormDlg, the_filter_hides_other_forms_and_accept_returns_the_current_one)
{
    std::list<unsigned> none;
    AddTaxFormDlg dialog(none);
    EXPECT_EQ(dialog.getSelectedForm(), 0);
    dialog.findChild<QLineEdit *>()->setText("t776");
    EXPECT_EQ(listedForms(dialog, true), QList<int>({12}));

    auto *list = dialog.findChild<QListWidget *>();
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            list->setCurrentRow(i);
    dialog.accept();
    EXPECT_EQ(dialog.getSelectedForm(), 12);

    // Nothing chosen: 0.
    AddTaxFormDlg empty(none);
    empty.accept();
    EXPECT_EQ(empty.getSelectedForm(), 0);
}
