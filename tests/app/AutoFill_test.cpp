#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "CSlipData_T4.h"
#include "CTaxData_Schedule_3.h"
#include "Clock.h"
#include "DataAFR.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "StructYearAmount.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch7.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT5008.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace {

// A downloaded T4 of the kind the download's own issue builds: it writes box 14.
class DownloadedT4 : public TaxSlip
{
public:
    explicit DownloadedT4(double salary)
        : TaxSlip(1)
        , m_salary(salary)
    { }
    int copyToSlipData(CTaxData_Form *slip) override
    {
        if (auto *t4 = dynamic_cast<CSlipData_T4 *>(slip))
            t4->box_14 = m_salary;
        return 0;
    }

private:
    double m_salary;
};

void fillDownload(TDDTaxDataOnePerson &data)
{
    data.appendSlip(new DownloadedT4(41000));
    auto *t5008 = new TaxSlipT5008;
    t5008->m_box16 = "100";
    t5008->m_box17 = "ACME CORP";
    t5008->m_box20 = "2500.00";
    t5008->m_box21 = "4000.50";
    data.appendSlip(t5008);
    auto *t1204 = new TaxSlipT1204;
    t1204->m_box82 = "1500";
    t1204->m_box84 = "250.25";
    data.appendSlip(t1204);
    auto *own = new TaxSlipRRSPReceipt;
    own->m_priorYearAmount = "1000";
    own->m_currentYearAmount = "2000";
    data.appendSlip(own); // empty indicator: the person's own plan
    auto *spousal = new TaxSlipRRSPReceipt;
    spousal->m_spouseContributionIndicator = "1";
    spousal->m_currentYearAmount = "300";
    data.appendSlip(spousal);
    data.m_summary.instalmentAmount = "1200";
    data.m_summary.trainingCreditLimit = "500";
    data.m_summary.rrspDeductionLimit = "15000";
    data.m_summary.rrspUnusedContribution = "700";
    data.m_summary.hbpRequired[0] = {"2023", "1000"};
    data.m_summary.hbpRequiredCount = 1;
    data.m_carryOver.fedTuition[0] = new StructYearAmount {"2022", "3000"};
    data.m_carryOver.fedTuitionCount = 1;
}

class AutoFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        person = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        person->NewData(14, "Ann", "Lee", "046454286", QDate(1980, 3, 14), 5, "", "", "", QDate());
        person->GetWizData(2, true);
        // Entered by hand: never removed by an auto-fill.
        STRUCT_SLIPDATA_ITEM_2004 *t4 = person->NewSlipData(1, 0, 0);
        dynamic_cast<CSlipData_T4 *>(t4->data)->box_14 = 999;
        // A share row entered by hand stays ahead of the downloaded ones.
        auto *s3 = dynamic_cast<CTaxData_Schedule_3 *>(person->GetFormData(4, true));
        s3->AllocateMoreEquityEntries(1);
        s3->moreEquityEntry(0).fld_name = "OWN ROW";
        fillDownload(data);
        all.fld_iFillOption = 0;
    }

    int count(ENUMTYPE_FORM formId) { return person->GetCountOfForm(formId); }
    CTaxData_Schedule_3 *s3()
    {
        return dynamic_cast<CTaxData_Schedule_3 *>(person->GetFormData(4, false));
    }
    double t4Total()
    {
        double total = 0.0;
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : person->getSlipList()) {
            if (auto *t4 = dynamic_cast<CSlipData_T4 *>(entry->data))
                total += t4->box_14.value;
        }
        return total;
    }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *person = nullptr;
    TDDTaxDataOnePerson data {2023};
    DataAFR all;
};

} // namespace

TEST_F(AutoFill, applies_slips_rows_statements_and_amounts)
{
    person->AutoFillReturn(data, &all);

    EXPECT_DOUBLE_EQ(t4Total(), 999 + 41000);
    ASSERT_EQ(person->GetCountOfSlip(23), 1);
    ASSERT_EQ(s3()->moreEquityEntryCount(), 2);
    const Type_MoreEquityEntryStruct &row = s3()->moreEquityEntry(1);
    EXPECT_DOUBLE_EQ(row.fld_num.value, 100);
    EXPECT_EQ(row.fld_name.value, CString("ACME CORP"));
    EXPECT_DOUBLE_EQ(row.fld_disposition.value, 4000.50); // box 21
    EXPECT_DOUBLE_EQ(row.fld_costbase.value, 2500.00); // box 20
    EXPECT_DOUBLE_EQ(s3()->fld_ws_moreentry_num.value, 2);

    auto *statement = dynamic_cast<TaxData_T2125_New *>(person->GetFormData(125, false));
    ASSERT_NE(statement, nullptr);
    EXPECT_TRUE(statement->hasAutoFillMark());
    EXPECT_EQ(statement->fld_businessname.value, CString("Government Service Contract"));
    EXPECT_DOUBLE_EQ(statement->m_wsBusiSales.fld_ws_a.value, 1750.25); // box 82 + box 84

    auto *s7 = dynamic_cast<TaxData_Sch7 *>(person->GetFormData(7, false));
    ASSERT_NE(s7, nullptr);
    EXPECT_DOUBLE_EQ(s7->fld_2.value, 1000);
    EXPECT_DOUBLE_EQ(s7->fld_3.value, 2000);
    EXPECT_DOUBLE_EQ(s7->fld_spouse_2.value, 0);
    EXPECT_DOUBLE_EQ(s7->fld_spouse_3.value, 300);
    EXPECT_DOUBLE_EQ(s7->fld_1.value, 700);
    EXPECT_DOUBLE_EQ(s7->fld_10.value, 15000);

    auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(1, false));
    EXPECT_DOUBLE_EQ(t1->fld_476.value, 1200);
    EXPECT_DOUBLE_EQ(t1->fld_TuitionUnusedAmtFed_LYA.value, 3000);
    EXPECT_DOUBLE_EQ(t1->fld_RRSP_HBPRepay_LYA.value, 1000);
    EXPECT_TRUE(t1->fld_AFRFlag.IsChecked());
    EXPECT_EQ(t1->fld_AFRDate.value, Clock::today());
    auto *s11 = dynamic_cast<TaxData_Sch11 *>(person->GetFormData(11, false));
    ASSERT_NE(s11, nullptr);
    EXPECT_DOUBLE_EQ(s11->fld_CTC_limit.value, 500);
    EXPECT_DOUBLE_EQ(s11->fld_Unused.value, 3000);
}

