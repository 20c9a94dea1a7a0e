// The AgriStability code list: its resource, its once-only loading and the three-digit test.
#include "T1163CommodityList.h"

#include "FileUtils.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

// Runs first in this program, before anything loads the list.
TEST(T1163CommodityList, an_empty_code_passes_without_loading_the_list)
{
    EXPECT_TRUE(IsValidT1163CommodityOrProgramPaymentCode(CString("")));
    EXPECT_TRUE(g_T1163_Commodity_List.empty());
}

TEST(T1163CommodityList, only_listed_codes_written_with_three_digits_pass)
{
    const struct
    {
        const char *code;
        bool valid;
    } cases[] = {{"002", true},
        {"010", true},
        {"499", true},
        {"764", true},
        {"575", true},
        {"001", false},
        {"005", false},
        {"763", false},
        {"765", false},
        {"1000", false},
        {"2", false},
        {"10", false},
        {"02", false},
        {"0002", false},
        {" 002", false},
        {"   ", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsValidT1163CommodityOrProgramPaymentCode(CString(c.code)), c.valid) << c.code;
}

TEST(T1163CommodityList, the_list_is_read_once_per_process)
{
    ASSERT_TRUE(IsValidT1163CommodityOrProgramPaymentCode(CString("002")));
    // Emptied behind its back, the list is not read again: every code now fails.
    g_T1163_Commodity_List.clear();
    EXPECT_FALSE(IsValidT1163CommodityOrProgramPaymentCode(CString("002")));
    EXPECT_TRUE(g_T1163_Commodity_List.empty());
    ReadT1163CommodityList();
    EXPECT_TRUE(IsValidT1163CommodityOrProgramPaymentCode(CString("002")));
}

TEST(T1163CommodityList, the_resource_holds_the_program_codes_once_each)
{
    // The program's distinct codes, as ranges with both ends included.
    const char *const ranges
        = "2-4, 6-8, 10-15, 23-25, 30, 36-51, 53-56, 60, 65-76, 81-88, 91-97, 101-108, 110, "
          "111, 113-123, 125-140, 142, 144, 147, 150-158, 160-171, 173-177, 179-187, 190-195, "
          "197, 198, 201-209, 211-214, 221, 223, 227, 230, 233-237, 239-244, 246, 247, 259, 263, "
          "264, 267-269, 282, 283, 310, 312, 313, 316-319, 322-328, 332-334, 338, 341-344, 350, "
          "352-356, 366, 367, 369-381, 401, 402, 406, 410-412, 418-421, 425-427, 435, 441, 463, "
          "466, 468, 470, 471, 473-475, 478, 480-489, 491-495, 498, 499, 551-565, 570-579, "
          "581-585, 587, 589-598, 600-604, 606, 607, 609, 611-617, 619-632, 659-665, 667-671, "
          "706, 712, 719-723, 734, 764";
    std::set<std::string> expected;
    std::istringstream parts(ranges);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int code = first; code <= last; ++code)
            expected.insert(std::to_string(code));
    }
    ASSERT_EQ(expected.size(), 360u);

    std::set<std::string> read;
    ASSERT_GT(ReadNumberFromLineBeginIntoAList(CString(":/misc/section4.txt"), read), 0);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.count("575"), 1u);
}

TEST(T1163CommodityList, the_resource_is_compiled_into_the_library_as_latin1_with_crlf)
{
    QFile list(":/misc/section4.txt");
    ASSERT_TRUE(list.exists());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    // Seven headings that begin with a tab and no digit, then the coded lines.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(lines[i].startsWith('\t')) << i;
        EXPECT_FALSE(QChar(lines[i].mid(1, 1).at(0)).isDigit()) << i;
    }
    EXPECT_TRUE(lines[7].startsWith("\t2\t"));
    EXPECT_TRUE(lines[7].endsWith('\r'));
    EXPECT_TRUE(bytes.contains("Description fran\xe7"
                               "aise"));
}
