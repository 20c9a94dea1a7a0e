// The CPP/QPP, EI and pension forms, the capital gains and investment forms, and the business,
// farming, partnership, rental and employment statements as the return model creates and drives
// them: construction by form id, their records in the return file, the keys the calculation
// reaches, and the few rules these classes carry already.
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T5013.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"
#include "Type_MoreEquityEntryStruct.h"

#include "CDateField.h"
#include "CSharableTaxData_Form.h"
#include "CWSBaseData.h"
#include "FormRecord.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using MakeForm = std::function<CTaxData_Form *()>;

struct FormCase
{
    const char *name;
    int formId;
    MakeForm make;
    // Registered fields, the sharable base's two included: the length of the stored record.
    int fieldCount;
};

const std::vector<FormCase> &allForms()
{
    static const std::vector<FormCase> forms = {
        {"CPT20", 57, [] { return new TaxData_CPT20_New; }, 73},
        {"RC267", 136, [] { return new TaxData_RC267New; }, 7},
        {"RC268", 137, [] { return new TaxData_RC268New; }, 17},
        {"RC269", 138, [] { return new TaxData_RC269; }, 25},
        {"RC359", 145, [] { return new TaxData_RC359; }, 12},
        {"RC381", 148, [] { return new TaxData_RC381; }, 125},
        {"Schedule 7", 7, [] { return new TaxData_Sch7; }, 35},
        {"older Schedule 8", 8, [] { return new TaxData_Sch8; }, 34},
        {"Schedule 8", 150, [] { return new TaxData_Sch8_14; }, 91},
        {"Schedule 13", 139, [] { return new TaxData_Sch13; }, 11},
        {"T2204", 23, [] { return new TaxData_T2204_New; }, 20},
        {"T1032", 118, [] { return new TaxData_T1032_New; }, 61},
        {"Schedule 3", 4, [] { return new CTaxData_Schedule_3; }, 958},
        {"Schedule 4", 5, [] { return new TaxData_Sch4; }, 64},
        {"T1170", 113, [] { return new TaxData_T1170; }, 189},
        {"T2017", 37, [] { return new TaxData_T2017New; }, 24},
        {"T2125 business", 125, [] { return new TaxData_T2125_New(125); }, 895},
        {"T2125 commission", 131, [] { return new TaxData_T2125_New(131); }, 895},
        {"T2121", 51, [] { return new TaxData_T2121New; }, 771},
        {"T1163", 15, [] { return new TaxData_T1163New; }, 924},
        {"T2042", 21, [] { return new TaxData_T2042New; }, 841},
        {"T2091", 147, [] { return new TaxData_T2091(147); }, 138},
        {"T2091 estate", 160, [] { return new TaxData_T2091(160); }, 138},
        {"T5013", 38, [] { return new CTaxData_T5013; }, 80},
        {"T776", 12, [] { return new TaxData_T776New; }, 622},
        {"T777", 59, [] { return new TaxData_T777New; }, 153},
        {"TL2", 92, [] { return new TaxData_TL2_New; }, 764},
    };
    return forms;
}

// Gives every field and worksheet field that the current edition stores a value of its own,
// other than its default.
void fillEveryField(CTaxData_Form &form)
{
    int n = 0;
    auto fill = [&n](CField *field) {
        ++n;
        if (!field->IsStoredIn(66080))
            return;
        if (auto *amount = dynamic_cast<CFloatField *>(field))
            amount->value = 1000.25 + n;
        else if (auto *flag = dynamic_cast<CBoolField *>(field))
            flag->value = 1;
        else if (auto *number = dynamic_cast<CIntField *>(field))
            number->value = n % 13 + 1;
        else if (auto *text = dynamic_cast<CStringField *>(field))
            text->value = CString::asprintf("t%d", n);
        else if (auto *date = dynamic_cast<CDateField *>(field))
            date->value = QDate(2023, 1, 1).addDays(n % 300);
    };
    for (CField *field : form.fields())
        fill(field);
    for (CWSBaseData *ws : form.worksheets()) {
        for (CField *field : ws->registry().fields())
            fill(field);
    }
    // Schedule 3 stores its extra share rows too; their number is the count the callers keep.
    if (auto *gains = qobject_cast<CTaxData_Schedule_3 *>(&form)) {
        gains->AllocateMoreEquityEntries(2);
        for (int i = 0; i < 2; ++i) {
            gains->moreEquityEntry(i).fld_name = CString::asprintf("row %d", i);
            gains->moreEquityEntry(i).fld_gain_percent = 12.5 + i;
        }
        gains->fld_ws_moreentry_num = 2.0;
    }
}

} // namespace

TEST(ContractFormsB, every_form_is_built_with_its_id_and_its_whole_field_table)
{
    for (const FormCase &c : allForms()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CTaxData_Form> form(c.make());
        EXPECT_EQ(form->GetFormType(), c.formId);
        EXPECT_EQ(int(form->fields().size()), c.fieldCount);
    }
}

