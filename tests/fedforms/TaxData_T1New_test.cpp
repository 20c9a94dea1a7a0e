#include "TaxData_T1New.h"

#include "BaseTaxPage.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "MyDataStream.h"
#include "ReturnPassword.h"
#include "TaxData_UnusedForm.h"
#include "ValidationTexts.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Gives every field a value of its kind that differs from its default and from its neighbours.
void fillDistinct(const std::vector<CField *> &fields, int seed)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        CField *field = fields[i];
        const int n = seed + int(i);
        // A field retired from the records is read from older files alone.
        if (field->GetKey() == "fld_ws_savePassword" || !field->IsStoredIn(FileVersion::Current))
            continue;
        if (auto *amount = dynamic_cast<CFloatField *>(field))
            amount->value = 1000 + n + 0.25;
        else if (auto *text = dynamic_cast<CStringField *>(field))
            text->value = CString(QString("v%1").arg(n));
        else if (auto *flag = dynamic_cast<CBoolField *>(field))
            flag->value = 1;
        else if (auto *number = dynamic_cast<CIntField *>(field))
            number->value = 100 + n;
        else if (auto *date = dynamic_cast<CDateField *>(field))
            date->value = QDate(2000, 1, 1).addDays(n);
    }
}

void fillDistinct(TaxData_T1New &t1)
{
    fillDistinct(t1.fields(), 0);
    int seed = 1000;
    for (CWSBaseData *ws : t1.worksheets()) {
        fillDistinct(ws->registry().fields(), seed);
        seed += 100;
    }
    t1.m_medExpInfo.fld_medexp = 250.5;
    t1.m_medExpInfo.fld_disabled_nodisablityclaim = 1;
    t1.m_medExpInfo.fld_medexp_attcare_spouse = 12000;
    t1.m_medExpInfo.GetDep(3)->fld_medexp_van = 75;
}

std::vector<std::string> worksheetNames(const TaxData_T1New &t1)
{
    std::vector<std::string> names;
    for (const CWSBaseData *ws : t1.worksheets())
        names.push_back(ws->GetName());
    return names;
}

QString pageClass(BaseTaxPage *page)
{
    return QString::fromLatin1(page->metaObject()->className());
}

// The pages of a T1 of the jurisdiction, deleted with the holder.
struct Pages
{
    explicit Pages(int province)
    {
        t1.fld_iTaxProv = province;
        t1.getUIPages(list, nullptr);
    }
    ~Pages()
    {
        for (BaseTaxPage *page : list)
            delete page;
    }
    std::vector<QString> classes() const
    {
        std::vector<QString> names;
        for (BaseTaxPage *page : list)
            names.push_back(pageClass(page));
        return names;
    }

    TaxData_T1New t1;
    std::list<BaseTaxPage *> list;
};

// The grid of the page that holds the widget or layout as one of its items, with its row.
QGridLayout *gridHolding(QWidget &page, QObject *item, int &row)
{
    for (QGridLayout *grid : page.findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *at = grid->itemAt(i);
            if (at->widget() == item || at->layout() == item) {
                int column = 0;
                int rows = 0;
                int columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                return grid;
            }
        }
    }
    return nullptr;
}

// The words the person reads beside an answer: the labels of the row that holds it, or, where
// the answer stands in a grid of its own (radio buttons), of the row that holds that grid.
QString wordsBeside(QWidget &page, QWidget *answer)
{
    QObject *item = answer;
    int row = -1;
    while (QGridLayout *grid = gridHolding(page, item, row)) {
        QStringList words;
        for (int i = 0; i < grid->count(); ++i) {
            int at = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            grid->getItemPosition(i, &at, &column, &rows, &columns);
            if (auto *label = qobject_cast<QLabel *>(grid->itemAt(i)->widget()); label && at == row)
                words << label->text();
        }
        if (!words.isEmpty())
            return words.join(' ');
        item = grid;
    }
    return QString();
}

} // namespace

// The record

TEST(T1Record, a_new_return_starts_with_the_defaults_of_the_field_table)
{
    TaxData_T1New t1;
    // The I (plain integer) fields start at 0; every other integer is an answer, -1.
    const std::set<std::string> integersAtZero = {"fld_iProvResidence",
        "fld_iTaxProv",
        "fld_iCountry",
        "fld_iProvOtherThanMailAddr",
        "fld_iProvSelfEmp",
        "fld_ws5820_1",
        "fld_ws5820_2",
        "fld_ws5820_3",
        "fld_ws5840_1",
        "fld_ws5840_2",
        "fld_ws5840_3"};
    for (const CField *field : t1.fields()) {
        const std::string &key = field->GetKey();
        SCOPED_TRACE(key);
        if (auto *amount = dynamic_cast<const CFloatField *>(field))
            EXPECT_EQ(amount->value, 0.0);
        else if (auto *text = dynamic_cast<const CStringField *>(field))
            EXPECT_EQ(text->value.toQString(),
                key == "fld_Phone" || key == "fld_profphone" ? "(000)-0000000" : "");
        else if (auto *flag = dynamic_cast<const CBoolField *>(field))
            EXPECT_EQ(flag->value, 0);
        else if (auto *number = dynamic_cast<const CIntField *>(field))
            EXPECT_EQ(number->value, integersAtZero.count(key) ? 0 : -1);
        else if (auto *date = dynamic_cast<const CDateField *>(field))
            EXPECT_TRUE(date->value.isNull());
        else
            ADD_FAILURE() << "unexpected field kind";
    }
    EXPECT_EQ(t1.GetFormType(), 1);
    EXPECT_EQ(t1.m_medExpInfo.GetDepCount(), 12);
    EXPECT_EQ(t1.m_dResidenceDays, 365.0);
    EXPECT_TRUE(t1.m_bNotQPPContributor);
    EXPECT_EQ(t1.m_dNetIncomeForCredits, 0.0);
}

