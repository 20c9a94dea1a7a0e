#include "CTaxData_T1219ON.h"

#include "FormRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(T1219ON, is_a_record_of_80_amounts_with_later_lines_missing_from_older_files)
{
    CTaxData_T1219ON form;
    ASSERT_EQ(form.fields().size(), 80u);
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(form.getUIPages(pages, nullptr), 1);
    EXPECT_TRUE(pages.empty());

    form.fld_1 = 11.0;
    form.fld_rate = 22.0;
    form.fld_b4_line123_T691 = 33.0;
    form.fld_69 = 44.0;
    struct Case
    {
        unsigned version;
        double rate, line123;
    };
    // fld_rate arrived in 65891, fld_b4_line123_T691 in 65738
    for (const Case &c : {Case {FileVersion::Current, 22.0, 33.0},
             Case {FileVersion::V65865, 0.0, 33.0},
             Case {FileVersion::V65617, 0.0, 0.0}}) {
        CTaxData_T1219ON copy;
        ASSERT_EQ(readFormRecord(copy, writeFormRecord(form, c.version), c.version), 0);
        EXPECT_EQ(copy.fld_1.value, 11.0);
        EXPECT_EQ(copy.fld_69.value, 44.0);
        EXPECT_EQ(copy.fld_rate.value, c.rate) << c.version;
        EXPECT_EQ(copy.fld_b4_line123_T691.value, c.line123) << c.version;
    }
}

} // namespace
