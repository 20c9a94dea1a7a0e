// The AgriStability statement: its record's defaults, lifecycle, calculation worked by hand from
// the form's lines, and validation.
#include "TaxData_T1163New.h"

#include <QDate>

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

struct T1163 : ::testing::Test
{
    TaxData_T1163New farm;

    std::vector<std::string> validate()
    {
        std::list<CString> messages {"earlier"};
        const int count = farm.Validate(0, messages);
        EXPECT_EQ(messages.front(), "earlier");
        messages.pop_front();
        EXPECT_EQ(count, int(messages.size()));
        std::vector<std::string> texts;
        for (const CString &m : messages)
            texts.push_back(m.toStdString());
        return texts;
    }
    bool reports(const std::string &message)
    {
        for (const std::string &m : validate()) {
            if (m == message)
                return true;
        }
        return false;
    }
    // A statement that passes every check.
    void complete()
    {
        farm.fld_CompleteCycle = 0;
        farm.fld_bPublicOfficer = 1;
        farm.fld_farmsteadprov = 9;
        farm.fld_farmname = "North Field";
        farm.fld_addr = "12 Concession Road";
        farm.fld_postcode = "K0A 1B0";
        farm.fld_soleowner = 0;
        farm.fld_accountmethod = 1;
        farm.fld_industry_code = "111110";
        farm.fld_NISA_number = "12345678";
        farm.fld_bReviewSupportFld = 1;
    }
};

const char *const kShareTotalMessage
    = "The total of all partners' ownership percentage doesn't equal 100 percent.";

} // namespace

TEST_F(T1163, a_new_statement_holds_its_defaults)
{
    EXPECT_DOUBLE_EQ(farm.fld_yourshare.value, 100);
    for (const CIntField *answer : {&farm.fld_CompleteCycle,
             &farm.fld_UnableDisaster,
             &farm.fld_bPublicOfficer,
             &farm.fld_soleowner,
             &farm.fld_accountmethod,
             &farm.fld_elect_105,
             &farm.fld_extra_cca,
             &farm.fld_extra_cca_count})
        EXPECT_EQ(answer->value, -1);
    EXPECT_EQ(farm.fld_iContactProv.value, 0);
    EXPECT_EQ(farm.fld_farmsteadprov.value, 0);
    for (const CStringField *phone : {&farm.fld_telephone,
             &farm.fld_cellphone,
             &farm.fld_fax,
             &farm.fld_contact_tel,
             &farm.fld_contact_cell,
             &farm.fld_contact_fax})
        EXPECT_EQ(phone->value, "(000)-0000000");
    EXPECT_EQ(farm.fld_beginperiod.value, QDate(2023, 1, 1));
    EXPECT_EQ(farm.fld_endperiod.value, QDate(2023, 12, 31));
    // The sharable base's two fields come first, then position 1 of the record; Area A's 18
    // typed claims come last.
    ASSERT_EQ(farm.fields().size(), 924u);
    EXPECT_EQ(farm.fields()[2 + 240], farm.FindField("fld_9896"));
    EXPECT_EQ(farm.fields()[2 + 240], &farm.fld_9896);
    EXPECT_EQ(farm.FindField("fld_9896_1"), nullptr);
}

TEST_F(T1163, only_a_pin_of_exactly_eight_zeros_is_asked_about)
{
    const struct
    {
        const char *pin;
        bool warned;
    } cases[] = {{"00000000", true}, {"0000000", false}, {" 00000000", false}, {"", false}};
    for (const auto &c : cases) {
        farm.fld_NISA_number = c.pin;
        std::list<CString> messages;
        farm.Warning(messages);
        ASSERT_EQ(messages.size(), c.warned ? 1u : 0u) << c.pin;
        if (c.warned) {
            EXPECT_EQ(messages.front(),
                "Please confirm you want the AgriStability and AgriInvest PIN entered as 8 zeros "
                "on page 1 of form T1163?");
        }
    }
}