TEST(T1Record, fields_and_worksheets_are_registered_in_the_order_of_the_field_table)
{
    TaxData_T1New t1;
    const auto &fields = t1.fields();
    ASSERT_EQ(fields.size(), 394u);
    // Position (1-based, as in the table) of the first field of each group and of the gated ones.
    const std::vector<std::pair<int, std::string>> anchors = {{1, "fld_ReFile"},
        {2, "fld_ws_savePassword"},
        {15, "fld_Phone"},
        {34, "fld_iTaxProv"},
        {89, "fld_AFRDate"},
        {90, "fld_101"},
        {108, "fld_185"},
        {109, "fld_185_apply"},
        {152, "fld_206"},
        {184, "fld_244"},
        {198, "fld_fedtax_baseamt"},
        {224, "fld_300"},
        {243, "fld_ws_b31220"},
        {276, "fld_40424"},
        {316, "fld_420"},
        {358, "fld_ws460"},
        {367, "fld_5378"},
        {372, "fld_TuitionUnusedAmtFed_LYA"},
        {391, "fld_ws_6786"},
        {392, "fld_223"},
        {393, "fld_partYearCanadianIncome"},
        {394, "fld_partYearWorldIncome"}};
    for (const auto &anchor : anchors)
        EXPECT_EQ(fields[size_t(anchor.first - 1)]->GetKey(), anchor.second) << anchor.first;

    const std::vector<std::string> expected = {"fld_ws_TPEmail",
        "fld_ws_spouseinc",
        "fld_ws_10400",
        "fld_ws_11500",
        "fld_ws_11700",
        "fld_ws_12200",
        "fld_ws_129",
        "fld_ws_13000",
        "fld_ws_14400",
        "fld_ws_14500",
        "fld_ws_15000",
        "fld_ws_207",
        "fld_ws_212",
        "fld_ws_213",
        "fld_ws_217",
        "fld_ws_23200",
        "fld_ws_235",
        "fld_ws_24900",
        "fld_ws_25100",
        "fld_ws_25200",
        "fld_ws_25600",
        "fld_ws30100",
        "fld_ws58330",
        "fld_ws_31400",
        "fld_ws_31600",
        "fld_318_dep1",
        "fld_318_dep2",
        "fld_318_dep3",
        "fld_318_dep4",
        "fld_318_dep5",
        "fld_ws_32400",
        "fld_331_dep1",
        "fld_331_dep2",
        "fld_331_dep3",
        "fld_ws_logging",
        "fld_ws_41300",
        "fld_ws_43700",
        "fld_ws45200"};
    EXPECT_EQ(worksheetNames(t1), expected);
}

TEST(T1Record, fields_carry_the_construction_of_the_field_table)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.fld_185.GetCode(), 11701);
    EXPECT_FALSE(t1.fld_185.IsEntry());
    EXPECT_TRUE(t1.fld_185.IsCalc());
    EXPECT_EQ(t1.fld_185_apply.GetSinceVersion(), 65960u);
    EXPECT_EQ(t1.fld_5378.GetSinceVersion(), 65813u);
    EXPECT_TRUE(t1.fld_5378.IsEntry());
    EXPECT_FALSE(t1.fld_5378.IsCalc());
    EXPECT_EQ(t1.fld_406.GetExtra(), 3);
    EXPECT_EQ(t1.fld_418.GetExtra(), 3);
    EXPECT_TRUE(t1.fld_418.IsEntry());
    EXPECT_EQ(t1.fld_177.GetCode(), 177);
    EXPECT_EQ(t1.fld_490.GetCode(), 490);
    EXPECT_EQ(t1.fld_221.GetCode(), 221);
    EXPECT_EQ(t1.fld_ws_savePassword.GetMaxLength(), 18);
    EXPECT_EQ(t1.fld_profname.GetMaxLength(), 160);
    EXPECT_EQ(t1.fld_CountryCode3.GetMaxLength(), 3);
    // The three line 33199 worksheets reduce by the lesser of 2635 and 3 % of net income:
    // 10000 of expenses with a net income of 50000 lose 1500.
    t1.fld_331_dep2.fld_medicalExpenses = 10000;
    t1.fld_331_dep2.fld_depNetIncome = 50000;
    t1.fld_331_dep2.Calculate();
    EXPECT_NEAR(t1.fld_331_dep2.GetResult(), 8500, 0.001);
}

TEST(T1Record, old_keys_of_the_two_volunteer_boxes_find_the_current_fields)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.FindField("fld_362_claimed"), &t1.fld_ws_b31220);
    EXPECT_EQ(t1.FindField("fld_395_claimed"), &t1.fld_ws_b31240);
}

TEST(T1Record, the_record_starts_with_the_first_fields_and_is_followed_by_the_medical_block)
{
    TaxData_T1New t1;
    t1.fld_ReFile = 1;
    t1.fld_FirstName = "Anna";
    t1.fld_MiddleName = "B";
    const QByteArray bytes = writeFormRecord(t1, 66080);

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream outer(&buffer, false);
    QByteArray body;
    ASSERT_TRUE(outer.readBytes(body));
    QBuffer bodyBuffer(&body);
    bodyBuffer.open(QIODevice::ReadOnly);
    MyDataStream inner(&bodyBuffer, false);
    qint32 formFlags = 0, reFile = 0;
    CString password, first, middle;
    inner >> formFlags; // the framework's own word ahead of the fields
    inner >> reFile;
    inner.readString(password);
    inner.readString(first);
    inner.readString(middle);
    EXPECT_EQ(reFile, 1);
    EXPECT_TRUE(password.IsEmpty());
    EXPECT_EQ(first.toQString(), "Anna");
    EXPECT_EQ(middle.toQString(), "B");

    // After the record: the block's dependant count, then the rest of the block.
    qint32 depCount = 0;
    outer >> depCount;
    EXPECT_EQ(depCount, 12);
}

TEST(T1Record, writing_and_reading_back_keeps_every_field_worksheet_and_medical_amount)
{
    TaxData_T1New written;
    fillDistinct(written);
    written.m_f410Threshold = 750;
    written.m_f410Credit = 475;
    written.m_dNetIncomeForCredits = 50000;
    int result = -1;
    // The version this edition writes, which stores every field of the record but the retired.
    const QByteArray bytes = writeFormRecord(written, FileVersion::Current, &result);
    ASSERT_EQ(result, 0);

    TaxData_T1New read;
    ASSERT_EQ(readFormRecord(read, bytes, FileVersion::Current), 0);
    for (size_t i = 0; i < read.fields().size(); ++i)
        EXPECT_TRUE(read.fields()[i]->ValueEquals(*written.fields()[i]))
            << read.fields()[i]->GetKey();
    for (size_t i = 0; i < read.worksheets().size(); ++i)
        EXPECT_FALSE(read.worksheets()[i]->differsFrom(*written.worksheets()[i]))
            << read.worksheets()[i]->GetName();
    EXPECT_TRUE(read.m_medExpInfo == written.m_medExpInfo);
    EXPECT_DOUBLE_EQ(read.m_medExpInfo.GetDep(3)->fld_medexp_van.value, 75);
    EXPECT_FALSE(read != written);

    // Working values are not part of the record.
    EXPECT_EQ(read.m_f410Threshold.value, 0.0);
    EXPECT_EQ(read.m_f410Credit.value, 0.0);
    EXPECT_EQ(read.m_dNetIncomeForCredits, 0.0);
}

TEST(T1Record, older_files_leave_the_fields_they_lack_at_their_defaults)
{
    struct Row
    {
        unsigned version;
        int applyFlag; // fld_185_apply, stored since 65960
        double line5378; // fld_5378, stored since 65813
        bool medicalBlock; // read only above 66047
    };
    const Row rows[] = {
        {65812, 0, 0.0, false},
        {65813, 0, 512.0, false},
        {65959, 0, 512.0, false},
        {65960, 1, 512.0, false},
        {66047, 1, 512.0, false},
        {66048, 1, 512.0, true},
        {66080, 1, 512.0, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.version);
        TaxData_T1New written;
        written.fld_185_apply = 1;
        written.fld_5378 = 512.0;
        written.fld_101 = 48000;
        written.m_medExpInfo.fld_medexp = 300;
        const QByteArray bytes = writeFormRecord(written, row.version);

        TaxData_T1New read;
        ASSERT_EQ(readFormRecord(read, bytes, row.version), 0);
        EXPECT_EQ(read.fld_185_apply.value, row.applyFlag);
        EXPECT_EQ(read.fld_5378.value, row.line5378);
        EXPECT_EQ(read.fld_101.value, 48000.0);
        EXPECT_EQ(read.m_medExpInfo.fld_medexp.value, row.medicalBlock ? 300.0 : 0.0);
        EXPECT_EQ(read.m_medExpInfo.GetDepCount(), 12);
    }
}