TEST(ContractFormsB, fields_keep_their_places_in_the_record)
{
    struct Place
    {
        int formId;
        int position; // 1-based, among the form's own fields (after the sharable base's two)
        const char *key;
    };
    const Place places[] = {
        {4, 193, "fld_106"},
        {4, 687, "fld_moreentry"},
        {4, 946, "fld_19900"},
        {4, 958, "fld_17906_9"},
        {125, 1, "fld_bPlacementAgencyIncome"},
        {125, 157, "fld_a_1_1"},
        {125, 337, "fld_a_AdditionAIIP_1"},
        {125, 540, "fld_b_1_1"},
        {125, 738, "fld_chartA_1_1"},
        {125, 875, "fld_5_k"},
        {51, 317, "fld_a_AddAfterImmExpDiep_18"},
        {51, 318, "fld_a_AdditionAIIP_1"},
        {51, 751, "fld_chartC_8_3"},
        {15, 241, "fld_9896"},
        {15, 904, "fld_9933"},
        {21, 1, "fld_name"},
        {21, 821, "fld_chartC_8_3"},
        {12, 63, "fld_pportion_percent"},
        {12, 602, "fld_epop_limit"},
        {38, 17, "fld_name_2"},
        {92, 368, "fld_meal_exp"},
        {92, 764, "fld_EmployerPhoneExt"},
        {59, 153, "fld_partB_9_4"},
        {160, 138, "fld_part3Result"},
        {148, 125, "fld_part5_22200Need"},
    };
    for (const Place &p : places) {
        for (const FormCase &c : allForms()) {
            if (c.formId != p.formId)
                continue;
            SCOPED_TRACE(std::string(c.name) + " " + p.key);
            std::unique_ptr<CTaxData_Form> form(c.make());
            const int own
                = p.position - 1 + (qobject_cast<CSharableTaxData_Form *>(form.get()) ? 2 : 0);
            ASSERT_LT(own, int(form->fields().size()));
            EXPECT_EQ(form->fields()[std::size_t(own)]->GetKey(), p.key);
        }
    }
}

TEST(ContractFormsB, every_record_reads_back_whole_and_saves_to_the_same_bytes)
{
    for (const FormCase &c : allForms()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CTaxData_Form> original(c.make());
        fillEveryField(*original);
        int written = -1;
        const QByteArray bytes = writeFormRecord(*original, 66080, &written);
        ASSERT_EQ(written, 0);

        std::unique_ptr<CTaxData_Form> copy(c.make());
        ASSERT_EQ(readFormRecord(*copy, bytes, 66080), 0);
        EXPECT_FALSE(*copy != *original);
        EXPECT_FALSE(*original != *copy);
        EXPECT_EQ(writeFormRecord(*copy, 66080), bytes);
    }
}

TEST(ContractFormsB, a_truncated_record_is_refused_for_every_form)
{
    for (const FormCase &c : allForms()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CTaxData_Form> original(c.make());
        fillEveryField(*original);
        const QByteArray bytes = writeFormRecord(*original, 66080);
        std::unique_ptr<CTaxData_Form> copy(c.make());
        EXPECT_EQ(readFormRecord(*copy, bytes.left(bytes.size() - 3), 66080), -1);
    }
}

