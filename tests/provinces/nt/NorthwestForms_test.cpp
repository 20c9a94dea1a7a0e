#include "FormRecord.h"
#include "NTTaxManager.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double tiny = 1e-6;

class NT479 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        credit.setMainTaxProvince(Province::NT);
        credit.m_dForeignIncomeLimit = 0.0;
    }

    TaxData_NT_Credit credit;
};

TEST_F(NT479, the_credit_follows_the_bands_of_adjusted_net_income)
{
    const struct
    {
        double income, credit;
        bool bandShown;
    } cases[] = {{10000.0, 260.0, true},
        {30000.0, 537.0, true}, // 312 + 18,000 x 1.25 %
        {60000.0, 882.0, true}, // 762 + 12,000 x 1 %
        {66000.0, 942.0, true},
        {70000.0, 942.0, false}};
    for (const auto &c : cases) {
        credit.fld_fromline236 = c.income;
        credit.Calculate01();
        EXPECT_NEAR(credit.fld_62460.value, c.credit, tiny) << c.income;
        EXPECT_NEAR(credit.fld_Amt6250.value, c.bandShown ? c.credit : 0.0, tiny) << c.income;
        EXPECT_NEAR(credit.fld_AdjInc.value, c.bandShown ? c.income : 0.0, tiny) << c.income;
        EXPECT_NEAR(credit.fld_62510.value, c.credit, tiny) << c.income;
    }
}

TEST_F(NT479, deductions_and_treaty_income_reduce_the_income_but_not_below_zero)
{
    credit.fld_fromline236 = 10000.0;
    credit.fld_fromline250 = 12000.0;
    credit.Calculate01();
    EXPECT_EQ(credit.fld_temp_3.value, 0.0);
    credit.fld_fromline250 = 0.0;
    credit.fld_6054 = 3000.0;
    credit.m_dForeignIncomeLimit = 2000.0;
    credit.Calculate01();
    EXPECT_EQ(credit.fld_6054.value, 2000.0);
    EXPECT_NEAR(credit.fld_62460.value, 8000.0 * 0.026, tiny);
}

TEST_F(NT479, the_supplement_of_a_single_claimant_and_of_a_couple)
{
    credit.fld_fromline236 = 10000.0;
    credit.fld_bClaimCostLivingSupplement.value = 1;
    credit.Calculate01();
    EXPECT_NEAR(credit.fld_6247_after.value, 350.0, tiny);
    EXPECT_NEAR(credit.fld_temp_12.value, 260.0, tiny);
    EXPECT_NEAR(credit.fld_62490.value, 90.0, tiny);
    EXPECT_NEAR(credit.fld_62510.value, 350.0, tiny);

    credit.m_bHasSpouse = true;
    credit.fld_6248 = 537.0;
    credit.Calculate01();
    EXPECT_NEAR(credit.fld_6247_after.value, 700.0, tiny);
    EXPECT_NEAR(credit.fld_temp_12.value, 797.0, tiny);
    EXPECT_NEAR(credit.fld_62490.value, 0.0, tiny);
    EXPECT_NEAR(credit.fld_62510.value, 260.0, tiny);
}

TEST_F(NT479, a_bankrupt_or_a_non_resident_of_the_territory_gets_nothing)
{
    credit.fld_fromline236 = 10000.0;
    credit.fld_bClaimCostLivingSupplement.value = 1;
    credit.m_bBankrupt = true;
    credit.Calculate01();
    EXPECT_EQ(credit.fld_62460.value, 0.0);
    EXPECT_EQ(credit.fld_62490.value, 0.0);
    EXPECT_EQ(credit.fld_62510.value, 0.0);

    credit.m_bBankrupt = false;
    credit.setMainTaxProvince(Province::AB);
    credit.Calculate01();
    EXPECT_EQ(credit.fld_62460.value, 0.0);
    EXPECT_EQ(credit.fld_62510.value, 0.0);
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    credit.WriteNetfile(0, param);
    EXPECT_TRUE(text.toQString().isEmpty());
}

TEST_F(NT479, a_spouse_credit_of_zero_is_marked_in_the_barcode)
{
    credit.fld_fromline236 = 10000.0;
    credit.fld_bClaimCostLivingSupplement.value = 1;
    credit.m_bHasSpouse = true;
    credit.Calculate01();
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    credit.WriteNetfile(0, param);
    // The zero lines 62450 and 62480 write nothing; the marker states the missing 62480.
    EXPECT_EQ(text, CString("62460 260\n62470 350\n8001 1\n62490 440\n62510 700\n"));
}

class NorthwestSchedule2 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s2.m_bCanClaimSch2 = true;
        s2.m_bSpouseAgeNotUnder18 = true;
    }
    TaxData_NT_Sch2 s2;
};