TEST_F(T1163, the_spouse_copy_keeps_its_pin_first_partner_and_share)
{
    for (const bool ownShare : {false, true}) {
        SCOPED_TRACE(ownShare);
        TaxData_T1163New edited;
        edited.fld_yourshare = 60;
        edited.fld_bOverwritePercentIfShared = ownShare ? 1 : 0;
        edited.fld_farmname = "Edited farm";
        edited.fld_NISA_number = "11111111";
        edited.fld_partner_rows.row(1).pin = "22222222";
        edited.fld_partner_rows.row(1).firstName = "Edited";
        edited.fld_partner_rows.row(1).businessName = "Edited Ltd";
        edited.fld_partner_rows.row(1).share = 10;
        edited.fld_partner_rows.row(2).pin = "33333333";
        edited.fld_your_pin = "11111111";
        TaxData_T1163New copy;
        copy.fld_yourshare = 25;
        copy.fld_NISA_number = "44444444";
        copy.fld_partner_rows.row(1).pin = "55555555";
        copy.fld_partner_rows.row(1).lastName = "Own";
        copy.fld_partner_rows.row(1).share = 30;
        copy.SyncSharedData(&edited);
        EXPECT_DOUBLE_EQ(copy.fld_yourshare.value, ownShare ? 25 : 40);
        EXPECT_EQ(copy.fld_NISA_number.value, "44444444");
        EXPECT_EQ(copy.fld_partner_rows.row(1).pin.value, "55555555");
        EXPECT_EQ(copy.fld_partner_rows.row(1).firstName.value, "");
        EXPECT_EQ(copy.fld_partner_rows.row(1).lastName.value, "Own");
        EXPECT_EQ(copy.fld_partner_rows.row(1).businessName.value, "");
        EXPECT_DOUBLE_EQ(copy.fld_partner_rows.row(1).share.value, 30);
        EXPECT_EQ(copy.fld_farmname.value, "Edited farm");
        EXPECT_EQ(copy.fld_partner_rows.row(2).pin.value, "33333333");
        EXPECT_EQ(copy.fld_your_pin.value, "11111111");
        EXPECT_EQ(copy.fld_bOverwritePercentIfShared.IsChecked(), ownShare);
    }
}

TEST_F(T1163, the_new_year_opens_with_last_years_closing_ucc_only)
{
    farm.row(3).classNumber = 10;
    farm.row(3).uccEnd = 1234.56;
    farm.row(3).uccStart = 99;
    TaxData_T1163New kept;
    kept.row(3).uccEnd = 1234.56;
    kept.row(3).uccStart = 99;
    farm.ChangeToNewYearData(false);
    kept.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(farm.row(3).uccStart.value, 1234.56);
    EXPECT_DOUBLE_EQ(farm.row(3).classNumber.value, 10);
    EXPECT_DOUBLE_EQ(kept.row(3).uccStart.value, 99);
    EXPECT_TRUE(farm.ShouldBeImported(0, Province::ON));
}

TEST_F(T1163, class_10_aiip_additions_get_no_half_year_cut_and_take_the_adjustment)
{
    farm.row(1).classNumber = 10;
    farm.row(1).additions = 10000;
    farm.row(1).additionsAiip = 10000;
    farm.row(1).adjustmentAiip = 5000;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.row(1).rate.value, 30);
    EXPECT_DOUBLE_EQ(farm.row(1).halfYear.value, 0);
    EXPECT_DOUBLE_EQ(farm.row(1).base.value, 15000);
    EXPECT_DOUBLE_EQ(farm.row(1).claim.value, 4500);
    EXPECT_DOUBLE_EQ(farm.row(1).uccEnd.value, 5500);
    EXPECT_DOUBLE_EQ(farm.fld_a_cca.value, 4500);
    EXPECT_DOUBLE_EQ(farm.fld_a_cca_forprint.value, 4500);
}

TEST_F(T1163, line_9936_adds_area_a_and_pre_1972_less_the_home_cca)
{
    // Class 8, 10,000 added: half-year 5,000, base 5,000, claim 1,000; 200 of it personal.
    farm.row(1).classNumber = 8;
    farm.row(1).additions = 10000;
    farm.fld_cca_usehome = 200;
    // A rate of 120 is cut to 100, so the allowance is the cost.
    farm.fld_areaA_1972_rows.row(2).cost = 1000;
    farm.fld_areaA_1972_rows.row(2).rate = 120;
    farm.fld_areaA_1972_rows.row(4).cost = 500;
    farm.fld_areaA_1972_rows.row(4).rate = 10;
    farm.fld_areaB_CCA = 300;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.row(1).claim.value, 1000);
    EXPECT_DOUBLE_EQ(farm.fld_a_cca.value, 800);
    EXPECT_DOUBLE_EQ(farm.fld_areaA_1972_rows.row(2).rate.value, 100);
    EXPECT_DOUBLE_EQ(farm.fld_areaA_1972_rows.row(2).CCA.value, 1000);
    EXPECT_DOUBLE_EQ(farm.fld_areaA_1972_rows.row(4).CCA.value, 50);
    EXPECT_DOUBLE_EQ(farm.fld_areaA_1972_CCA_6.value, 1050);
    // 800 + 1,050 - 300.
    EXPECT_DOUBLE_EQ(farm.fld_9936.value, 1550);
    EXPECT_DOUBLE_EQ(farm.fld_total_E.value, 1550);
    farm.fld_areaB_CCA = 5000;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_9936.value, 0);
}

