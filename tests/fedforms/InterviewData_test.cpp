#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Wizard_General.h"

#include "FormRecord.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> keysOf(const CTaxData_Form &form)
{
    std::vector<std::string> keys;
    for (const CField *field : form.fields())
        keys.push_back(field->GetKey());
    return keys;
}

} // namespace

TEST(InterviewData, each_kind_is_interview_data_of_its_id)
{
    const std::pair<std::unique_ptr<CTaxData_Form>, int> kinds[] = {
        {std::make_unique<TaxData_Wizard_General>(), 1},
        {std::make_unique<TaxData_LastYearAmounts>(), 2},
        {std::make_unique<CWizData_Dependant>(), 3},
        {std::make_unique<CWizData_MedExp>(), 4},
        {std::make_unique<TaxData_RRSPContrib>(), 5},
    };
    for (const auto &kind : kinds) {
        EXPECT_EQ(kind.first->getTypeId(), kind.second);
        EXPECT_EQ(kind.first->getObjectKind(), int(CTaxData_Form::KindInterview));
        EXPECT_FALSE(kind.first->IsShared());
        std::list<CString> messages;
        EXPECT_EQ(kind.first->Validate(Purpose::Netfile, messages), 0);
        EXPECT_TRUE(messages.empty());
    }
}

// The return model copies these answers by key, in both directions.
TEST(InterviewData, registers_the_keys_the_return_model_copies_in_order)
{
    TaxData_Wizard_General general;
    EXPECT_EQ(keysOf(general),
        (std::vector<std::string> {"fld_language",
            "fld_citizen",
            "fld_elector",
            "fld_foreignprop",
            "fld_samename",
            "fld_otherdonation",
            "fld_342",
            "fld_uniondue",
            "fld_taxinstalment",
            "fld_StudentLoanInterest",
            "fld_bFireFighter",
            "fld_bRescueVol"}));
    EXPECT_EQ(general.fld_342.GetCode(), 342);

    TaxData_LastYearAmounts lastYear;
    EXPECT_EQ(keysOf(lastYear),
        (std::vector<std::string> {"fld_RRSP_limit",
            "fld_RRSP_Unused",
            "fld_RRSP_HBPRepay",
            "fld_RRSP_LLPRepay",
            "fld_TuitionUnusedAmtFed",
            "fld_TuitionUnusedAmtProv",
            "fld_NetCapitalLoss",
            "fld_Section31FarmLoss",
            "fld_CloseDeferSecOptAmt"}));

    TaxData_RRSPContrib rrsp;
    EXPECT_EQ(keysOf(rrsp),
        (std::vector<std::string> {"fld_2",
            "fld_spouse_2",
            "fld_3",
            "fld_spouse_3",
            "fld_245",
            "fld_RRSP_limit",
            "fld_RRSP_Unused"}));
    EXPECT_EQ(rrsp.fld_245.GetCode(), 245);

    // Dependants and medical expenses are reached as members, never by key.
    EXPECT_TRUE(CWizData_Dependant().fields().empty());
    EXPECT_TRUE(CWizData_MedExp().fields().empty());
}

TEST(TaxData_Wizard_General, starts_unanswered_and_clamps_four_amounts_at_zero)
{
    TaxData_Wizard_General general;
    EXPECT_EQ(general.fld_language.value, -1);
    EXPECT_EQ(general.fld_samename.value, -1);
    EXPECT_EQ(general.fld_bFireFighter.value, 0);

    general.fld_taxinstalment = -100.0;
    general.fld_otherdonation = -0.01;
    general.fld_uniondue = 25.0;
    general.fld_StudentLoanInterest = -40.0;
    general.Calculate02();
    EXPECT_DOUBLE_EQ(general.fld_taxinstalment.value, 0.0);
    EXPECT_DOUBLE_EQ(general.fld_otherdonation.value, 0.0);
    EXPECT_DOUBLE_EQ(general.fld_342.value, 0.0);
    EXPECT_DOUBLE_EQ(general.fld_uniondue.value, 25.0);
    EXPECT_DOUBLE_EQ(general.fld_StudentLoanInterest.value, -40.0);
}

TEST(TaxData_RRSPContrib, line_5_adds_all_four_contributions_as_entered)
{
    TaxData_RRSPContrib rrsp;
    rrsp.fld_2 = 1000.0;
    rrsp.fld_spouse_2 = 500.0;
    rrsp.fld_3 = 250.50;
    rrsp.fld_spouse_3 = -50.0;
    rrsp.fld_RRSP_limit = 9999.0;
    rrsp.Calculate02();
    EXPECT_DOUBLE_EQ(rrsp.fld_245.value, 1700.50);
}