TEST(T1Record, a_damaged_medical_block_fails_the_read)
{
    TaxData_T1New written;
    QByteArray bytes = writeFormRecord(written, 66080);
    bytes.chop(4);
    TaxData_T1New read;
    EXPECT_EQ(readFormRecord(read, bytes, 66080), -1);
}

TEST(T1Record, a_readable_password_is_never_kept_or_written)
{
    // An older file written before passwords were hashed: the readable text is dropped on load.
    TaxData_T1New old;
    old.fld_ws_savePassword = "secret";
    QByteArray oldBytes;
    {
        QBuffer buffer(&oldBytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        ASSERT_EQ(old.CTaxData_Form::Serialize(66047, CString("pass"), ar), 0);
    }
    ASSERT_TRUE(oldBytes.contains("secret"));
    TaxData_T1New read;
    ASSERT_EQ(readFormRecord(read, oldBytes, 66047), 0);
    EXPECT_TRUE(read.fld_ws_savePassword.value.IsEmpty());

    // A readable text set in memory never reaches the file.
    TaxData_T1New t1;
    t1.fld_ws_savePassword = "secret";
    const QByteArray bytes = writeFormRecord(t1, 66080);
    EXPECT_FALSE(bytes.contains("secret"));
    EXPECT_TRUE(t1.fld_ws_savePassword.value.IsEmpty());
}

TEST(T1Record, a_hashed_password_longer_than_the_field_survives_whole)
{
    TaxData_T1New t1;
    const QString hash = ReturnPassword::hash("Secret-2023");
    ASSERT_GT(hash.size(), t1.fld_ws_savePassword.GetMaxLength());
    t1.fld_ws_savePassword = CString(hash);
    TaxData_T1New read;
    ASSERT_EQ(readFormRecord(read, writeFormRecord(t1, 66080), 66080), 0);
    EXPECT_EQ(read.fld_ws_savePassword.value.toQString(), hash);
    EXPECT_TRUE(ReturnPassword::verify("secret-2023", read.fld_ws_savePassword.value));
}

// Copying and comparing

TEST(T1Copy, assignment_from_another_t1_copies_fields_and_the_medical_block)
{
    TaxData_T1New from;
    fillDistinct(from);
    TaxData_T1New to;
    ASSERT_TRUE(to != from);
    CTaxData_Form &base = to;
    base = from;
    EXPECT_FALSE(to != from);
    EXPECT_EQ(to.fld_101.value, from.fld_101.value);
    EXPECT_EQ(to.m_medExpInfo.fld_medexp_attcare_spouse.value, 12000.0);

    // A medical amount alone makes the two differ.
    to.m_medExpInfo.fld_medexp = 1.0;
    EXPECT_TRUE(to != from);
}

TEST(T1Copy, assignment_from_a_form_that_is_not_a_t1_does_nothing)
{
    TaxData_T1New t1;
    t1.fld_ReFile = 1;
    t1.fld_FirstName = "Anna";
    t1.m_medExpInfo.fld_medexp = 40;
    TaxData_UnusedForm other;
    other.fld_separate90_notused = 7;

    CTaxData_Form &base = t1;
    base = other;
    EXPECT_EQ(t1.fld_ReFile.value, 1);
    EXPECT_EQ(t1.fld_FirstName.value.toQString(), "Anna");
    EXPECT_EQ(t1.fld_iFirstTimeFiler.value, -1);
    EXPECT_EQ(t1.m_medExpInfo.fld_medexp.value, 40.0);
    EXPECT_TRUE(base != other);
}

// Federal brackets

TEST(T1Brackets, the_table_holds_the_2023_federal_brackets)
{
    TaxData_T1New t1;
    TaxData_T1New::initTaxStairs(); // a second fill adds nothing
    const STRUCT_TAX_STAIRS_JURISDICTION &stairs = TaxData_T1New::m_taxStairs;
    ASSERT_EQ(stairs.LevelCount(), 5);
    struct Row
    {
        double threshold, rate, taxBelow;
    };
    const Row rows[] = {
        {0, 0.15, 0},
        {53359, 0.205, 8003.85}, // 15 % of 53359
        {106717, 0.26, 18942.24}, // 8003.85 + 20.5 % of 53358
        {165430, 0.29, 34207.62}, // 18942.24 + 26 % of 58713
        {235675, 0.33, 54578.67}, // 34207.62 + 29 % of 70245
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stairs.level(i).threshold, rows[i].threshold);
        EXPECT_EQ(stairs.level(i).rate, rows[i].rate);
        EXPECT_NEAR(stairs.level(i).taxBelow, rows[i].taxBelow, 0.005);
    }
}

TEST(T1Brackets, income_thresholds_are_appended_without_clearing_the_list)
{
    std::list<double> thresholds = {1.0};
    EXPECT_EQ(TaxData_T1New::GetIncomeThresholds(thresholds), 0);
    EXPECT_EQ(thresholds, (std::list<double> {1.0, 53359, 106717, 165430, 235675}));
}

// Taxpayer facts

TEST(T1Facts, marital_status_decides_the_spouse_predicates)
{
    struct Row
    {
        int status;
        int change;
        int separatedLess90;
        bool hasSpouse, canClaimSpouse, widowedInYear, sch2;
    };
    const Row rows[] = {
        {0, 0, 0, true, true, false, true}, // married
        {1, 0, 0, true, true, false, true}, // common-law
        {5, 1, 0, false, false, false, false}, // single: never a spouse claim
        {3, 1, 0, false, true, false, false}, // divorced in the year
        {2, 0, 0, false, false, false, false}, // widowed before the year
        {2, 1, 0, false, true, true, true}, // widowed in the year
        {4, 0, 1, false, false, false, true}, // separated less than 90 days
        {-1, 0, 0, false, false, false, false}, // not answered
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.status);
        TaxData_T1New t1;
        t1.fld_nMaritalStatus = row.status;
        t1.fld_m_bMarritalChange = row.change;
        t1.fld_m_bSepLess90Days = row.separatedLess90;
        EXPECT_EQ(t1.HasSpouse(), row.hasSpouse);
        EXPECT_EQ(t1.CanClaimSpouse(), row.canClaimSpouse);
        EXPECT_EQ(t1.IsWidowedInTaxYear(), row.widowedInYear);
        EXPECT_EQ(t1.canClaimSch2(), row.sch2);
        EXPECT_EQ(t1.canClaimT1032(), row.sch2);
    }
}