TEST_F(T1163, a_loss_is_reduced_by_the_home_expenses_up_to_the_loss)
{
    struct Case
    {
        double allowable;
        double homeTotal;
        double adjustment;
        double after;
    };
    // Home total: 1,000 carried forward + heat 2,000 (+ 0.00 elsewhere) = 3,000.
    const Case cases[] = {{5000, 3000, 3000, -2000},
        {2000, 3000, 2000, 0},
        {0.01, 3000, 0.01, 0}, // a loss of a cent is taken up too
        {0, 3000, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.allowable);
        TaxData_T1163New f;
        f.fld_soleowner = 0;
        f.fld_9661 = c.allowable;
        f.fld_areaB_CCAforward = 1000;
        f.fld_areaB_heat = 2000;
        f.fld_9974 = 100;
        f.Calculate01();
        EXPECT_DOUBLE_EQ(f.fld_areaB_subtotal.value, 2000);
        EXPECT_DOUBLE_EQ(f.fld_areaB_total.value, c.homeTotal);
        EXPECT_DOUBLE_EQ(f.fld_9944.value, -c.allowable);
        EXPECT_DOUBLE_EQ(f.fld_9934.value, c.adjustment);
        EXPECT_DOUBLE_EQ(f.fld_9934_after.value, c.after);
        EXPECT_DOUBLE_EQ(f.fld_9946.value, c.after + 100);
    }
}

TEST_F(T1163, income_and_expense_totals_run_down_to_line_9946)
{
    farm.fld_qualifypayment_rows.row(1).code = " 0 02 ";
    farm.fld_qualifypayment_rows.row(1).sales = 30000;
    farm.fld_qualifypayment_rows.row(29).sales = 5000;
    farm.fld_9540 = 1000;
    farm.fld_9614 = 500;
    farm.fld_9600_rows.row(5).amount = 250;
    farm.fld_qualifypur_rows.row(1).specify = "Typed";
    farm.fld_qualifypur_rows.row(1).code = "123";
    farm.fld_qualifypur_rows.row(1).amount = 700;
    farm.fld_qualifypur_rows.row(15).code = " 5 75";
    farm.fld_qualifypur_rows.row(15).amount = 300;
    farm.fld_9661 = 2000;
    farm.fld_9953 = 1000;
    farm.fld_9760 = 400;
    farm.fld_9938 = 100;
    farm.fld_9896 = 50;
    farm.fld_9896_rows.row(12).amount = 50;
    farm.fld_9940 = 1000;
    farm.fld_9941 = 200;
    farm.fld_9942 = 300;
    farm.fld_9951 = 25;
    farm.fld_soleowner = 1;
    farm.fld_yourshare = 40;
    farm.fld_NISA_number = "123456789012";
    farm.Calculate01();
    EXPECT_EQ(farm.fld_qualifypayment_rows.row(1).code.value, "002");
    // A: 30,000 + 5,000; B: 1,000 + 500 + 250; gross 36,750.
    EXPECT_DOUBLE_EQ(farm.fld_9950.value, 35000);
    EXPECT_DOUBLE_EQ(farm.fld_total_B.value, 1750);
    EXPECT_DOUBLE_EQ(farm.fld_9959.value, 36750);
    EXPECT_DOUBLE_EQ(farm.fld_9959_1.value, 36750);
    EXPECT_EQ(farm.fld_qualifypur_rows.row(1).specify.value, "Point of sale adjustments");
    EXPECT_EQ(farm.fld_qualifypur_rows.row(1).code.value, "575");
    EXPECT_EQ(farm.fld_qualifypur_rows.row(15).code.value, "575");
    // C: 700 + 300; D: 2,000 + 1,000; E: 400 + 100 + 50 + 50; total 4,600.
    EXPECT_DOUBLE_EQ(farm.fld_9960.value, 1000);
    EXPECT_DOUBLE_EQ(farm.fld_total_D.value, 3000);
    EXPECT_DOUBLE_EQ(farm.fld_total_E.value, 600);
    EXPECT_DOUBLE_EQ(farm.fld_9968.value, 4600);
    EXPECT_DOUBLE_EQ(farm.fld_9960_1.value, 1000);
    EXPECT_DOUBLE_EQ(farm.fld_total_D_1.value, 3000);
    EXPECT_DOUBLE_EQ(farm.fld_total_E_1.value, 600);
    EXPECT_DOUBLE_EQ(farm.fld_9968_1.value, 4600);
    // 36,750 - 4,600 = 32,150; A 31,150; B 500; C 31,650; D 40 % = 12,660; F 12,685.
    EXPECT_DOUBLE_EQ(farm.fld_9969.value, 32150);
    EXPECT_DOUBLE_EQ(farm.fld_9940_after.value, 31150);
    EXPECT_DOUBLE_EQ(farm.fld_9942_after.value, 500);
    EXPECT_DOUBLE_EQ(farm.fld_a.value, 31650);
    EXPECT_DOUBLE_EQ(farm.fld_b.value, 12660);
    EXPECT_DOUBLE_EQ(farm.fld_9944.value, 12685);
    EXPECT_DOUBLE_EQ(farm.fld_9934.value, 0);
    EXPECT_DOUBLE_EQ(farm.fld_9946.value, 12685);
    // The PIN is copied whole, longer than its own field or not.
    EXPECT_EQ(farm.fld_your_pin.value, "123456789012");

    // A sole proprietor owns it all; a share above 100 is cut.
    farm.fld_soleowner = 0;
    farm.fld_yourshare = 40;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_yourshare.value, 100);
    EXPECT_DOUBLE_EQ(farm.fld_b.value, 31650);
    farm.fld_soleowner = -1;
    farm.fld_yourshare = 150;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_yourshare.value, 100);
}

