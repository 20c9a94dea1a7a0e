// The partnership form's validation and its entries' barcode lines.
#include "CTaxData_T5013.h"

#include "NetfileGenObjParamStru.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>

namespace {

struct T5013 : ::testing::Test
{
    CTaxData_T5013 form;

    std::list<CString> messages()
    {
        std::list<CString> found;
        const int count = form.Validate(0, found);
        EXPECT_EQ(count, int(found.size()));
        return found;
    }
    int times(const CString &text)
    {
        const std::list<CString> found = messages();
        return int(std::count(found.begin(), found.end(), text));
    }
    // Entry 2 as a rental partnership that passes every check.
    void completeSecond()
    {
        form.fld_partnership_rows.row(2).businesstype = 0;
        form.fld_partnership_rows.row(2).name = "Lakeview Rentals";
        form.fld_partnership_rows.row(2).partnershipID = "123456789";
        form.fld_partnership_rows.row(2).industrycode = "531111";
        form.fld_partnership_rows.row(2).begin = QDate(2023, 1, 1);
        form.fld_partnership_rows.row(2).end = QDate(2023, 12, 31);
    }
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> lines(int index)
    {
        std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> written;
        NetfileGenObjParamStru param;
        param.m_pFieldMap = &written;
        form.WriteFreeData(Purpose::Netfile, index, param);
        return written;
    }
};

} // namespace

TEST_F(T5013, entries_not_in_use_are_quiet_unless_they_hold_amounts)
{
    EXPECT_TRUE(messages().empty());
    form.fld_partnership_rows.row(1).netincome = 0.004; // entered as 0.00
    EXPECT_TRUE(messages().empty());
    form.fld_partnership_rows.row(3).grossincome = 100;
    EXPECT_EQ(messages(), std::list<CString> {"Business type is not set at entry 3."});
    // The fifth entry is never validated.
    form.fld_partnership_rows.row(3).grossincome = 0;
    form.fld_partnership_rows.row(5).businesstype = 2;
    EXPECT_TRUE(messages().empty());
}

// The net income is the worksheet's; a gross income alone enters no line of income, and the
// form says where the net income goes.
TEST_F(T5013, a_gross_income_without_a_net_income_asks_for_the_worksheet)
{
    const CString asked("Partnership 2 has a gross income but no net income (loss), and the return "
                        "takes the net income. Click its Net income (loss) box and enter the net "
                        "income (loss) in the worksheet it opens (for a business, box 116 of its "
                        "T5013 slip).");
    const auto warnings = [this] {
        std::list<CString> found;
        form.netIncomeWorksheet(2).Calculate();
        form.Calculate01();
        form.Warning(found);
        return found;
    };
    form.fld_partnership_rows.row(2).businesstype = CTaxData_T5013::kBusinessEntry;
    form.fld_partnership_rows.row(2).grossincome = 5000.0;
    EXPECT_EQ(warnings(), std::list<CString> {asked});
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::BusinessNet], 0.0);
    form.netIncomeWorksheet(2).fld_ws_9946 = 3000.0;
    EXPECT_TRUE(warnings().empty());
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::BusinessNet], 3000.0);
    // An entry of no kind counts nowhere: Validate tells that.
    form.netIncomeWorksheet(2).fld_ws_9946 = 0.0;
    form.fld_partnership_rows.row(2).businesstype = CTaxData_T5013::kNoEntry;
    EXPECT_TRUE(warnings().empty());
}

TEST_F(T5013, a_business_type_from_a_damaged_file_counts_as_not_set)
{
    form.fld_partnership_rows.row(4).businesstype = 9;
    form.fld_partnership_rows.row(4).grossincome = 100;
    form.Calculate01();
    for (double total : form.m_typeTotals)
        EXPECT_DOUBLE_EQ(total, 0);
    EXPECT_EQ(messages(), std::list<CString> {"Business type is not set at entry 4."});
    form.fld_partnership_rows.row(4).grossincome = 0;
    EXPECT_EQ(messages(), std::list<CString> {"Business type is not set at entry 4."});
}