TEST(ContractFormsB, the_keys_the_calculation_reaches_are_found_with_their_kinds)
{
    const int A = CField::TypeAmount, I = CField::TypeInt, B = CField::TypeBool,
              S = CField::TypeString, P = CField::TypePercent;
    struct Key
    {
        const char *key;
        int type;
    };
    struct Row
    {
        int formId;
        std::vector<Key> keys;
    };
    const std::vector<Row> rows = {
        {57, {{"fld_F50373", A}, {"fld_F50399", A}}},
        {136, {{"fld_5124", A}, {"fld_5123", A}}},
        {137, {{"fld_F20700", A}, {"fld_5123", A}}},
        {138, {{"fld_5120", A}, {"fld_partB_6", A}, {"fld_5123", A}}},
        {145, {{"fld_6821", A}, {"fld_10", A}}},
        {148,
            {{"fld_A", A},
                {"fld_MaxCppInc", A},
                {"fld_MaxQppInc", A},
                {"fld_iCPT30Filed", I},
                {"fld_BasicExmp", A},
                {"fld_CPPPaid", A},
                {"fld_QPPPaid", A},
                {"fld_50339", A},
                {"fld_50329", A},
                {"fld_HasPlacementAgencyIncome", B}}},
        {150,
            {{"fld_A", A},
                {"fld_MaxCppInc", A},
                {"fld_iCPT30Filed", I},
                {"fld_BasicExmp", A},
                {"fld_372", A},
                {"fld_374", A},
                {"fld_CPPPaid", A},
                {"fld_5549", A},
                {"fld_HasPlacementAgencyIncome", B}}},
        {139,
            {{"fld_10", A},
                {"fld_5493", A},
                {"fld_5494", A},
                {"fld_ws_53550", A},
                {"fld_5478", A},
                {"fld_5478_overwrite", B}}},
        {7,
            {{"fld_PRPPAmt", A},
                {"fld_208", A},
                {"fld_1", A},
                {"fld_2", A},
                {"fld_spouse_2", A},
                {"fld_3", A},
                {"fld_spouse_3", A},
                {"fld_10", A},
                {"fld_240", A},
                {"fld_245", A},
                {"fld_246", A},
                {"fld_247", A},
                {"fld_262", A},
                {"fld_263", A},
                {"fld_Unused", A},
                {"fld_259", B},
                {"fld_264", B}}},
        {23,
            {{"fld_part2_12", A},
                {"fld_part2_PremiumDeducted", A},
                {"fld_part2_PremiumDeducted1", A},
                {"fld_part2_Line10Sch13", A},
                {"fld_part2_OtherEarning", A},
                {"fld_SelfEarning_overwrite", B},
                {"fld_part2_1", A}}},
        {118,
            {{"fld_IsPensioner", I},
                {"fld_68020", A},
                {"fld_68026", A},
                {"fld_68040", A},
                {"fld_68050", A},
                {"fld_Line30_J", A},
                {"fld_MaxSplitPension", A},
                {"fld_ElectedSplitAmt", A},
                {"fld_E_overwrite", B},
                {"fld_ws_68020_fld_6802", A},
                {"fld_ws_68020_fld_IneligiblePensionIncome", A}}},
        {4,
            {{"fld_106", A},
                {"fld_107", A},
                {"fld_109", A},
                {"fld_110", A},
                {"fld_123", A},
                {"fld_124", A},
                {"fld_13199", A},
                {"fld_13200", A},
                {"fld_13599", A},
                {"fld_13800", A},
                {"fld_15199", A},
                {"fld_15300", A},
                {"fld_154", A},
                {"fld_155", A},
                {"fld_158_netgain", A},
                {"fld_159_netgain", A},
                {"fld_16100", A},
                {"fld_17400", A},
                {"fld_17600", A},
                {"fld_17800", A},
                {"fld_19900", A},
                {"fld_179", I},
                {"fld_17905", I},
                {"fld_moreentry", I},
                {"fld_moreentry_num", I},
                {"fld_ws_moreentry_num", A},
                {"fld_F68220T1170", A},
                {"fld_13200_fromT1170", A},
                {"fld_192", A},
                {"fld_132_percent", P}}},
        {5,
            {{"fld_Line180", A},
                {"fld_dividend", A},
                {"fld_interest", A},
                {"fld_22100", A},
                {"fld_221_6765", A},
                {"fld_221_6782", A},
                {"fld_221_6784", A},
                {"fld_221_6786", A},
                {"fld_charge_1", A},
                {"fld_ws_foreign_source_fld_foreginsource_fromslip", A},
                {"fld_ws_charge_1_fld_carrycharge_slip", A}}},
        {113,
            {{"fld_share_col8_total", A},
                {"fld_bond_col8_total", A},
                {"fld_land_col8_total", A},
                {"fld_68220", A},
                {"fld_68230", A},
                {"fld_68240", A},
                {"fld_68250", A},
                {"fld_68251", A},
                {"fld_68252", A}}},
        {37,
            {{"fld_6706", A},
                {"fld_after_6684", A},
                {"fld_B1", A},
                {"fld_LineC", A},
                {"fld_LineE", A},
                {"fld_tempG", A},
                {"fld_66843", A},
                {"fld_66844", A},
                {"fld_66883", A},
                {"fld_6685", A},
                {"fld_66905", A}}},
        {125,
            {{"fld_8299", A},
                {"fld_9946", A},
                {"fld_4_f", A},
                {"fld_5_k", A},
                {"fld_AddBusiIncome", A},
                {"fld_4_e", A},
                {"fld_5_h", A},
                {"fld_5_j", A},
                {"fld_ws_busi_sales_fld_ws_5345", A},
                {"fld_ws_busi_sales_fld_ws_6765", A},
                {"fld_ws_busi_sales_fld_ws_5507", A},
                {"fld_name", S},
                {"fld_SIN", S},
                {"fld_businessname", S},
                {"fld_IsBusiOrProf", I},
                {"fld_bPlacementAgencyIncome", B},
                {"fld_bOverwritePercentIfShared", B}}},
        {51,
            {{"fld_inc_a", A},
                {"fld_9946", A},
                {"fld_6765", A},
                {"fld_5345", A},
                {"fld_5507", A},
                {"fld_6808", A},
                {"fld_6810", A},
                {"fld_name", S},
                {"fld_SIN", S}}},
        {15,
            {{"fld_9959", A},
                {"fld_9946", A},
                {"fld_5345", A},
                {"fld_6808", A},
                {"fld_6810", A},
                {"fld_5507", A},
                {"fld_6765", A},
                {"fld_your_firstname", S},
                {"fld_your_lastname", S},
                {"fld_SIN", S},
                {"fld_farmsteadprov", I}}},
        {21,
            {{"fld_inc_34", A},
                {"fld_9946", A},
                {"fld_5345", A},
                {"fld_6808", A},
                {"fld_6810", A},
                {"fld_5507", A},
                {"fld_6765", A},
                {"fld_name", S},
                {"fld_SIN", S}}},
        {160, {{"fld_56", A}, {"fld_Name", S}, {"fld_sin", S}}},
        {38,
            {{"fld_businesstype_4", I},
                {"fld_netincome_4", A},
                {"fld_ws_netincome_1_fld_ws_9946", A},
                {"fld_ws_netincome_5_fld_ws_netinc", A}}},
        {12,
            {{"fld_property_total_income", A},
                {"fld_9946", A},
                {"fld_5354", A},
                {"fld_6765", A},
                {"fld_6783", A},
                {"fld_name", S},
                {"fld_SIN", S}}},
        {59, {{"fld_9368", A}}},
        {92, {{"fld_total", A}, {"fld_SIN", S}, {"fld_firstname", S}, {"fld_lastname", S}}},
    };
    for (const Row &row : rows) {
        for (const FormCase &c : allForms()) {
            if (c.formId != row.formId)
                continue;
            std::unique_ptr<CTaxData_Form> form(c.make());
            for (const Key &k : row.keys) {
                SCOPED_TRACE(std::string(c.name) + " " + k.key);
                const CField *field = form->FindField(k.key);
                ASSERT_NE(field, nullptr);
                EXPECT_EQ(field->GetType(), k.type);
            }
        }
    }
}