TEST_F(T1163, gross_income_is_never_negative)
{
    farm.fld_qualifypayment_rows.row(3).sales = -500;
    farm.fld_9605 = 200;
    farm.fld_9663 = 100;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_9959.value, 0);
    EXPECT_DOUBLE_EQ(farm.fld_9959_1.value, 0);
    EXPECT_DOUBLE_EQ(farm.fld_9969.value, -100);
}

TEST_F(T1163, business_parts_of_additions_and_dispositions_make_lines_9925_to_9928)
{
    farm.fld_areaC_rows.row(1).amount = 1000;
    farm.fld_areaC_rows.row(1).personalPart = 400;
    farm.fld_areaC_rows.row(7).amount = 500;
    farm.fld_areaC_rows.row(7).personalPart = 800;
    farm.fld_areaD_rows.row(3).amount = 300;
    farm.fld_areaE_rows.row(6).amount = 250;
    farm.fld_areaE_rows.row(6).personalPart = 50;
    farm.fld_areaF_rows.row(2).amount = 90;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_areaC_rows.row(1).businessPart.value, 600);
    EXPECT_DOUBLE_EQ(farm.fld_areaC_rows.row(7).businessPart.value, 0);
    EXPECT_DOUBLE_EQ(farm.fld_9925.value, 600);
    EXPECT_DOUBLE_EQ(farm.fld_9927.value, 300);
    EXPECT_DOUBLE_EQ(farm.fld_9926.value, 200);
    EXPECT_DOUBLE_EQ(farm.fld_9928.value, 90);
}

TEST_F(T1163, the_calculation_fills_the_epop_total_and_clears_the_disaster_answer)
{
    farm.epopRow(1).pcnt = 30;
    farm.epopRow(8).pcnt = 20.5;
    farm.fld_epop_limit = 1234;
    farm.fld_CompleteCycle = 1;
    farm.fld_UnableDisaster = 0;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_epop_pcnt_total.value, 50.5);
    EXPECT_DOUBLE_EQ(farm.fld_epop_limit.value, 1234);
    EXPECT_EQ(farm.fld_UnableDisaster.value, 0);
    farm.fld_CompleteCycle = 0;
    farm.Calculate01();
    EXPECT_EQ(farm.fld_UnableDisaster.value, -1);
}