TEST_F(T5013, a_complete_entry_passes_and_each_fault_names_its_entry)
{
    completeSecond();
    EXPECT_TRUE(messages().empty());

    form.fld_partnership_rows.row(2).begin = QDate(2021, 1, 1);
    EXPECT_EQ(times("The period for the 2nd business in Form 5013 is invalid."), 1);
    form.fld_partnership_rows.row(2).begin = QDate(2023, 12, 31);
    EXPECT_EQ(times("The period for the 2nd business in Form 5013 is invalid."), 1);
    form.fld_partnership_rows.row(2).begin = QDate(2023, 1, 1);

    form.fld_partnership_rows.row(2).name = "  " + CString(QString(24, QChar('a'))) + " ";
    EXPECT_TRUE(messages().empty());
    form.fld_partnership_rows.row(2).name = CString(QString(25, QChar('a')));
    EXPECT_EQ(times("Please enter the business name for entry #2 and make sure the name is less "
                    "than 24 characters."),
        1);
    form.fld_partnership_rows.row(2).name = "Lakeview Rentals";

    form.fld_partnership_rows.row(2).industrycode = "%s";
    EXPECT_EQ(times("The industry code of entry 2 in form T5013 is empty or invalid."), 1);
    form.fld_partnership_rows.row(2).industrycode = "531111";

    form.fld_partnership_rows.row(2).businesstype = 6;
    EXPECT_EQ(times("Accounting method at entry 2 is not set."), 1);
    form.fld_partnership_rows.row(2).businesstype = 2;
    EXPECT_EQ(times("Accounting method at entry 2 is not set."), 0);

    form.fld_partnership_rows.row(2).postcode = "12345";
    EXPECT_EQ(
        times("Postal code should be in format of ANA NAN, leaving a space in the middle."), 1);
}

TEST_F(T5013, an_empty_partnership_id_is_reported_even_with_a_tax_shelter_number)
{
    completeSecond();
    form.fld_partnership_rows.row(2).partnershipID = "";
    form.fld_partnership_rows.row(2).taxshelterID = "TS123456";
    EXPECT_EQ(times("Partnership ID is a 9 digit number."), 1);
    EXPECT_EQ(times("Please specify the partnership ID or Tax Shelter Number for the 2nd business "
                    "in form T5013."),
        0);
    form.fld_partnership_rows.row(2).taxshelterID = "";
    EXPECT_EQ(times("Please specify the partnership ID or Tax Shelter Number for the 2nd business "
                    "in form T5013."),
        1);
}

TEST_F(T5013, each_entry_writes_gross_income_under_its_kind_with_its_credits)
{
    struct Case
    {
        int type;
        int grossCode;
    };
    for (const Case &c : {Case {4, 9659}, Case {5, 9959}, Case {0, 8299}, Case {6, 8299}}) {
        form.fld_partnership_rows.row(3).businesstype = c.type;
        form.fld_partnership_rows.row(3).grossincome = 1200;
        form.fld_partnership_rows.row(3).netincome = -300;
        form.fld_ws_netincome_3.fld_ws_9951 = 40;
        form.fld_ws_netincome_3.fld_ws_9952 = 60;
        auto written = lines(2);
        ASSERT_EQ(written.size(), 4u) << c.type;
        EXPECT_DOUBLE_EQ(written[c.grossCode].m_dValue, 1200) << c.type;
        EXPECT_DOUBLE_EQ(written[9946].m_dValue, -300) << c.type;
        EXPECT_DOUBLE_EQ(written[9951].m_dValue, 40) << c.type;
        EXPECT_DOUBLE_EQ(written[9952].m_dValue, 60) << c.type;
    }
}

TEST_F(T5013, an_index_outside_the_four_entries_writes_zero_lines)
{
    form.fld_partnership_rows.row(5).businesstype = 0;
    form.fld_partnership_rows.row(5).grossincome = 900;
    for (int index : {-1, 4}) {
        auto written = lines(index);
        // The required lines show a zero as 1; the credit lines write nothing at zero.
        ASSERT_EQ(written.size(), 2u) << index;
        EXPECT_DOUBLE_EQ(written[8299].m_dValue, 1) << index;
        EXPECT_DOUBLE_EQ(written[9946].m_dValue, 1) << index;
    }
}