TEST(InterviewData, registered_answers_round_trip_through_a_record)
{
    TaxData_LastYearAmounts written;
    written.fld_RRSP_limit = 12000.0;
    written.fld_CloseDeferSecOptAmt = 77.5;
    TaxData_LastYearAmounts read;
    ASSERT_EQ(
        readFormRecord(read, writeFormRecord(written, FileVersion::Current), FileVersion::Current),
        0);
    EXPECT_DOUBLE_EQ(read.fld_RRSP_limit.value, 12000.0);
    EXPECT_DOUBLE_EQ(read.fld_CloseDeferSecOptAmt.value, 77.5);
}

TEST(CWizData_Dependant, holds_twelve_empty_rows_and_clamps_negative_net_income)
{
    CWizData_Dependant dependants;
    for (const CWizData_Dependant::DependantRow &row : dependants.m_dependants) {
        EXPECT_TRUE(row.fld_firstname.value.IsEmpty());
        EXPECT_EQ(row.fld_firstname.GetMaxLength(), 80);
        EXPECT_EQ(row.fld_addr.GetMaxLength(), 160);
        EXPECT_EQ(row.fld_relation.value, 0);
        EXPECT_EQ(row.fld_Infirm.value, 0);
        EXPECT_EQ(row.fld_iProv.value, 0);
        EXPECT_FALSE(row.fld_dob.IsValid());
    }

    dependants.m_dependants[0].fld_netinc = -1500.0;
    dependants.m_dependants[5].fld_netinc = 1500.0;
    dependants.m_dependants[11].fld_netinc = -0.5;
    dependants.Calculate02();
    EXPECT_DOUBLE_EQ(dependants.m_dependants[0].fld_netinc.value, 0.0);
    EXPECT_DOUBLE_EQ(dependants.m_dependants[5].fld_netinc.value, 1500.0);
    EXPECT_DOUBLE_EQ(dependants.m_dependants[11].fld_netinc.value, 0.0);
}

TEST(CWizData_MedExp, starts_empty_with_relationships_unanswered)
{
    CWizData_MedExp medical;
    EXPECT_EQ(medical.fld_disabled_nodisablityclaim_me.value, 0);
    EXPECT_EQ(medical.fld_fn_me.GetMaxLength(), 40);
    EXPECT_FALSE(medical.fld_bdate_spouse.IsValid());
    for (const CWizData_MedExp::DependantRow &row : medical.m_dependants) {
        EXPECT_EQ(row.fld_relation.value, -1);
        EXPECT_TRUE(row.fld_ln.value.IsEmpty());
    }
}

TEST(CWizData_MedExp, worksheet_numbers_select_the_taxpayer_spouse_and_dependants)
{
    CWizData_MedExp medical;
    EXPECT_EQ(medical.worksheet(100), &medical.m_wsMedExpMe);
    EXPECT_EQ(medical.worksheet(101), &medical.m_wsMedExpOthers[0]);
    EXPECT_EQ(medical.worksheet(1), &medical.m_wsMedExpOthers[1]);
    EXPECT_EQ(medical.worksheet(12), &medical.m_wsMedExpOthers[12]);
    for (int number : {0, 13, 99, 102, -1})
        EXPECT_EQ(medical.worksheet(number), nullptr) << number;
}

TEST(CWizData_MedExp, pre_calculation_totals_all_fourteen_worksheets)
{
    CWizData_MedExp medical;
    DataWorksheetMedExp *dependant3 = medical.worksheet(3);
    dependant3->fld_attcare = -50.0;
    dependant3->fld_van = 100.0;
    dependant3->fld_other_fromslip = -30.0;
    dependant3->fld_other = 20.0;
    DataWorksheetMedExp *spouse = medical.worksheet(101);
    spouse->fld_other_fromslip = -30.0;
    medical.worksheet(100)->fld_move = 40.0;
    medical.worksheet(12)->fld_other = 5.0;

    EXPECT_EQ(medical.Calculate02(), 0);
    EXPECT_DOUBLE_EQ(dependant3->fld_attcare.value, 0.0);
    EXPECT_DOUBLE_EQ(dependant3->fld_total.value, 90.0); // 0 + 100 + 0 - 30 + 20
    EXPECT_DOUBLE_EQ(spouse->fld_total.value, 0.0); // a slip amount alone cannot go below 0
    EXPECT_DOUBLE_EQ(medical.worksheet(100)->fld_total.value, 40.0);
    EXPECT_DOUBLE_EQ(medical.worksheet(12)->fld_total.value, 5.0);
}
