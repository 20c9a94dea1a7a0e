#include "TddDataStore.h"

#include "NOATaxDataOnePerson.h"
#include "TDDTaxDataOnePerson.h"
#include "TddTestEnvironment.h"
#include "TddWebService.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
class TddDataStore : public ::testing::Test
{
protected:
    QSqlDatabase db() { return env.database(); }
    TddTestEnvironment env;
};
} // namespace

TEST_F(TddDataStore, a_new_sin_gets_a_taxpayer_row_with_an_empty_name_and_three_log_lines)
{
    QSqlDatabase connection = db();
    TDDTaxDataOnePerson person(2023);
    FILE *log = TddWebService::openLog(env.runFolder(), 1);
    EXPECT_EQ(person.saveToSqliteDB(&connection, log, "046454286", "<Item/>"), 0);
    std::fclose(log);
    CString name = "unchanged";
    const int id = locateIDForSIN(&connection, "046454286", name);
    EXPECT_GT(id, 0);
    EXPECT_EQ(name, CString(""));
    const QString logText = env.readLogs();
    EXPECT_TRUE(logText.contains(
        "cannot locate id=0\nsave into id=" + QString::number(id) + "\nsave into db=2\n"))
        << logText.toStdString();
}

TEST_F(TddDataStore, tax_data_keeps_one_row_per_taxpayer_notices_one_per_year)
{
    QSqlDatabase connection = db();
    const int uid = saveSINReturnID(&connection, "046454286");
    EXPECT_EQ(updateDataForSIN(&connection, uid, "2023-01-01T00:00:00.000", "<a/>", "h", 2022), 2);
    EXPECT_EQ(updateDataForSIN(&connection, uid, "2024-01-01T00:00:00.000", "<b/>", "h", 2023), 2);
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 1);
    EXPECT_EQ(env.count("select taxyear from tb_taxdata"), 2023);
    EXPECT_EQ(updateNOADataForSIN(&connection, uid, "t1", "<a/>", "For a", 2022), 1);
    EXPECT_EQ(updateNOADataForSIN(&connection, uid, "t2", "<b/>", "For b", 2023), 1);
    EXPECT_EQ(updateNOADataForSIN(&connection, uid, "t3", "<c/>", "For c", 2023), 1);
    EXPECT_EQ(env.count("select count(*) from tb_taxnoa"), 2);
    EXPECT_EQ(env.count("select count(*) from tb_taxnoa where taxyear=2022"), 1);
}

TEST_F(TddDataStore, a_failed_insert_keeps_the_old_row)
{
    QSqlDatabase connection = db();
    const int uid = saveSINReturnID(&connection, "046454286");
    ASSERT_EQ(updateDataForSIN(&connection, uid, "t1", "<old/>", "h", 2023), 2);
    QSqlQuery fault(connection);
    ASSERT_TRUE(fault.exec("create trigger refuse before insert on tb_taxdata "
                           "when new.data1 = '<bad/>' begin select raise(abort, 'refused'); end"));
    EXPECT_EQ(updateDataForSIN(&connection, uid, "t2", "<bad/>", "h", 2023), 0);
    QSqlQuery query(connection);
    ASSERT_TRUE(query.exec("select data1 from tb_taxdata") && query.next());
    EXPECT_EQ(query.value(0).toString(), "<old/>");
    EXPECT_FALSE(query.next());
}

TEST_F(TddDataStore, a_value_that_looks_like_sql_is_stored_as_text)
{
    QSqlDatabase connection = db();
    const char *sin = "1'); drop table tb_taxdata; --";
    const int uid = saveSINReturnID(&connection, sin);
    CString name;
    EXPECT_EQ(locateIDForSIN(&connection, sin, name), uid);
    EXPECT_TRUE(env.count("select count(*) from tb_taxdata") == 0);
}

TEST(NOATaxDataOnePersonMask, sins_and_account_numbers_are_masked)
{
    EXPECT_EQ(NOATaxDataOnePerson::maskSin("046456789"), "xxxxx6789");
    EXPECT_EQ(NOATaxDataOnePerson::maskSin("1234"), "xxxxx");
    std::string xml = "<a><b:MaskedAccountNumber>RC0001</b:MaskedAccountNumber><c>x</c></a>";
    NOATaxDataOnePerson::maskAccountNumber(xml, "xxxxx6789");
    EXPECT_NE(xml.find("<b:MaskedAccountNumber>xxxxx6789</b:MaskedAccountNumber><c>x</c>"),
        std::string::npos)
        << xml;
    std::string untouched = "<a>\r\n <c>x</c></a>";
    NOATaxDataOnePerson::maskAccountNumber(untouched, "xxxxx6789");
    EXPECT_EQ(untouched, "<a>\r\n <c>x</c></a>");
}
