#include "NetfileGenObjParamStru.h"
#include "TaxData_NL_Credit.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

struct CreditCase
{
    const char *name;
    double expenses[2];
    double assistance;
    double byOthers;
    double research;
    double line3;
    double line5;
    double total;
};

TEST(TaxData_NL_Credit, physical_activity_credit_by_case)
{
    const CreditCase cases[] = {
        // 2,500 capped at 2,000 x 17.4 %
        {"capped", {1200.0, 1300.0}, 0.0, 0.0, 0.0, 2000.0, 2000.0, 348.0},
        {"assistance above the expenses", {500.0, 0.0}, 900.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {"claimed by others", {500.0, 0.0}, 0.0, 800.0, 0.0, 500.0, 0.0, 0.0},
        {"research credit only", {0.0, 0.0}, 0.0, 0.0, 1500.0, 0.0, 0.0, 1500.0},
        // 1,000 x 17.4 % + 40
        {"both", {1000.0, 0.0}, 0.0, 0.0, 40.0, 1000.0, 1000.0, 214.0},
    };
    for (const CreditCase &c : cases) {
        TaxData_NL_Credit form;
        form.fld_rows[0].amount = c.expenses[0];
        form.fld_rows[13].amount = c.expenses[1];
        form.fld_assistance = c.assistance;
        form.fld_AmtByOther = c.byOthers;
        form.fld_T1129Credit = c.research;
        EXPECT_EQ(form.Calculate01(), 0);
        EXPECT_NEAR(form.fld_TotalAmount.value, c.expenses[0] + c.expenses[1], tiny) << c.name;
        EXPECT_NEAR(form.fld_after_assistance.value, c.line3, tiny) << c.name;
        EXPECT_NEAR(form.fld_62000.value, c.line5, tiny) << c.name;
        EXPECT_NEAR(form.fld_TotalCredit.value, c.total, tiny) << c.name;
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), 0);
        EXPECT_TRUE(messages.empty());
    }
}

TEST(TaxData_NL_Credit, record_keys_and_barcode)
{
    TaxData_NL_Credit form;
    ASSERT_EQ(form.fields().size(), 78u);
    EXPECT_EQ(form.fields()[0]->GetKey(), "fld_date_1");
    EXPECT_EQ(form.fields()[69]->GetKey(), "fld_amount_14");
    EXPECT_EQ(form.fields()[77]->GetKey(), "fld_TotalCredit");
    form.fld_62000 = 2000.0;
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    EXPECT_EQ(text, CString("62000 2000\n"));
}

} // namespace