TEST(ContractFormsB, new_forms_start_with_the_values_of_a_2023_return)
{
    TaxData_T2125_New business(131);
    EXPECT_DOUBLE_EQ(business.fld_percentowner.value, 100.0);
    EXPECT_EQ(business.fld_IsBusiOrProf.value, -1);
    EXPECT_EQ(business.fld_accountmethod.value, 0);
    EXPECT_EQ(business.fld_beginperiod.value, QDate(2023, 1, 1));
    EXPECT_EQ(business.fld_endperiod.value, QDate(2023, 12, 31));
    EXPECT_DOUBLE_EQ(business.vehicle(3).salesTaxRate.value, 13.0);
    EXPECT_DOUBLE_EQ(business.vehicle(2).monthlyBase.value, 950.0);
    EXPECT_EQ(business.fld_elect_105.value, -1);

    TaxData_T1032_New split;
    EXPECT_EQ(split.fld_TaxYear.value, "2023");
    EXPECT_EQ(split.fld_SIN2.value, "000000000");
    EXPECT_DOUBLE_EQ(split.fld_68030.value, 12.0);
    EXPECT_EQ(split.fld_IsPensioner.value, -1);

    TaxData_Sch4 investment;
    EXPECT_EQ(investment.fld_dividend_specify_11.value, "Eligible dividends from other tax slips");

    TaxData_T2091 residence(160);
    EXPECT_EQ(residence.fld_iCountry.value, 1);
    EXPECT_EQ(residence.fld_country.value, "CAN");

    TaxData_TL2_New meals;
    EXPECT_EQ(meals.fld_year.value, "2023");
    EXPECT_EQ(meals.fld_SIN.value, "000000000");

    CTaxData_Schedule_3 gains;
    EXPECT_DOUBLE_EQ(gains.fld_159_percent.value, 100.0);
    EXPECT_DOUBLE_EQ(gains.fld_GainFromT2091_percent.value, 100.0);
    EXPECT_EQ(gains.fld_17905.value, -1);
    EXPECT_EQ(gains.moreEquityEntryCount(), 0);
}

TEST(ContractFormsB, fields_added_in_later_editions_are_absent_from_older_records)
{
    struct Case
    {
        const char *name;
        MakeForm make;
        const char *key;
        unsigned olderVersion;
    };
    const Case cases[] = {
        {"T2121 internet", [] { return new TaxData_T2121New; }, "fld_http_3", 66019},
        {"T2125 quick method", [] { return new TaxData_T2125_New(125); }, "fld_prof_iii", 65986},
        {"TL2 long-haul rows", [] { return new TaxData_TL2_New; }, "fld_part2B_meal_5", 65858},
        {"TL2 rows 20 to 36", [] { return new TaxData_TL2_New; }, "fld_lodge_36", 66035},
        {"Schedule 3 rows 9 to 11",
            [] { return new CTaxData_Schedule_3; },
            "fld_132_gain_11",
            66035},
        {"T1163 contact province", [] { return new TaxData_T1163New; }, "fld_iContactProv", 65739},
        {"older Schedule 8", [] { return new TaxData_Sch8; }, "fld_374", 66015},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CTaxData_Form> original(c.make());
        fillEveryField(*original);
        std::unique_ptr<CTaxData_Form> copy(c.make());
        ASSERT_EQ(
            readFormRecord(*copy, writeFormRecord(*original, c.olderVersion), c.olderVersion), 0);
        std::unique_ptr<CTaxData_Form> fresh(c.make());
        CField *loaded = copy->FindField(c.key);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->ValueEquals(*fresh->FindField(c.key)));
        EXPECT_FALSE(loaded->ValueEquals(*original->FindField(c.key)));
    }
}

TEST(ContractFormsB, former_keys_lead_to_the_present_fields)
{
    TaxData_T2121New fishing;
    EXPECT_EQ(fishing.FindField("fld_a_10_7"), &fishing.row(7).uccEnd);
    EXPECT_EQ(fishing.FindField("fld_chartA_3"), &fishing.vehicle(1).fuel);
    TaxData_T2125_New business(125);
    EXPECT_EQ(business.FindField("fld_a_2_18"), &business.row(18).uccStart);
    TaxData_T1163New agri;
    EXPECT_EQ(agri.FindField("fld_a_8_7"), &agri.row(7).rate);
    EXPECT_EQ(agri.FindField("fld_chartA_3"), nullptr);
    TaxData_T2042New farm;
    EXPECT_EQ(farm.FindField("fld_chartA_13"), &farm.vehicle(1).parking);
    EXPECT_EQ(farm.FindField("fld_inc_10"), nullptr);
    TaxData_T776New rental;
    EXPECT_EQ(rental.FindField("fld_a_3_2"), &rental.row(2).additions);
    TaxData_Sch7 rrsp;
    EXPECT_EQ(rrsp.FindField("fld_14"), &rrsp.fld_Unused);
    TaxData_CPT20_New cpt20;
    EXPECT_EQ(cpt20.FindField("fld_earning_12"), &cpt20.fld_F50399);
    TaxData_T1032_New split;
    EXPECT_EQ(split.FindField("fld_6804"), &split.fld_68040);
}

// Schedule 3 keeps its extra share rows after the registered fields of its record.
class Schedule3Shares : public ::testing::Test
{
protected:
    static void fillEntry(Type_MoreEquityEntryStruct &entry, int n)
    {
        entry.fld_num = 10.0 * n;
        entry.fld_name = CString::asprintf("Share %d", n);
        entry.fld_year = "2019";
        entry.fld_disposition = 1000.0 * n;
        entry.fld_costbase = 400.0 * n;
        entry.fld_gain_percent = 1.5 * n;
    }
};