TEST(T1Facts, ages_are_taken_in_2023)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.GetAge(), -1);
    EXPECT_EQ(t1.GetAgeOnDate(2023, 6, 1), -1);
    EXPECT_TRUE(t1.IsAgeUnder18());
    EXPECT_FALSE(t1.IsAgeNotUnder65());
    EXPECT_EQ(t1.GetBirthMonth(), 0);

    t1.fld_DOB = QDate(1958, 7, 15);
    EXPECT_EQ(t1.GetAge(), 65);
    EXPECT_EQ(t1.GetAgeOnDate(2023, 6, 1), 64);
    EXPECT_EQ(t1.GetAgeOnDate(2023, 7, 14), 64);
    EXPECT_EQ(t1.GetAgeOnDate(2023, 7, 15), 65);
    EXPECT_EQ(t1.GetBirthMonth(), 7);
    EXPECT_TRUE(t1.IsAgeNotUnder65());
    EXPECT_FALSE(t1.IsAgeUnder18());

    EXPECT_EQ(t1.GetSpouseAge(), -1);
    t1.fld_DOBSpouse = QDate(2005, 12, 31);
    EXPECT_EQ(t1.GetSpouseAge(), 18);
    EXPECT_TRUE(t1.IsSpouseAgeNotUnder18());
    EXPECT_FALSE(t1.IsSpouseAgeNotUnder65());
    t1.fld_DOBSpouse = QDate(1958, 1, 1);
    EXPECT_TRUE(t1.IsSpouseAgeNotUnder65());
}

TEST(T1Facts, the_cpt30_question_is_asked_from_65_to_70_with_a_pension_amount)
{
    struct Row
    {
        int birthYear;
        double line5540, line5566;
        bool needed;
    };
    const Row rows[] = {
        {1959, 1000, 0, false}, // 64
        {1958, 1000, 0, true}, // 65
        {1953, 0, 0.009, true}, // 70; entered as 0.01
        {1952, 1000, 1000, false}, // 71
        {1956, 0.004, 0.004, false}, // 67; both entered as 0.00
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.birthYear);
        TaxData_T1New t1;
        t1.fld_DOB = QDate(row.birthYear, 3, 3);
        t1.fld_ws_5540 = row.line5540;
        t1.fld_ws_5566 = row.line5566;
        EXPECT_EQ(t1.isCPT30AnswerNeeded(), row.needed);
    }
}

TEST(T1Facts, bill51_month_count_follows_age_and_death)
{
    struct Row
    {
        QDate birth, death;
        int months;
    };
    const Row rows[] = {
        {QDate(1953, 9, 10), QDate(), 0}, // 70, alive
        {QDate(1953, 9, 10), QDate(2023, 5, 20), 3}, // 70: min(12 - 5, 12 - 9)
        {QDate(1952, 2, 2), QDate(), 12}, // 71
        {QDate(1963, 4, 4), QDate(2023, 10, 1), 2}, // 60: 12 - 10
        {QDate(1963, 4, 4), QDate(2022, 10, 1), 0}, // died before the year
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.birth.toString(Qt::ISODate).toStdString());
        TaxData_T1New t1;
        t1.fld_DOB = row.birth;
        t1.fld_DOD = row.death;
        EXPECT_EQ(t1.getBill51AmountK(), row.months);
    }
}

TEST(T1Facts, entry_departure_and_death_count_in_2023)
{
    TaxData_T1New t1;
    EXPECT_FALSE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsEmmigrant());
    EXPECT_FALSE(t1.IsSpouseImmigrant());
    EXPECT_FALSE(t1.IsDeceased());
    EXPECT_FALSE(t1.KnowDeceasedDate());

    t1.fld_DOEntry = QDate(2023, 5, 1);
    t1.fld_DODepart = QDate(2022, 12, 31);
    t1.fld_SpouseDOEntry = QDate(2023, 1, 1);
    EXPECT_TRUE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsEmmigrant());
    EXPECT_TRUE(t1.IsSpouseImmigrant());

    t1.fld_DOD = QDate(2023, 10, 1);
    EXPECT_TRUE(t1.IsDeceased());
    EXPECT_TRUE(t1.KnowDeceasedDate());
    t1.fld_DOD = QDate(2024, 2, 1);
    EXPECT_FALSE(t1.IsDeceased());
    EXPECT_TRUE(t1.KnowDeceasedDate());
}

// The CRA's page for newcomers and emigrants counts the day of arrival and of departure as days in
// Canada: arrived May 6, 2023, 240 days; left August 27, 239 days (its 2022 example, 365 days).
TEST(T1Facts, the_days_of_residence_count_the_days_of_entry_and_departure)
{
    const struct
    {
        const char *who;
        QDate entered, left;
        int days;
        bool prorated;
    } rows[] = {
        {"resident all year", QDate(), QDate(), 365, false},
        {"arrived on May 6", QDate(2023, 5, 6), QDate(), 240, true},
        {"arrived on January 1", QDate(2023, 1, 1), QDate(), 365, false},
        {"arrived in 2022", QDate(2022, 5, 6), QDate(), 365, false},
        {"left on August 27", QDate(), QDate(2023, 8, 27), 239, true},
        {"left on December 31", QDate(), QDate(2023, 12, 31), 365, true},
        // 32 to 334 of the year's days
        {"arrived February 1, left November 30", QDate(2023, 2, 1), QDate(2023, 11, 30), 303, true},
        // 90 days to March 31 and 92 from October 1
        {"left March 31, came back October 1", QDate(2023, 10, 1), QDate(2023, 3, 31), 182, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.who);
        TaxData_T1New t1;
        t1.setMainTaxProvince(Province::ON);
        t1.fld_DOEntry = row.entered;
        t1.fld_DODepart = row.left;
        EXPECT_EQ(t1.residenceDaysInYear(), row.days);
        EXPECT_EQ(t1.shouldProrateAsImmigrant(), row.prorated);
    }
}

