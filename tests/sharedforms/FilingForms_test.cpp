// Identification and filing forms of the shared-forms library: what they keep, what they
// compute, and what they must never keep.
#include "CTaxData_RC71.h"
#include "CTaxData_T1ADJ.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T5004.h"
#include "TaxData_T777Covid19.h"

#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

namespace {

constexpr double cent = 0.005;

// The preparer's e-filer password would otherwise travel in clear inside every client's file.
TEST(FilingForms, t183_and_t185_hold_no_efiler_password)
{
    TaxData_T183New t183;
    TaxData_T185 t185;
    for (CTaxData_Form *form :
        {static_cast<CTaxData_Form *>(&t183), static_cast<CTaxData_Form *>(&t185)})
        for (CField *field : form->fields())
            EXPECT_EQ(
                QString::fromStdString(field->GetKey()).indexOf("pass", 0, Qt::CaseInsensitive), -1)
                << field->GetKey();
}

TEST(FilingForms, t183_document_control_number_is_trimmed)
{
    TaxData_T183New form;
    EXPECT_TRUE(form.getDCN().IsEmpty());
    form.fld_DCN = "  AB12345  ";
    EXPECT_EQ(form.getDCN(), CString("AB12345"));
}

TEST(FilingForms, rc71_pays_the_refund_less_the_discount)
{
    struct Row
    {
        double refund, discount, paid;
    } rows[] = {{1000.0, 150.0, 850.0}, {100.0, 150.0, 0.0}, {1000.0, -20.0, 1000.0}};
    for (const Row &row : rows) {
        CTaxData_RC71 form;
        form.fld_484 = row.refund;
        form.fld_Discount = row.discount;
        form.Calculate01();
        EXPECT_NEAR(form.fld_AmountPaid.value, row.paid, cent) << row.refund << " " << row.discount;
    }
}

TEST(FilingForms, t5004_totals_its_shelters_as_field_67650)
{
    TaxData_T5004 form;
    form.fld_shelter_rows.row(1).claim = 100.0;
    form.fld_shelter_rows.row(2).claim = 200.5;
    form.fld_shelter_rows.row(3).claim = 300.0;
    form.Calculate01();
    EXPECT_NEAR(form.fld_6765.value, 600.5, cent);

    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> lines;
    NetfileGenObjParamStru param;
    param.m_pFieldMap = &lines;
    form.WriteNetfile(2, param);
    ASSERT_EQ(lines.count(67650), 1u);
    EXPECT_DOUBLE_EQ(lines[67650].m_dValue, 600.5);
}

TEST(FilingForms, t1adj_change_is_revised_less_previous)
{
    CTaxData_T1ADJ form;
    form.fld_changes.row(1).previous = 1000.0;
    form.fld_changes.row(1).revised = 1250.0;
    form.fld_changes.row(2).previous = 500.0;
    form.Calculate01();
    EXPECT_NEAR(form.fld_changes.row(1).change.value, 250.0, cent);
    EXPECT_NEAR(form.fld_changes.row(2).change.value, -500.0, cent);
    EXPECT_NEAR(form.fld_changes.row(3).change.value, 0.0, cent);
}

TEST(FilingForms, only_a_factual_resident_answer_makes_a_factual_resident)
{
    const std::pair<int, bool> rows[] = {{-1, false},
        {TaxData_T1248SchD::NonResident, false},
        {TaxData_T1248SchD::DeemedResident, false},
        {TaxData_T1248SchD::DeemedNonResident, false},
        {TaxData_T1248SchD::FactualResident, true}};
    for (const auto &[type, factual] : rows) {
        TaxData_T1248SchD form;
        form.fld_iResidencyType = type;
        EXPECT_EQ(form.isFactualResident(), factual) << type;
    }
}

TEST(FilingForms, t777s_is_named_after_its_employer)
{
    TaxData_T777Covid19 form;
    form.fld_EmployerName = " Acme Ltd ";
    CString name;
    form.GetDisplayName(name);
    EXPECT_EQ(name, CString("Acme Ltd"));
}

} // namespace