TEST_F(Schedule3Shares, rows_are_saved_and_read_back_with_their_count)
{
    CTaxData_Schedule_3 original;
    original.AllocateMoreEquityEntries(3);
    for (int i = 0; i < 3; ++i)
        fillEntry(original.moreEquityEntry(i), i + 1);
    original.fld_ws_moreentry_num = 7.0; // a wanted number the page has not applied yet

    CTaxData_Schedule_3 copy;
    ASSERT_EQ(readFormRecord(copy, writeFormRecord(original, 66080), 66080), 0);
    ASSERT_EQ(copy.moreEquityEntryCount(), 3);
    EXPECT_EQ(copy.fld_moreentry_num.value, 3);
    EXPECT_DOUBLE_EQ(copy.fld_ws_moreentry_num.value, 3.0);
    EXPECT_EQ(copy.moreEquityEntry(1).fld_name.value, "Share 2");
    EXPECT_DOUBLE_EQ(copy.moreEquityEntry(2).fld_costbase.value, 1200.0);

    // A file older than the claimed columns holds the rows without them.
    CTaxData_Schedule_3 older;
    ASSERT_EQ(readFormRecord(older, writeFormRecord(original, 65857), 65857), 0);
    ASSERT_EQ(older.moreEquityEntryCount(), 3);
    EXPECT_DOUBLE_EQ(older.moreEquityEntry(2).fld_disposition.value, 3000.0);
    EXPECT_DOUBLE_EQ(older.moreEquityEntry(2).fld_gain_percent.value, 0.0);
}

TEST_F(Schedule3Shares, a_damaged_row_count_fails_the_record_without_allocating_it)
{
    CTaxData_Schedule_3 none;
    CTaxData_Schedule_3 one;
    one.AllocateMoreEquityEntries(1);
    const QByteArray withNone = writeFormRecord(none, 66080);
    const QByteArray withOne = writeFormRecord(one, 66080);
    // After the record's length, the two records differ first in the little-endian count.
    int at = 4;
    while (at < withNone.size() && withNone[at] == withOne[at])
        ++at;
    ASSERT_LT(at + 4, withNone.size());
    ASSERT_EQ(withOne[at], char(1));

    const qint32 counts[] = {2, 1000000, 0x7fffffff};
    for (qint32 count : counts) {
        SCOPED_TRACE(count);
        QByteArray damaged = withOne;
        std::memcpy(damaged.data() + at, &count, sizeof count);
        CTaxData_Schedule_3 form;
        EXPECT_EQ(readFormRecord(form, damaged, 66080), -1);
        EXPECT_EQ(form.moreEquityEntryCount(), 0);
        EXPECT_EQ(form.fld_moreentry_num.value, 0);
    }

    // A negative count stands for no rows.
    QByteArray negative = withNone;
    const qint32 minusFive = -5;
    std::memcpy(negative.data() + at, &minusFive, sizeof minusFive);
    CTaxData_Schedule_3 form;
    EXPECT_EQ(readFormRecord(form, negative, 66080), 0);
    EXPECT_EQ(form.moreEquityEntryCount(), 0);
    EXPECT_EQ(form.fld_moreentry_num.value, 0);
}

TEST_F(Schedule3Shares, resizing_keeps_the_rows_in_place)
{
    CTaxData_Schedule_3 form;
    form.AllocateMoreEquityEntries(2);
    fillEntry(form.moreEquityEntry(0), 1);
    fillEntry(form.moreEquityEntry(1), 2);
    form.fld_ws_moreentry_num = 4.0;

    form.AllocateMoreEquityEntries(4);
    ASSERT_EQ(form.moreEquityEntryCount(), 4);
    EXPECT_EQ(form.moreEquityEntry(1).fld_name.value, "Share 2");
    EXPECT_TRUE(form.moreEquityEntry(3).fld_name.value.IsEmpty());
    form.AllocateMoreEquityEntries(1);
    ASSERT_EQ(form.moreEquityEntryCount(), 1);
    EXPECT_EQ(form.moreEquityEntry(0).fld_name.value, "Share 1");
    EXPECT_EQ(form.fld_moreentry_num.value, 1);
    form.AllocateMoreEquityEntries(-5);
    EXPECT_EQ(form.moreEquityEntryCount(), 0);
    EXPECT_EQ(form.fld_moreentry_num.value, 0);
    // Only the page applies the wanted number; a resize leaves it alone.
    EXPECT_DOUBLE_EQ(form.fld_ws_moreentry_num.value, 4.0);
    form.FreeMoreEquityEntries();
    EXPECT_DOUBLE_EQ(form.fld_ws_moreentry_num.value, 0.0);
}

TEST_F(Schedule3Shares, copies_compare_sync_and_roll_over_with_their_rows)
{
    CTaxData_Schedule_3 source;
    source.AllocateMoreEquityEntries(2);
    fillEntry(source.moreEquityEntry(0), 1);
    fillEntry(source.moreEquityEntry(1), 2);
    source.fld_ws_moreentry_num = 2.0;
    source.fld_132_percent = 100.0;
    source.fld_107 = 250.0;

    CTaxData_Schedule_3 spouse;
    spouse.fld_132_percent = 50.0;
    spouse.SyncSharedData(&source);
    ASSERT_EQ(spouse.moreEquityEntryCount(), 2);
    EXPECT_DOUBLE_EQ(spouse.fld_107.value, 250.0);
    EXPECT_DOUBLE_EQ(spouse.fld_132_percent.value, 50.0);
    EXPECT_DOUBLE_EQ(spouse.fld_ws_moreentry_num.value, 2.0);

    CTaxData_Schedule_3 copy;
    copy = static_cast<CTaxData_Form &>(source);
    EXPECT_FALSE(copy != source);
    copy.moreEquityEntry(1).fld_disposition.value += 0.005;
    EXPECT_FALSE(copy != source);
    copy.moreEquityEntry(1).fld_name = "Share 3";
    EXPECT_TRUE(copy != source);
    copy = static_cast<CTaxData_Form &>(source);
    copy.AllocateMoreEquityEntries(3);
    EXPECT_TRUE(copy != source);

    copy.ChangeToNewYearData(true);
    EXPECT_EQ(copy.moreEquityEntryCount(), 3);
    copy.ChangeToNewYearData(false);
    EXPECT_EQ(copy.moreEquityEntryCount(), 0);
    EXPECT_EQ(copy.fld_moreentry_num.value, 0);
}