// The part of the year outside Canada: the credits are claimed in full where its Canadian-source
// income is 90 % or more of its net world income, a world income of 0 giving no ratio.
TEST(T1Facts, a_part_year_residents_credits_are_whole_at_90_percent_of_world_income)
{
    const struct
    {
        const char *what;
        double canadian, world;
        bool inFull;
    } rows[] = {
        {"nothing given", 0.0, 0.0, false},
        {"exactly 90 %", 9000.0, 10000.0, true},
        {"a cent under 90 %", 8999.99, 10000.0, false},
        {"all of it Canadian", 10000.0, 10000.0, true},
        {"Canadian income without the world's", 5000.0, 0.0, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TaxData_T1New t1;
        t1.setMainTaxProvince(Province::ON);
        t1.fld_DOEntry = QDate(2023, 5, 6);
        t1.fld_partYearCanadianIncome = row.canadian;
        t1.fld_partYearWorldIncome = row.world;
        EXPECT_EQ(t1.claimsPartYearCreditsInFull(), row.inFull);
        EXPECT_EQ(t1.shouldProrateAsImmigrant(), !row.inFull);
        // The disability amount may be claimed for the part outside Canada on Canadian income.
        EXPECT_EQ(t1.shouldProrateDisabilityAmount(), !row.inFull && row.canadian == 0.0);
        // A non-resident's return is no part-year resident's.
        t1.setMainTaxProvince(Province::NonResident);
        EXPECT_FALSE(t1.shouldProrateAsImmigrant());
    }
}

TEST(T1Facts, bankruptcy_periods_count_the_days_and_months_of_the_return)
{
    struct Row
    {
        int bankrupt, postBankrupt;
        QDate date;
        int days, months;
    };
    const Row rows[] = {
        // Pre-bankruptcy return: the days before the date (ordinal day - 1).
        {1, 0, QDate(2023, 3, 1), 59, 2}, // 31 + 28; March starts on the date
        {1, 0, QDate(2023, 3, 15), 73, 3}, // 31 + 28 + 14
        {1, 0, QDate(2023, 1, 1), 0, 0},
        {1, 0, QDate(2022, 12, 31), 0, 0},
        {1, 0, QDate(2024, 1, 10), 365, 0},
        {1, 0, QDate(), 0, 0}, // no date counts as year 0
        // Post-bankruptcy return: the date and the days after it.
        {0, 1, QDate(2023, 3, 15), 292, 10}, // 365 - 73; 13 - 3
        {0, 1, QDate(2023, 1, 1), 365, 12},
        {0, 1, QDate(2024, 2, 1), 0, 0},
        {0, 1, QDate(2022, 6, 30), 365, 0},
        // No bankruptcy: the whole year.
        {0, 0, QDate(2023, 3, 15), 365, 12},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString());
        TaxData_T1New t1;
        t1.fld_bBankrupt = row.bankrupt;
        t1.fld_bPostBankrupt = row.postBankrupt;
        t1.fld_BankruptDate = row.date;
        EXPECT_EQ(t1.GetBankruptDaysInTaxYear(), row.days);
        EXPECT_EQ(t1.GetBankruptMonthsInTaxYear(), row.months);
    }
}

TEST(T1Facts, bankrupt_and_post_bankrupt_need_the_flag_and_a_date_in_range)
{
    TaxData_T1New t1;
    t1.fld_bBankrupt = 1;
    EXPECT_FALSE(t1.IsBankrupt());
    t1.fld_BankruptDate = QDate(2023, 6, 1);
    EXPECT_TRUE(t1.IsBankrupt());
    EXPECT_FALSE(t1.IsPostBankrupt());
    t1.fld_bBankrupt = 0;
    t1.fld_bPostBankrupt = 1;
    t1.fld_BankruptDate = QDate(2024, 6, 1);
    EXPECT_TRUE(t1.IsPostBankrupt());
    t1.fld_BankruptDate = QDate(2022, 6, 1);
    EXPECT_FALSE(t1.IsPostBankrupt());
}

TEST(T1Facts, jurisdiction_decides_donor_questions_and_climate_action_incentive)
{
    const std::set<int> cai = {1, 3, 4, 5, 6, 9, 12};
    for (int province = 0; province <= 16; ++province) {
        SCOPED_TRACE(province);
        TaxData_T1New t1;
        t1.fld_iTaxProv = province;
        EXPECT_EQ(t1.isProvEligibleForCAI(), cai.count(province) == 1);
        EXPECT_EQ(t1.isDonorInfoNeeded(), province == 8 || province == 9);
    }
}