TEST_F(AutoFill, applying_the_same_download_twice_gives_the_return_of_one_application)
{
    person->AutoFillReturn(data, &all);
    const double t4Once = t4Total();
    const int slipsOnce = int(person->getSlipList().size());
    const int formsOnce = int(person->getFormList().size());

    person->AutoFillReturn(data, &all);

    EXPECT_DOUBLE_EQ(t4Total(), t4Once);
    EXPECT_EQ(int(person->getSlipList().size()), slipsOnce);
    EXPECT_EQ(int(person->getFormList().size()), formsOnce);
    EXPECT_EQ(count(125), 1); // one business statement for the one T1204
    ASSERT_EQ(s3()->moreEquityEntryCount(), 2); // the hand-entered row and one T5008 row
    EXPECT_EQ(s3()->moreEquityEntry(0).fld_name.value, CString("OWN ROW"));
    EXPECT_EQ(s3()->moreEquityEntry(1).fld_name.value, CString("ACME CORP"));
    auto *s7 = dynamic_cast<TaxData_Sch7 *>(person->GetFormData(7, false));
    EXPECT_DOUBLE_EQ(s7->fld_3.value, 2000);
}

TEST_F(AutoFill, a_kind_not_chosen_keeps_what_an_earlier_application_wrote)
{
    person->AutoFillReturn(data, &all);
    DataAFR onlyT4;
    onlyT4.fld_iFillOption = 1;
    onlyT4.fld_bT4 = 1;
    person->AutoFillReturn(data, &onlyT4);

    EXPECT_DOUBLE_EQ(t4Total(), 999 + 41000);
    EXPECT_EQ(person->GetCountOfSlip(23), 1);
    EXPECT_EQ(count(125), 1);
    EXPECT_EQ(s3()->moreEquityEntryCount(), 2);
}

// What the download writes on a schedule the calculation added (Schedule 3's rows, Schedule 7's
// contributions and limit, Schedule 11's unused tuition) is the person's: the schedule is theirs,
// and stays when what brought it in is gone.
TEST_F(AutoFill, a_schedule_the_calculation_added_becomes_the_persons)
{
    for (const ENUMTYPE_FORM form : {Form::SCH3, Form::SCH7, Form::SCH11})
        person->GetFormDataItem(form, true)->addedByCalculation = true;
    person->AutoFillReturn(data, &all);
    for (const ENUMTYPE_FORM form : {Form::SCH3, Form::SCH7, Form::SCH11})
        EXPECT_FALSE(person->GetFormDataItem(form, false)->addedByCalculation) << form;
}

TEST_F(AutoFill, flag_and_date_are_set_even_with_every_option_off)
{
    DataAFR none;
    person->AutoFillReturn(data, &none);
    auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(1, false));
    EXPECT_TRUE(t1->fld_AFRFlag.IsChecked());
    EXPECT_DOUBLE_EQ(t4Total(), 999);
    EXPECT_EQ(s3()->moreEquityEntryCount(), 1);
    EXPECT_EQ(person->GetFormData(7, false), nullptr);
}

TEST_F(AutoFill, applying_again_after_save_and_reopen_adds_no_second_set)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("afr.r23"));
    person->AutoFillReturn(data, &all);
    const int slipsOnce = int(person->getSlipList().size());
    ASSERT_EQ(family.saveToFile(file), 0);

    int result = -99;
    std::unique_ptr<CFamilyTaxData> reopened(CFamilyTaxData::serializeFromFile(file, result));
    ASSERT_TRUE(reopened);
    IndividualTaxData *again = reopened->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    again->AutoFillReturn(data, &all);

    EXPECT_EQ(int(again->getSlipList().size()), slipsOnce);
    EXPECT_EQ(again->GetCountOfSlip(23), 1);
    EXPECT_EQ(again->GetCountOfForm(125), 1);
    auto *rows = dynamic_cast<CTaxData_Schedule_3 *>(again->GetFormData(4, false));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->moreEquityEntryCount(), 2); // the hand-entered row and one T5008 row
    EXPECT_EQ(rows->moreEquityEntry(1).fld_name.value, CString("ACME CORP"));
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}
