#include "AFR_Data.h"
#include "AFR_Option.h"
#include "DataAFR.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
const ENUMTYPE_SLIP kSlipTypes[]
    = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 17, 18, 19, 21, 22, 23, 25, 26};

bool anyOtherPredicate(const DataAFR &options)
{
    return options.allowInstalment() || options.allowTuition() || options.allowRRSPLimit()
        || options.allowRRSPContribution() || options.allowHBPLLP();
}
} // namespace

TEST(AFR_Option, everything_is_allowed_with_the_first_choice_whatever_the_boxes)
{
    DataAFR options;
    AFR_Option page(&options, nullptr);
    EXPECT_TRUE(page.findChild<QRadioButton *>("fld_iFillOption_0")->isChecked());
    ASSERT_TRUE(page.validatePage());
    for (ENUMTYPE_SLIP type : kSlipTypes)
        EXPECT_TRUE(options.allowApplySlip(type)) << type;
    EXPECT_TRUE(options.allowInstalment() && options.allowTuition() && options.allowRRSPLimit()
        && options.allowRRSPContribution() && options.allowHBPLLP());
}

TEST(AFR_Option, the_second_choice_allows_only_the_ticked_items)
{
    DataAFR options;
    AFR_Option page(&options, nullptr);
    page.show();
    QTest::mouseClick(page.findChild<QRadioButton *>("fld_iFillOption_1"), Qt::LeftButton);
    ASSERT_TRUE(page.validatePage());
    EXPECT_EQ(options.fld_iFillOption.value, 1);
    for (ENUMTYPE_SLIP type : kSlipTypes)
        EXPECT_FALSE(options.allowApplySlip(type)) << type;
    EXPECT_FALSE(anyOtherPredicate(options));

    page.findChild<QCheckBox *>("fld_bT4")->setChecked(true);
    ASSERT_TRUE(page.validatePage());
    for (ENUMTYPE_SLIP type : kSlipTypes)
        EXPECT_EQ(options.allowApplySlip(type), type == 1) << type;
    // Type 13 has no box of its own.
    EXPECT_FALSE(options.allowApplySlip(13));
    EXPECT_EQ(page.findChildren<QCheckBox *>().size(), 23);
}

TEST(AFR_Option, an_untouched_record_answers_by_its_boxes_alone)
{
    DataAFR options;
    EXPECT_EQ(options.fld_iFillOption.value, -1);
    EXPECT_FALSE(options.allowApplySlip(1));
    EXPECT_FALSE(anyOtherPredicate(options));
    options.fld_bHBPLLP = 1;
    EXPECT_TRUE(options.allowHBPLLP());
}

TEST(AFR_Data, shows_the_stored_page_and_an_empty_one_empty)
{
    const CString html = "<body><h3>SIN: 1</h3></body>";
    AFR_Data page(html, nullptr);
    EXPECT_TRUE(page.textArea()->isReadOnly());
    EXPECT_TRUE(page.textArea()->toPlainText().contains("SIN: 1"));
    const CString empty;
    AFR_Data blank(empty, nullptr);
    EXPECT_TRUE(blank.textArea()->toPlainText().isEmpty());
}
