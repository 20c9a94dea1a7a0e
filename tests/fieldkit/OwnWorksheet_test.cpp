#include "OwnWorksheet.h"

#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "SampleForm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Worksheets declared among fields, one under a key that is not its member name and one given
// the file version it is stored from; the form notes each registration as it comes.
class DeclaredForm : public CTaxData_Form
{
public:
    DeclaredForm()
        : CTaxData_Form(42)
    { }

    std::vector<std::pair<std::string, size_t>> told;

    CFloatField fld_first {this, "fld_first"};
    OwnWorksheet<SampleWorksheet> m_wsSales {this, "fld_ws_busi_sales"};
    CFloatField fld_second {this, "fld_second"};
    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808", 65728u};

protected:
    void worksheetRegistered(CWSBaseData &worksheet) override
    {
        told.emplace_back(worksheet.GetName(), worksheets().size());
    }
};

} // namespace

TEST(OwnWorksheet, registers_where_it_is_declared_under_its_key)
{
    DeclaredForm form;
    const std::vector<CWSBaseData *> expected {&form.m_wsSales, &form.fld_5808};
    EXPECT_EQ(form.worksheets(), expected);
    EXPECT_EQ(form.m_wsSales.GetName(), "fld_ws_busi_sales");
    EXPECT_EQ(form.fld_5808.GetSinceVersion(), 65728u);
    EXPECT_EQ(form.FindField("fld_ws_busi_sales_fld_amount"), &form.m_wsSales.fld_amount);
    EXPECT_EQ(form.FindField("fld_5808_fld_maxAmount"), &form.fld_5808.fld_maxAmount);
    EXPECT_EQ(form.FindField("m_wsSales_fld_amount"), nullptr);
    // The form hears of each worksheet once it is named and listed, in declaration order.
    const std::vector<std::pair<std::string, size_t>> told {
        {"fld_ws_busi_sales", 1}, {"fld_5808", 2}};
    EXPECT_EQ(form.told, told);
}