TEST(ContractFormsB, schedule_3_foreclosure_gains_are_halved_and_limited_by_line_19900)
{
    struct Row
    {
        double line12400, line15500, line19900, expected;
    };
    const Row rows[] = {
        {1000.0, -400.0, 10000.0, 500.0}, // a loss in one section counts as 0
        {1000.0, -400.0, 300.0, 300.0},
        {1000.0, -400.0, 499.995, 500.0}, // less than 0.009 over line 19900 stays
        {1000.0, -400.0, -50.0, 0.0}, // a net capital loss leaves nothing
        {600.0, 200.0, 10000.0, 400.0},
    };
    for (const Row &row : rows) {
        CTaxData_Schedule_3 form;
        form.fld_124 = row.line12400;
        form.fld_155 = row.line15500;
        form.fld_19900 = row.line19900;
        EXPECT_NEAR(form.getMortgageForClosureAndConditionSale(), row.expected, 1e-9);
    }
}

TEST(ContractFormsB, schedule_3_life_events_are_the_digits_of_the_ticked_boxes)
{
    CTaxData_Schedule_3 form;
    CString events("old");
    EXPECT_EQ(form.getF17906LifeEvents(events), 0);
    EXPECT_TRUE(events.IsEmpty());
    form.fld_17906_2 = 1;
    form.fld_17906_7 = 1;
    EXPECT_EQ(form.getF17906LifeEvents(events), 2);
    EXPECT_EQ(events, "27");
}

TEST(ContractFormsB, schedule_8_hands_the_t1_the_amounts_of_the_part_that_applies)
{
    TaxData_Sch8_14 form;
    form.fld_Part4_Line7 = 3153.50;
    form.fld_Part4_31000 = 1311.75;
    form.fld_Part4_22200 = 1841.75;
    form.fld_part5_BasePaid = 3000.0;
    form.fld_part5_BasePayable = 3123.45;
    form.fld_part5_EnhPaid = 700.0;
    form.fld_part5_EnhPayable = 631.0;
    form.fld_part5_42100 = 80.0;
    form.fld_part5_31000Need = 20.0;
    form.fld_part5_22200Need = 30.0;
    form.fld_part5_44800 = 40.0;
    form.fld_part5_31000Extra = 5.0;
    form.fld_part5_22200Extra = 6.0;

    // No CPP employment income: Part 4 only.
    CppLines lines = form.getCPPRelatedAmounts();
    EXPECT_FALSE(form.doWeUsePart5());
    EXPECT_DOUBLE_EQ(lines.line30800, 0.0);
    EXPECT_DOUBLE_EQ(lines.line22215, 0.0);
    EXPECT_DOUBLE_EQ(lines.line44800, 0.0);
    EXPECT_DOUBLE_EQ(lines.line42100, 3153.50);
    EXPECT_DOUBLE_EQ(lines.line31000, 1311.75);
    EXPECT_DOUBLE_EQ(lines.line22200, 1841.75);

    // Employment income with contributions missing: Part 5b, the lesser paid or payable.
    form.fld_5549 = 50000.0;
    form.fld_part5_ExtraMissed = 0.009; // entered as 0.01
    lines = form.getCPPRelatedAmounts();
    EXPECT_DOUBLE_EQ(lines.line30800, 3000.0);
    EXPECT_DOUBLE_EQ(lines.line22215, 631.0);
    EXPECT_DOUBLE_EQ(lines.line42100, 80.0);
    EXPECT_DOUBLE_EQ(lines.line44800, 0.0);
    EXPECT_DOUBLE_EQ(lines.line31000, 20.0);
    EXPECT_DOUBLE_EQ(lines.line22200, 30.0);

    // An overpayment: Part 5a (0.004 is entered as 0.00: nothing missed).
    form.fld_part5_ExtraMissed = 0.004;
    lines = form.getCPPRelatedAmounts();
    EXPECT_DOUBLE_EQ(lines.line42100, 0.0);
    EXPECT_DOUBLE_EQ(lines.line44800, 40.0);
    EXPECT_DOUBLE_EQ(lines.line31000, 5.0);
    EXPECT_DOUBLE_EQ(lines.line22200, 6.0);
}

TEST(ContractFormsB, under_deduction_of_schedule_8_and_rc381)
{
    TaxData_Sch8_14 sch8;
    sch8.fld_TotalCPPPayable = 3754.45;
    sch8.fld_CPPPaid = 3754.446; // entered as 3754.45: nothing under-deducted
    EXPECT_DOUBLE_EQ(sch8.getEmpUnderDeduction(), 0.0);
    sch8.fld_CPPPaid = 3754.44; // a cent short
    EXPECT_DOUBLE_EQ(sch8.getEmpUnderDeduction(), 1.0);

    TaxData_RC381 rc381;
    rc381.fld_TotalPayable = 4000.0; // line 49
    rc381.fld_TotalPaid = 3600.0; // line 42
    EXPECT_DOUBLE_EQ(rc381.getUnderDeduction(), 400.0);
    rc381.fld_TotalPaid = 4100.0;
    EXPECT_DOUBLE_EQ(rc381.getUnderDeduction(), 0.0);
}