TEST_F(T1163, a_new_statement_lists_its_missing_answers_in_order)
{
    const std::vector<std::string> expected = {
        "Answer whether a production cycle on at least one of the commodities was completed.",
        "Answer whether any current or former federal public office holder or employee of "
        "Agriculture and Agri-Food Canada participated in the preparation of this form.",
        "Please choose the province of main farmstead on page 1.",
        "Please enter the farm name and make sure the name is less than 24 characters.",
        "Please enter the address and postcode of the farm.",
        "Please specify the ownership type on page 2.",
        "Select the accounting method on page 2.",
        "Please enter the industry code.",
        "AgriStability and AgriInvest PIN is invalid, make sure it's 8 digits.",
        "Postal code should be in format of ANA NAN, leaving a space in the middle.",
        "Please review the supporting fields for net farm income. Check the checkbox of "
        "reviewing supporting fields on page 4.",
    };
    EXPECT_EQ(validate(), expected);
    complete();
    EXPECT_EQ(validate(), std::vector<std::string>());
}

TEST_F(T1163, answers_names_and_partnership_are_checked)
{
    const char *const disaster = "Answer whether you are unable to complete a production cycle "
                                 "due to disaster circumstances.";
    complete();
    farm.fld_CompleteCycle = 1;
    EXPECT_TRUE(reports(disaster));
    farm.fld_UnableDisaster = 1;
    EXPECT_FALSE(reports(disaster));

    const char *const farmName
        = "Please enter the farm name and make sure the name is less than 24 characters.";
    farm.fld_farmname = "  123456789012345678901234 ";
    EXPECT_FALSE(reports(farmName));
    farm.fld_farmname = "1234567890123456789012345";
    EXPECT_TRUE(reports(farmName));
    farm.fld_farmname = "North Field";

    farm.fld_partnernumber = "123456789";
    EXPECT_EQ(validate(), std::vector<std::string>());
    farm.fld_partnernumber = "";
    farm.fld_soleowner = 1;
    farm.fld_yourshare = 100;
    EXPECT_EQ(validate(),
        (std::vector<std::string> {
            "Fill the partnership name, number and partner information on page 4.",
            "Please enter partnership number on page 4, and make sure it's in format NNNNNNNNN."}));

    complete();
    farm.fld_hasContact = 1;
    farm.fld_contact_fn = "Ann";
    farm.fld_contact_tel = "555-1234";
    farm.fld_contact_postcode = "12345";
    EXPECT_EQ(validate(),
        (std::vector<std::string> {"Please complete contact person firstname and lastname.",
            "The province of contact person is not answered.",
            "Contact person's telephone and/or fax number is not correct.",
            "Postal code should be in format of ANA NAN, leaving a space in the middle."}));
}

TEST_F(T1163, cash_only_amounts_need_the_cash_method)
{
    const char *const cash = "Accounting method should be Cash since field 9937, 9938, 9941, "
                             "and/or 9942 is claimed.";
    complete();
    farm.fld_9941 = 10;
    EXPECT_FALSE(reports(cash));
    farm.fld_accountmethod = 0;
    EXPECT_TRUE(reports(cash));
    farm.fld_accountmethod = -1;
    EXPECT_TRUE(reports(cash));
    EXPECT_TRUE(reports("Select the accounting method on page 2."));
}

TEST_F(T1163, the_fiscal_period_must_end_in_2023)
{
    const char *const period = "Invalid business period dates were entered.";
    const struct
    {
        QDate begin;
        QDate end;
        bool valid;
    } cases[] = {{QDate(2022, 7, 1), QDate(2023, 6, 30), true},
        {QDate(2023, 1, 1), QDate(2024, 1, 31), false},
        {QDate(2023, 12, 31), QDate(2023, 1, 1), false},
        {QDate(2021, 12, 1), QDate(2023, 1, 31), false}};
    complete();
    for (const auto &c : cases) {
        farm.fld_beginperiod = c.begin;
        farm.fld_endperiod = c.end;
        EXPECT_EQ(reports(period), !c.valid) << c.end.toString().toStdString();
    }
}