TEST(T1Facts, climate_action_incentive_eligibility)
{
    struct Row
    {
        const char *what;
        int province;
        int birthYear;
        int status;
        QDate death;
        bool childDependant;
        bool eligible;
    };
    const Row rows[] = {
        {"British Columbia", 2, 1980, 0, QDate(), false, false},
        {"single, 17", 9, 2006, 5, QDate(), false, false},
        {"single, 18", 9, 2005, 5, QDate(), false, true},
        {"died in 2023", 9, 1950, 0, QDate(2023, 7, 1), false, false},
        {"died on 15 March 2024", 9, 1950, 0, QDate(2024, 3, 15), false, false},
        {"died on 1 April 2024", 9, 1950, 5, QDate(2024, 4, 1), false, true},
        {"married, 17", 12, 2006, 0, QDate(), false, true},
        {"single parent, 17", 1, 2006, 5, QDate(), true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        DependantInfoStruct deps;
        if (row.childDependant) {
            deps.AllocData(1);
            deps.GetAt(0)->setFirstName("Kim");
            deps.GetAt(0)->m_dob = QDate(2022, 1, 1);
            deps.GetAt(0)->m_nRelationship = 0;
        }
        TaxData_T1New t1;
        t1.SetDepInfo(&deps);
        t1.fld_iTaxProv = row.province;
        t1.fld_DOB = QDate(row.birthYear, 6, 6);
        t1.fld_nMaritalStatus = row.status;
        t1.fld_DOD = row.death;
        EXPECT_EQ(t1.isEligibleForCAI(), row.eligible);
    }
}

TEST(T1Facts, an_ontario_child_benefit_dependant_is_born_in_2006_or_later)
{
    TaxData_T1New t1;
    EXPECT_FALSE(t1.hasOEPTCDependant());
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.GetAt(0)->m_dob = QDate(2005, 12, 31); // 18
    t1.SetDepInfo(&deps);
    EXPECT_FALSE(t1.hasOEPTCDependant());
    deps.GetAt(1)->m_dob = QDate(2006, 1, 1); // 17
    EXPECT_TRUE(t1.hasOEPTCDependant());
}

// Texts and spouse data

TEST(T1Texts, mailing_address_on_one_line_or_street_part_only)
{
    struct Row
    {
        const char *careOf, *street, *ruralRoute, *box;
        int kind;
        const char *expected;
    };
    const Row rows[] = {
        {"ABC Trust", "12 Main St", "", "", 0, "c/o ABC Trust, 12 Main St, Ottawa, ON A1B 2C3"},
        {"ABC Trust", "12 Main St", "", "", 11, "c/o ABC Trust, 12 Main St"},
        {"ABC Trust", "", "4", "77", 11, "c/o ABC Trust,"},
        {"", "12  Main   St", "4", "77", 0, "RR 4 PO Box 77 12 Main St, Ottawa, ON A1B 2C3"},
        {"   ", "", "", "", 0, "Ottawa, ON A1B 2C3"},
        {"", "", "", "", 11, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expected);
        TaxData_T1New t1;
        t1.fld_AddrCareOf = row.careOf;
        t1.fld_Addr = row.street;
        t1.fld_Addr_RR = row.ruralRoute;
        t1.fld_LargerPOBox = row.box;
        t1.fld_LargerCity = "Ottawa";
        t1.fld_ProvinceResidence = "ON";
        t1.fld_PostCode = "A1B 2C3";
        CString out("left over");
        t1.GetFullAddressWithoutPostcode(row.kind, out);
        EXPECT_EQ(out.toQString(), row.expected);
    }
}

// The calculation keeps the typed "c/o" out of both address lines: the mailing line adds its own.
TEST(T1Texts, the_calculation_takes_a_typed_care_of_off_the_address_lines)
{
    struct Row
    {
        const char *typed, *kept;
    };
    const Row rows[] = {
        {"c/o ABC Trust", "ABC Trust"},
        {"  C / O: Jane Doe", "Jane Doe"},
        {"\tc/o, 12 Main St", "12 Main St"},
        {"c/o", ""},
        {"Cook St", "Cook St"},
        {"co-op housing", "co-op housing"},
        {"c/oak lane", "c/oak lane"}, // no word break after the o
        {"12 c/o Main", "12 c/o Main"}, // only at the start
        {"", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        TaxData_T1New t1;
        t1.fld_AddrCareOf = row.typed;
        t1.fld_Addr = row.typed;
        t1.CalculateTotalIncome(true);
        EXPECT_EQ(t1.fld_AddrCareOf.value.toQString(), row.kept);
        EXPECT_EQ(t1.fld_Addr.value.toQString(), row.kept);
    }
}

TEST(T1Texts, name_and_city_line)
{
    TaxData_T1New t1;
    t1.fld_LastName = "Smith";
    t1.fld_MiddleName = "Q";
    CString out;
    t1.ConstructFullName(out);
    EXPECT_EQ(out.toQString(), " Smith");
    t1.fld_FirstName = "Zoë";
    t1.fld_LastName = "Côté";
    t1.ConstructFullName(out);
    EXPECT_EQ(out.toQString(), QString::fromUtf8("Zoë Côté"));

    t1.ConstructCityProvPostCode(out);
    EXPECT_EQ(out.toQString(), "");
    t1.fld_PostCode = "K1A 0B1";
    t1.ConstructCityProvPostCode(out);
    EXPECT_EQ(out.toQString(), "K1A 0B1");
    t1.fld_LargerCity = "Ottawa";
    t1.ConstructCityProvPostCode(out);
    EXPECT_EQ(out.toQString(), "Ottawa,  K1A 0B1");
}

TEST(T1Spouse, clearing_the_spouse_touches_only_the_spouse_data)
{
    TaxData_T1New t1;
    t1.fld_SinNumOfSpouse = "046454286";
    t1.fld_FirstNameOfSpouse = "Lee";
    t1.fld_LastNameOfSpouse = "Smith";
    t1.fld_DOBSpouse = QDate(1970, 1, 1);
    t1.fld_SpouseDOEntry = QDate(2023, 2, 2);
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 40000;
    t1.fld_ws_spouseinc.fld_5368 = 100;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 39000;
    t1.fld_ws_spouseinc.fld_5230 = 55;
    t1.m_dSpouseNetIncomeForCredits = 40100;
    t1.m_dSpouseExchangeAmount = 12;
    t1.fld_SpouseUUCB = 30;
    t1.fld_SpouseUCCBRepayment = 20;
    t1.fld_spouse_RDSP_income = 10;
    t1.fld_SpouseF236 = 40000;

    t1.clearSpouseInfo();
    EXPECT_TRUE(t1.fld_SinNumOfSpouse.value.IsEmpty());
    EXPECT_TRUE(t1.fld_FirstNameOfSpouse.value.IsEmpty());
    EXPECT_TRUE(t1.fld_LastNameOfSpouse.value.IsEmpty());
    EXPECT_FALSE(t1.fld_DOBSpouse.IsValid());
    EXPECT_FALSE(t1.fld_SpouseDOEntry.IsValid());
    EXPECT_EQ(t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value, 0.0);
    EXPECT_EQ(t1.fld_ws_spouseinc.fld_5368.value, 0.0);
    EXPECT_EQ(t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value, 0.0);
    EXPECT_EQ(t1.getSpouseNetIncForSpouseCredit(false), 0.0);
    EXPECT_EQ(t1.m_dSpouseExchangeAmount, 0.0);
    EXPECT_EQ(t1.fld_SpouseUUCB.value, 0.0);
    EXPECT_EQ(t1.fld_SpouseUCCBRepayment.value, 0.0);
    // Not part of the spouse data that is cleared.
    EXPECT_EQ(t1.fld_ws_spouseinc.fld_5230.value, 55.0);
    EXPECT_EQ(t1.fld_spouse_RDSP_income.value, 10.0);
    EXPECT_EQ(t1.fld_SpouseF236.value, 40000.0);
}

TEST(T1Spouse, the_spouse_return_takes_the_mailing_address)
{
    TaxData_T1New from;
    from.fld_Addr = "12 Main St";
    from.fld_AddrCareOf = "ABC Trust";
    from.fld_Addr_RR = "4";
    from.fld_LargerPOBox = "77";
    from.fld_LargerCity = "Ottawa";
    from.fld_Province = "Ontario";
    from.fld_bUseForeignAddr = 1;
    from.fld_ProvinceResidence = "ON";
    from.fld_PostCode = "A1B 2C3";
    from.fld_Phone = "(613)-5550100";
    from.fld_LastName = "Smith";
    from.fld_iProvResidence = 9;

    TaxData_T1New spouse;
    EXPECT_EQ(spouse.SyncWithSpouseMailingAddr(&from), 0);
    EXPECT_EQ(spouse.fld_Addr.value.toQString(), "12 Main St");
    EXPECT_EQ(spouse.fld_AddrCareOf.value.toQString(), "ABC Trust");
    EXPECT_EQ(spouse.fld_Addr_RR.value.toQString(), "4");
    EXPECT_EQ(spouse.fld_LargerPOBox.value.toQString(), "77");
    EXPECT_EQ(spouse.fld_LargerCity.value.toQString(), "Ottawa");
    EXPECT_EQ(spouse.fld_Province.value.toQString(), "Ontario");
    EXPECT_EQ(spouse.fld_bUseForeignAddr.value, 1);
    EXPECT_EQ(spouse.fld_ProvinceResidence.value.toQString(), "ON");
    EXPECT_EQ(spouse.fld_PostCode.value.toQString(), "A1B 2C3");
    EXPECT_EQ(spouse.fld_Phone.value.toQString(), "(613)-5550100");
    EXPECT_TRUE(spouse.fld_LastName.value.IsEmpty());
    EXPECT_EQ(spouse.fld_iProvResidence.value, 0);
}

// Roll-over to the next year

TEST(T1NewYear, the_rollover_resets_the_filing_facts_of_the_year)
{
    for (bool keepAll : {false, true}) {
        SCOPED_TRACE(keepAll);
        TaxData_T1New t1;
        t1.fld_FirstName = "Anna";
        t1.fld_101 = 48000;
        t1.m_medExpInfo.fld_medexp = 300;
        t1.fld_ReFile = 1;
        t1.fld_iLastnameChanged = 0;
        t1.fld_iFirstTimeFiler = 0;
        t1.fld_DateOfMove = QDate(2023, 4, 1);
        t1.fld_DOEntry = QDate(2023, 4, 1);
        t1.fld_SpouseDOEntry = QDate(2023, 4, 1);
        t1.fld_DODepart = QDate(2023, 4, 1);
        t1.fld_m_bMarritalChange = 1;
        t1.fld_ws_maritalchg_date = QDate(2023, 4, 1);
        t1.fld_ws_TPEmail.fld_bAgreeTPEmail = 1;
        t1.fld_TPEmail = "anna@example.com";
        t1.fld_FileStatus = 2;
        t1.fld_FileDate = "2024-03-01";
        t1.fld_ConfirmCode = "ABC123";

        t1.ChangeToNewYearData(keepAll);
        EXPECT_EQ(t1.fld_FirstName.value.toQString(), "Anna");
        EXPECT_EQ(t1.fld_101.value, keepAll ? 48000.0 : 0.0);
        EXPECT_EQ(t1.m_medExpInfo.fld_medexp.value, keepAll ? 300.0 : 0.0);
        EXPECT_EQ(t1.fld_ReFile.value, 0);
        EXPECT_EQ(t1.fld_iLastnameChanged.value, -1);
        EXPECT_EQ(t1.fld_iFirstTimeFiler.value, 1);
        EXPECT_FALSE(t1.fld_DateOfMove.IsValid());
        EXPECT_FALSE(t1.fld_DOEntry.IsValid());
        EXPECT_FALSE(t1.fld_SpouseDOEntry.IsValid());
        EXPECT_FALSE(t1.fld_DODepart.IsValid());
        EXPECT_EQ(t1.fld_m_bMarritalChange.value, 0);
        EXPECT_FALSE(t1.fld_ws_maritalchg_date.IsValid());
        EXPECT_EQ(t1.fld_ws_TPEmail.fld_bAgreeTPEmail.value, 0);
        EXPECT_TRUE(t1.fld_TPEmail.value.IsEmpty());
        EXPECT_EQ(t1.fld_FileStatus.value, 0);
        EXPECT_TRUE(t1.fld_FileDate.value.IsEmpty());
        EXPECT_TRUE(t1.fld_ConfirmCode.value.IsEmpty());
    }
}

// Pages

TEST(T1Pages, the_identification_page_follows_the_jurisdiction)
{
    struct Row
    {
        int province;
        const char *page;
    };
    const Row rows[] = {
        {0, "TaxForm_T1New_tab1"},
        {1, "TaxForm_T1New_AB_tab1"},
        {2, "TaxForm_T1New_BC_tab1"},
        {3, "TaxForm_T1New_AB_tab1"},
        {4, "TaxForm_T1New_NB_tab1"},
        {5, "TaxForm_T1New_NL_tab1"},
        {6, "TaxForm_T1New_AB_tab1"},
        {7, "TaxForm_T1New_NT_tab1"},
        {8, "TaxForm_T1New_NU_tab1"},
        {9, "TaxForm_T1New_ON_tab1"},
        {10, "TaxForm_T1New_tab1"},
        {11, "TaxForm_T1New_tab1"},
        {12, "TaxForm_T1New_AB_tab1"},
        {13, "TaxForm_T1New_YT_tab1"},
        {14, "TaxForm_NonResi_T1_tab1"},
        {15, "TaxForm_NonResi_T1_tab1"},
        {16, "TaxForm_NonResi_T1_tab1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.province);
        Pages pages(row.province);
        ASSERT_EQ(pages.list.size(), 6u);
        EXPECT_EQ(pages.classes().front(), row.page);
    }
}

// A question or a box's sentence stands whole in one label beside its answer, never broken over
// rows of its own where the answer shows only its last words.
TEST(T1Pages, each_identification_question_reads_as_one_sentence_beside_its_answer)
{
    struct Sentence
    {
        const char *answer;
        const char *words; // the whole sentence, as a pattern
    };
    const std::vector<Sentence> everyPage = {
        {"fld_m_bSepLess90Days",
            "^Check if you separated less than 90 days with spouse in the tax year for the purpose "
            "of claiming spouse related amounts in Schedule 2 and (form )?T1032\\.$"},
        {"fld_nElectoral_0",
            "^B\\) As a Canadian citizen, do you authorize the Canada Revenue Agency to give your "
            "name, address, date of birth, and citizenship to Elections Canada to update the "
            "National Register of Electors( or, if you are aged 14 to 17, to update the Register "
            "of "
            "Future Electors)?\\?$"},
        {"fld_nForeignProperty_0",
            "^(1\\) )?Did you own or hold foreign property at any time in tax year with a total "
            "cost of more than CAD \\$100,000\\? \\(If answering 'Yes', complete .*T1135.*\\)$"},
    };
    const Sentence climate = {"fld_nCliActInc",
        "^Tick this box if you reside outside of the census metropolitan areas? \\(CMA\\) of .* "
        "as determined by Statistics Canada \\(2016\\), and expect to continue to reside outside "
        "the same CMA on April 1, 2024\\.$"};
    const struct
    {
        int province;
        std::vector<Sentence> own;
    } rows[] = {
        {0, {}},
        {1, {climate}},
        {2, {}},
        {4,
            {climate,
                {"fld_nCliActInc_NB_PY",
                    "^Tick this box if you reside outside of the census metropolitan areas "
                    "\\(CMA\\) of Moncton, or Saint John, as determined by Statistics Canada "
                    "\\(2016\\), on April 1, 2023\\.$"}}},
        {5, {climate}},
        {7, {}},
        {8, {}},
        {9, {climate}},
        {13, {}},
        {14,
            {{"fld_m_bMarritalChange",
                "^Check if you want to claim eligible dependant amount since your marital status "
                "changed during the tax year\\.$"}}},
    };
    for (const auto &row : rows) {
        Pages pages(row.province);
        BaseTaxPage &page = *pages.list.front();
        SCOPED_TRACE(pageClass(&page).toStdString());
        std::vector<Sentence> sentences = everyPage;
        sentences.insert(sentences.end(), row.own.begin(), row.own.end());
        for (const Sentence &sentence : sentences) {
            auto *answer = page.findChild<QWidget *>(QLatin1String(sentence.answer));
            ASSERT_NE(answer, nullptr) << sentence.answer;
            EXPECT_TRUE(wordsBeside(page, answer).contains(QRegularExpression(sentence.words)))
                << sentence.answer << ": " << wordsBeside(page, answer).toStdString();
        }
    }
}

// A box whose sentence wraps in a label beside it ticks, and unticks, by a click on the sentence,
// as a check box does by a click on its own text.
TEST(T1Pages, a_click_on_the_words_beside_a_box_ticks_it)
{
    const struct
    {
        int province;
        const char *box;
    } rows[] = {
        {Province::ON, "fld_m_bSepLess90Days"},
        {Province::NonResident, "fld_m_bSepLess90Days"},
        {Province::NonResident, "fld_m_bMarritalChange"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.province) + " " + row.box);
        Pages pages(row.province);
        BaseTaxPage &page = *pages.list.front();
        page.syncData();
        auto *box = page.findChild<QAbstractButton *>(QLatin1String(row.box));
        ASSERT_NE(box, nullptr);
        QLabel *words = nullptr;
        for (QLabel *label : page.findChildren<QLabel *>()) {
            if (label->buddy() == box)
                words = label;
        }
        ASSERT_NE(words, nullptr);
        auto *field = dynamic_cast<CBoolField *>(pages.t1.FindField(row.box));
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(words, Qt::LeftButton);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(field->IsChecked());
        QTest::mouseClick(words, Qt::LeftButton);
        EXPECT_FALSE(field->IsChecked());
    }
}

// A message about an unanswered question of page 1 quotes it in the page's own words, so that the
// person finds it there.
TEST(T1Pages, a_message_about_an_unanswered_question_quotes_the_words_of_its_page)
{
    const struct
    {
        int province;
        int residency; // line 17700: -1 unanswered, 2 deemed resident
        QStringList quoted;
    } rows[] = {
        {Province::NL,
            -1,
            {"Did you reside in the Inuit communities of Rigolet, Nain, Hopedale, Makkovik, or "
             "Postville, or on Labrador Inuit Lands, on December 31, 2023?",
                "Does CRA have your current name, address, phone, and direct deposit "
                "information?"}},
        {Province::NT,
            -1,
            {"Did you reside on Tłı̨chǫ lands or within a Tłı̨chǫ community on December 31, 2023?",
                "Did you reside on Délı̨nę Settlement Lands or in the Community of Délı̨nę on "
                "December 31, 2023?",
                "Does CRA have your current name, address, phone, and direct deposit "
                "information?"}},
        {Province::BC,
            -1,
            {"Did you reside on Nisga'a Lands on Dec. 31, 2023?",
                "Does CRA have your current name, address, phone, and direct deposit "
                "information?"}},
        {Province::YT,
            -1,
            {"Did you reside within the Settlement Land of a Self-Governing Yukon First Nation on "
             "Dec. 31, 2023?",
                "Does CRA have your current name, address, phone, and direct deposit "
                "information?"}},
        {Province::NonResident, -1, {"Information about your residency status"}},
        {Province::NonResident,
            2,
            {"Does CRA have your current name, address, phone, and direct deposit "
             "information?"}},
    };
    // The page numbers its questions ("2) Does CRA ...") or marks them ("- Does CRA ...").
    const QRegularExpression numbering(QStringLiteral("^(- |\\d\\) )"));
    const QRegularExpression quote(QStringLiteral("^Answer (the question )?\"([^\"]+)\" on page 1 "
                                                  "of the T1[.:]"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.province);
        Pages pages(row.province);
        pages.t1.setMainTaxProvince(ENUMTYPE_PROVINCE(row.province));
        pages.t1.fld_177 = row.residency;
        QStringList quoted;
        for (const QString &message : validationTexts(pages.t1)) {
            const QRegularExpressionMatch match = quote.match(message);
            if (match.hasMatch())
                quoted << match.captured(2);
        }
        EXPECT_EQ(quoted, row.quoted);
        QStringList shown;
        for (const QLabel *label : pages.list.front()->findChildren<QLabel *>())
            shown << label->text().remove(numbering);
        for (const QString &question : quoted)
            EXPECT_TRUE(shown.contains(question)) << question.toStdString();
    }
}

TEST(T1Pages, resident_and_non_resident_returns_get_their_six_titled_pages)
{
    const std::vector<QString> titles = {"Identification",
        "Total Income",
        "Net/Taxable Income",
        "Federal Tax and Credits",
        "Credits and Net Federal Tax",
        "Result"};
    Pages resident(9);
    const std::vector<QString> residentPages = {"TaxForm_T1New_ON_tab1",
        "TaxForm_T1New_tab2",
        "TaxForm_T1New_tab3",
        "TaxForm_T1New_Sch1_NonRefCredit",
        "TaxForm_T1New_Sch1_FedTax",
        "TaxForm_T1New_tab4"};
    EXPECT_EQ(resident.classes(), residentPages);

    Pages nonResident(14);
    const std::vector<QString> nonResidentPages = {"TaxForm_NonResi_T1_tab1",
        "TaxForm_T1New_tab2",
        "TaxForm_NonResi_T1_tab3",
        "TaxForm_NonResi_T1_Sch1_NonRefCredit",
        "TaxForm_NonResi_T1_Sch1_FedTax",
        "TaxForm_NonResi_T1_tab4"};
    EXPECT_EQ(nonResident.classes(), nonResidentPages);

    for (const Pages *pages : {&resident, &nonResident}) {
        std::vector<QString> shown;
        for (BaseTaxPage *page : pages->list) {
            shown.push_back(page->getTitle());
            EXPECT_EQ(page->getFormData(), &pages->t1);
        }
        EXPECT_EQ(shown, titles);
    }
}

// Print engine reader source

TEST(T1JavaSource, declares_and_reads_the_medical_block)
{
    TaxData_T1New t1;
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(file);
    t1.WriteJavaFileDeclaration(file.get());
    t1.WriteJavaFileImplementation(file.get());
    std::rewind(file.get());
    std::string text;
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        text.append(chunk, n);

    EXPECT_NE(text.find("public BoolField fld_ReFile;"), std::string::npos);
    EXPECT_NE(text.find("\n    OneDepMedExpInfoStruct[] DepMedExpInfo;\n"), std::string::npos);
    EXPECT_NE(text.find("IntField fld_nDepNum = new IntField(\"fld_nDepNum\", 65746, 268435455);"),
        std::string::npos);
    EXPECT_NE(text.find("IntField fld_disabled_nodisablityclaim_spouse = new "
                        "IntField(\"fld_disabled_nodisablityclaim_spouse\", 65925, 268435455);"),
        std::string::npos);
    EXPECT_NE(text.find("FloatField fld_medexp_move_spouse = new "
                        "FloatField(\"fld_medexp_move_spouse\", 65746, 268435455);"),
        std::string::npos);
    EXPECT_NE(text.find("public void readDataFromStream(LEDataInputStream instrm, int version, "
                        "String strPswd) throws IOException"),
        std::string::npos);
    EXPECT_NE(text.find("version >= T1ReleaseData.s_int_t1_2019_new_version"), std::string::npos);
    // A damaged dependant count ends the read instead of sizing an array from it.
    EXPECT_LT(text.find("fld_nDepNum.getValue() > 12)"), text.find("new OneDepMedExpInfoStruct["));
    // Members 1 to 13 are read in the order of the block.
    EXPECT_LT(
        text.find("fld_nDepNum.readDataFromStream"), text.find("fld_medexp.readDataFromStream"));
    EXPECT_LT(text.find("fld_medexp_van_spouse.readDataFromStream"),
        text.find("fld_medexp_move_spouse.readDataFromStream"));
    // The person's marks follow the dependant records from 66090 on and are passed over.
    EXPECT_LT(text.find("DepMedExpInfo[i].readDataFromStream"), text.find("version >= 66090"));
    EXPECT_NE(text.find("instrm.skip(marks * 4);"), std::string::npos);
}