TEST(ContractFormsB, election_months_are_allowed_by_the_earlier_answers)
{
    struct Row
    {
        bool allowed372, allowed374;
        int sch8Filed, cpt30;
        bool sch8F372, sch8F374, rcF372, rcF374;
    };
    const Row rows[] = {
        {true, true, 0, 2, true, false, true, false},
        {true, true, 1, 2, false, true, false, true},
        // Answer 3 on CPT30: Schedule 8 accepts it whatever the election; RC381 needs none.
        {true, true, -1, 3, false, true, false, false},
        {true, true, 0, 3, true, true, true, true},
        {false, false, 0, 3, false, false, false, false},
    };
    for (const Row &row : rows) {
        TaxData_Sch8_14 sch8;
        TaxData_RC381 rc381;
        sch8.m_line50372Allowed = rc381.m_line50372Allowed = row.allowed372;
        sch8.m_line50374Allowed = rc381.m_line50374Allowed = row.allowed374;
        sch8.fld_iSch8Filed = rc381.fld_iSch8Filed = row.sch8Filed;
        sch8.fld_iCPT30Filed = rc381.fld_iCPT30Filed = row.cpt30;
        EXPECT_EQ(sch8.isF372Allowed(), row.sch8F372);
        EXPECT_EQ(sch8.isF374Allowed(), row.sch8F374);
        EXPECT_EQ(rc381.isF372Allowed(), row.rcF372);
        EXPECT_EQ(rc381.isF374Allowed(), row.rcF374);
    }
}

TEST(ContractFormsB, cpt20_takes_six_t4_rows_and_ignores_others)
{
    TaxData_CPT20_New form;
    form.setEntryN(3, 12000.0, 500.0, 20.0);
    form.setEntryN(0, 1.0, 1.0, 1.0);
    form.setEntryN(7, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(3).t4Earnings.value, 12000.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(3).cpp.value, 500.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(3).qpp.value, 20.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(1).t4Earnings.value, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(6).t4Earnings.value, 0.0);

    form.fld_emp_rows.row(3).otherEarnings = 300.0; // the user's own entry stays
    form.clearEntry();
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(3).t4Earnings.value, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(3).cpp.value, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_emp_rows.row(3).otherEarnings.value, 300.0);

    form.fld_F50373 = 0.004; // entered as 0.00
    EXPECT_FALSE(form.hadElectedIncomeToPayCPP());
    form.fld_F50399 = 0.009; // entered as 0.01
    EXPECT_TRUE(form.hadElectedIncomeToPayCPP());
    EXPECT_TRUE(form.hadElectedF399IncomeToPayCPP());
    form.fld_F50399 = 0.0;
    form.fld_F50373 = 10.0;
    EXPECT_TRUE(form.hadElectedIncomeToPayCPP());
    EXPECT_FALSE(form.hadElectedF399IncomeToPayCPP());
}

TEST(ContractFormsB, schedule_7_carries_unused_contributions_into_the_new_year)
{
    TaxData_Sch7 form;
    form.fld_Unused = 1234.56;
    form.fld_1 = 10.0;
    form.fld_2 = 99.0;
    EXPECT_TRUE(form.ShouldBeImported(0, 9));
    form.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(form.fld_1.value, 1234.56); // last year's line 23 is this year's line 1
    EXPECT_DOUBLE_EQ(form.fld_2.value, 0.0);

    TaxData_Sch7 kept;
    kept.fld_Unused = 500.0;
    kept.fld_1 = 10.0;
    kept.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(kept.fld_1.value, 10.0);

    TaxData_Sch7 nothing;
    nothing.fld_Unused = 0.004; // entered as 0.00
    EXPECT_FALSE(nothing.ShouldBeImported(0, 9));
}

TEST(ContractFormsB, worksheets_feed_their_lines)
{
    TaxData_T1032_New split;
    split.m_ws68020.fld_6802 = 5000.0;
    split.m_ws68020.fld_IneligiblePensionIncome = 6000.0;
    split.CalculateMaxSplitInc();
    EXPECT_DOUBLE_EQ(split.fld_68020.value, 5000.0);
    EXPECT_DOUBLE_EQ(split.getF5344(), 5000.0); // never more than the pension it is part of

    TaxData_Sch4 investment;
    investment.m_wsInterest2.fld_ws_9909_2 = 100.0;
    investment.m_wsInterest2.fld_ws_9910_2 = 50.0;
    investment.CalculateLine121Interest2ByWorkSheet();
    EXPECT_DOUBLE_EQ(investment.fld_interest_2.value, 150.0);
    investment.m_wsForeignSource.fld_foreginsource_fromslip = 70.0;
    investment.m_wsForeignSource.fld_foreginsource_other = 30.0;
    investment.CalculateForeignSourceByWorkSheet();
    EXPECT_DOUBLE_EQ(investment.fld_foreign_source.value, 100.0);
    investment.m_wsCharge1.fld_carrycharge_slip = 25.0;
    investment.m_wsCharge1.fld_carrycharge_other = 15.0;
    investment.CalculateLine221CarryingChargeByWorkSheet();
    EXPECT_DOUBLE_EQ(investment.fld_charge_rows.row(1).amount.value, 40.0);

    TaxData_T2125_New business(125);
    business.m_wsBusiSales.fld_ws_a = 45000.0;
    business.m_wsProfFee.fld_ws_a = 12000.0;
    business.CalculateBusinessFee();
    EXPECT_DOUBLE_EQ(business.fld_busi_sales.value, 45000.0);
    EXPECT_DOUBLE_EQ(business.fld_prof_fee.value, 12000.0);
}