TEST_F(T1163, row_codes_are_checked_against_the_program_list)
{
    const char *const badSale
        = "There is invalid commodity or program payment code in page 2 section 4.";
    const char *const missingSale
        = "Some qualifying commodities and program payments code is missing.";
    const char *const badPurchase
        = "There is invalid commodity or program payment code in page 3 section 5.";
    const char *const missingPurchase
        = "Some qualifying commodities and repayments of program benefits code is missing.";
    complete();
    farm.fld_qualifypayment_rows.row(4).sales = 10;
    farm.fld_qualifypayment_rows.row(9).sales = 10;
    EXPECT_EQ(validate(), std::vector<std::string> {missingSale});
    farm.fld_qualifypayment_rows.row(4).code = "002";
    farm.fld_qualifypayment_rows.row(9).code = "002";
    EXPECT_EQ(validate(), std::vector<std::string>());
    farm.fld_qualifypayment_rows.row(9).code = "2";
    farm.fld_qualifypayment_rows.row(29).code = "999";
    EXPECT_EQ(validate(), std::vector<std::string> {badSale});

    farm.fld_qualifypayment_rows.row(9).code = "002";
    farm.fld_qualifypayment_rows.row(29).code = "";
    farm.fld_qualifypur_rows.row(1).amount = 50;
    farm.fld_qualifypur_rows.row(1).code = "";
    EXPECT_EQ(validate(), std::vector<std::string>());
    farm.fld_qualifypur_rows.row(2).amount = 50;
    EXPECT_EQ(validate(), std::vector<std::string> {missingPurchase});
    farm.fld_qualifypur_rows.row(2).code = "765";
    EXPECT_EQ(validate(), std::vector<std::string> {badPurchase});
    // The calculation puts 575 in row 1, and 575 is a code of the list.
    farm.fld_qualifypur_rows.row(2).code = "575";
    farm.Calculate01();
    EXPECT_EQ(validate(), std::vector<std::string>());
}

TEST_F(T1163, the_shares_add_up_to_100_within_the_window)
{
    const struct
    {
        double own;
        double partner1;
        double partner2;
        bool valid;
    } cases[] = {{33.33, 33.33, 33.33, false},
        {33.331, 33.33, 33.33, true},
        {33.348, 33.33, 33.33, true},
        {33.349, 33.33, 33.33, false},
        {100, 0, 0, true}};
    complete();
    farm.fld_soleowner = 1;
    farm.fld_partnernumber = "123456789";
    farm.fld_partner_rows.row(1).businessName = "Ridge Farms";
    farm.fld_partner_rows.row(1).pin = "87654321";
    farm.fld_partner_rows.row(2).businessName = "Creek Farms";
    farm.fld_partner_rows.row(2).pin = "87654322";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.own);
        farm.fld_yourshare = c.own;
        farm.fld_partner_rows.row(1).share = c.partner1;
        farm.fld_partner_rows.row(2).share = c.partner2;
        const std::vector<std::string> messages = validate();
        EXPECT_EQ(!messages.empty() && messages.front() == kShareTotalMessage, !c.valid);
    }
}

TEST_F(T1163, partners_need_a_name_a_share_and_their_own_pin)
{
    complete();
    farm.fld_soleowner = 1;
    farm.fld_partnernumber = "123456789";
    farm.fld_yourshare = 60;
    farm.fld_partner_rows.row(1).firstName = "Ann";
    farm.fld_partner_rows.row(1).share = 40;
    farm.fld_partner_rows.row(2).pin = "12345678";
    farm.fld_partner_rows.row(3).lastName = "Named";
    EXPECT_EQ(validate(),
        (std::vector<std::string> {"Duplicate partners' PIN. numbers were entered.",
            "Tax payer's ownership or partner's ownership percentage can NOT be zero.",
            "Partner's firstname or lastname, or business name is missing at row 1.",
            "Partner's PIN at row 1 is empty."}));

    farm.fld_partner_rows.row(2).pin = "";
    farm.fld_partner_rows.row(3).lastName = "";
    farm.fld_partner_rows.row(1).lastName = "Lee";
    farm.fld_partner_rows.row(1).pin = "1234";
    farm.fld_partner_rows.row(4).businessName = "A@B";
    EXPECT_EQ(validate(),
        (std::vector<std::string> {"Partner's names and numbers have invalid characters.",
            "Tax payer's ownership or partner's ownership percentage can NOT be zero.",
            "Partner's PIN at row 1 invalid"}));
}

TEST_F(T1163, forbidden_characters_in_farm_and_contact_texts)
{
    complete();
    farm.fld_BusinessNumber = "12345~";
    farm.fld_contact_city = "Home;town";
    EXPECT_EQ(validate(),
        (std::vector<std::string> {
            "Farm name/address, business number and partnership ID have invalid characters.",
            "AgriStability and AgriInvest contact person's name, address and city have invalid "
            "characters."}));
}

TEST_F(T1163, the_form_tree_names_the_statement_after_its_farm)
{
    CString name;
    farm.GetDisplayName(name);
    CString plain;
    farm.CTaxData_Form::GetDisplayName(plain);
    EXPECT_EQ(name, plain);
    farm.fld_farmname = " ";
    farm.GetDisplayName(name);
    EXPECT_EQ(name, " ");
}