TEST_F(NorthwestSchedule2, the_spouse_amounts_are_capped)
{
    s2.fld_2 = 1500.0;
    s2.fld_3 = 20000.0;
    s2.fld_4 = 6000.0;
    s2.m_bSpouseAgeNotUnder18 = false;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_2.value, 1000.0);
    EXPECT_EQ(s2.fld_3.value, 18956.0);
    EXPECT_EQ(s2.fld_4.value, 5000.0);
    s2.fld_3 = 20000.0;
    s2.fld_4 = -10.0;
    s2.m_bSpouseAgeNotUnder18 = true;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_3.value, 13456.0);
    EXPECT_EQ(s2.fld_4.value, 0.0);
}

TEST_F(NorthwestSchedule2, the_transfer_is_what_the_spouse_income_leaves)
{
    s2.m_dSpouseAgeAmount = 8116.0;
    s2.fld_2 = 1000.0;
    s2.fld_3 = 900.0;
    s2.fld_SpTaxInc = 28000.0;
    s2.fld_SpF58040 = 16593.0;
    s2.fld_SpLine23 = 2000.0;
    s2.Calculate01();
    // line 5: 10,016; line 11: 28,000 - 18,593 = 9,407
    EXPECT_NEAR(s2.fld_5.value, 10016.0, tiny);
    EXPECT_NEAR(s2.fld_59120.value, 9407.0, tiny);
    EXPECT_NEAR(s2.fld_result.value, 609.0, tiny);
    s2.fld_SpTaxInc = 30593.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_result.value, 0.0);
}

TEST_F(NorthwestSchedule2, a_return_that_cannot_claim_keeps_lines_8_to_11)
{
    s2.m_bCanClaimSch2 = false;
    s2.fld_1 = 100.0;
    s2.fld_SpF58040 = 16593.0;
    s2.fld_SpLine23 = 2000.0;
    s2.fld_59120 = 7.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 0.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 0.0);
    EXPECT_EQ(s2.fld_SpLine23.value, 2000.0);
    EXPECT_EQ(s2.fld_59120.value, 7.0);
}

TEST_F(NorthwestSchedule2, warns_only_when_the_adjusted_taxable_income_is_zero)
{
    const std::pair<double, std::size_t> cases[] = {{0.0, 1u}, {0.01, 0u}};
    for (const auto &[income, count] : cases) {
        std::list<CString> messages;
        s2.fld_59120 = income;
        s2.Warning(messages);
        ASSERT_EQ(messages.size(), count) << income;
        if (count) {
            EXPECT_EQ(messages.front().toQString(),
                QStringLiteral("Please confirm field 59120 of Provincial (Northwest Territories) "
                               "Schedule 2, Spouse Adjusted Taxable Income, is zero."));
        }
    }
}

TEST(NorthwestSchedule11, counts_the_months_at_120_and_400)
{
    TaxData_NT_Sch11 s11;
    s11.fld_ColB_Edu_Month = 4.0;
    s11.fld_ColC_Edu_Month = 8.0;
    s11.m_bFedBox32005 = true;
    s11.Calculate01();
    EXPECT_EQ(s11.fld_3.value, 0.0);
    EXPECT_NEAR(s11.fld_4.value, 4800.0, tiny);

    TaxData_NT_Sch11 other;
    other.fld_ColB_Edu_Month = 3.0;
    other.fld_2 = 9000.0;
    other.fld_7 = 100000.0;
    other.Calculate01();
    EXPECT_NEAR(other.fld_3.value, 360.0, tiny);
    EXPECT_NEAR(other.fld_17.value, 5000.0, tiny);
}

TEST(NorthwestSchedule11, more_than_twelve_months_are_reported)
{
    TaxData_NT_Sch11 s11;
    s11.fld_ColB_Edu_Month = 8.0;
    s11.fld_ColC_Edu_Month = 6.0;
    std::list<CString> messages;
    EXPECT_EQ(s11.Validate(0, messages), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().toQString(),
        QStringLiteral(
            "Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
    s11.fld_ColC_Edu_Month = 4.0;
    messages.clear();
    EXPECT_EQ(s11.Validate(0, messages), 0);
}

TEST(NorthwestForms, every_territorial_form_is_a_record_of_its_own_fields)
{
    NTTaxManager manager;
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[]
        = {{Form::NT428, 85}, {Form::NT479, 22}, {Form::NT_S2, 14}, {Form::NT_S11, 23}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        ASSERT_EQ(form->fields().size(), count) << id;
        CFloatField *last = nullptr;
        for (CField *field : form->fields()) {
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                last = amount;
        }
        ASSERT_NE(last, nullptr) << id;
        *last = 123.25;
        std::unique_ptr<CTaxData_Form> copy(manager.NewFormData(id, false));
        ASSERT_EQ(readFormRecord(
                      *copy, writeFormRecord(*form, FileVersion::Current), FileVersion::Current),
            0)
            << id;
        EXPECT_FALSE(*copy != *form) << id;
        EXPECT_TRUE(manager.FreeFormData(form.release(), false));
        EXPECT_TRUE(manager.FreeFormData(copy.release(), false));
    }
}

} // namespace