TEST(ContractFormsB, statements_are_shared_below_a_whole_ownership)
{
    struct Row
    {
        double percent;
        bool shared;
    };
    const Row rows[]
        = {{100.0, false}, {99.995, false}, {99.99, true}, {0.0, true}, {100.5, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.percent);
        TaxData_T2121New fishing;
        fishing.fld_percentowner = row.percent;
        EXPECT_EQ(fishing.IsShared(), row.shared);
        TaxData_T2125_New business(125);
        business.fld_percentowner = row.percent;
        EXPECT_EQ(business.IsShared(), row.shared);
        TaxData_T1163New agri;
        agri.fld_yourshare = row.percent;
        EXPECT_EQ(agri.IsShared(), row.shared);
        TaxData_T2042New farm;
        farm.fld_percentowner = row.percent;
        EXPECT_EQ(farm.IsShared(), row.shared);
        TaxData_T776New rental;
        rental.fld_ownership_percent = row.percent;
        EXPECT_EQ(rental.IsShared(), row.shared);
    }
}

TEST(ContractFormsB, statements_are_named_after_their_business)
{
    TaxData_T2125_New business(125);
    business.fld_businessname = " ";
    CString name;
    business.GetDisplayName(name);
    EXPECT_EQ(name, " ");
    TaxData_T2042New farm;
    farm.fld_farmname = "North Field";
    farm.GetDisplayName(name);
    EXPECT_EQ(name, "North Field");
    TaxData_T2121New fishing;
    fishing.GetDisplayName(name);
    EXPECT_TRUE(name.IsEmpty());
    CTaxData_T5013 partnership;
    partnership.fld_partnership_rows.row(1).name = "Partners";
    name = "x";
    partnership.GetDisplayName(name);
    EXPECT_TRUE(name.IsEmpty());
}

class T5013Entries : public ::testing::Test
{
protected:
    CTaxData_T5013 form;
};

TEST_F(T5013Entries, queries_count_the_first_four_entries_in_use)
{
    EXPECT_EQ(form.GetCountOfSFDForms(), 0);
    EXPECT_DOUBLE_EQ(form.GetTotalNonLossNetIncome(), 0.0);

    form.fld_partnership_rows.row(1).businesstype = 0;
    form.fld_partnership_rows.row(1).netincome = 0.01; // a cent counts
    form.fld_partnership_rows.row(2).businesstype = 0;
    form.fld_partnership_rows.row(2).netincome = 0.004; // entered as 0.00
    form.fld_partnership_rows.row(3).businesstype = 0;
    form.fld_partnership_rows.row(3).netincome = -50.0;
    form.fld_partnership_rows.row(5).businesstype = 2; // stored only
    form.fld_partnership_rows.row(5).netincome = 900.0;
    EXPECT_EQ(form.HaveRentalIncome(), 3);
    EXPECT_EQ(form.HaveBusinessIncome(), 0);
    EXPECT_EQ(form.GetCountOfSFDForms(), 3);
    EXPECT_DOUBLE_EQ(form.GetTotalNonLossNetIncome(), 0.01);

    form.fld_partnership_rows.row(1).businesstype = 4;
    form.fld_partnership_rows.row(2).businesstype = 5;
    form.fld_partnership_rows.row(3).businesstype = 6;
    form.fld_partnership_rows.row(4).businesstype = 9; // only from a damaged file
    EXPECT_EQ(form.HaveFarmIncome(), 2);
    EXPECT_EQ(form.HaveFishIncome(), 1);
    EXPECT_EQ(form.GetCountOfSFDForms(), 4);
    EXPECT_EQ(form.GetCountOfBarcodeSFDForms(), 3);
    EXPECT_EQ(form.HaveRentalIncome() + form.HaveProfessionalIncome() + form.HaveCommissionIncome()
            + form.HaveBusinessIncome(),
        0);
}

TEST_F(T5013Entries, calculation_clamps_shares_and_totals_by_kind_one_pass_behind)
{
    form.fld_partnership_rows.row(1).share = -5.0;
    form.fld_partnership_rows.row(2).share = 150.0;
    form.fld_partnership_rows.row(3).share = 40.0;
    form.fld_partnership_rows.row(5).share = -5.0;
    form.fld_partnership_rows.row(1).businesstype = 4;
    form.fld_partnership_rows.row(1).grossincome = 1000.0;
    form.fld_ws_netincome_1.fld_ws_9946 = 200.0;
    form.fld_partnership_rows.row(2).businesstype = 5;
    form.fld_partnership_rows.row(2).grossincome = 500.0;
    form.fld_ws_netincome_2.fld_ws_9946 = -50.0;
    form.fld_partnership_rows.row(3).businesstype = 1;
    form.fld_partnership_rows.row(3).accountmethod = 0;

    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_partnership_rows.row(1).share.value, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_partnership_rows.row(2).share.value, 100.0);
    EXPECT_DOUBLE_EQ(form.fld_partnership_rows.row(3).share.value, 40.0);
    EXPECT_DOUBLE_EQ(form.fld_partnership_rows.row(5).share.value, -5.0);
    EXPECT_EQ(form.fld_partnership_rows.row(3).accountmethod.value, 1);
    // The net incomes take the worksheet totals as they stood before this pass.
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::FarmingGross], 1500.0);
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::FarmingNet], 0.0);

    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_partnership_rows.row(1).netincome.value, 200.0);
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::FarmingGross], 1500.0);
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::FarmingNet], 150.0);
    EXPECT_DOUBLE_EQ(form.m_typeTotals[CTaxData_T5013::RentalGross], 0.0);
}
