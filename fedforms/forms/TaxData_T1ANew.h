#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// T1A: request for loss carryback.
class TaxData_T1ANew : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1ANew();
    ~TaxData_T1ANew() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Over-applied losses are reported; the applications stay as typed.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // The year's non-capital loss from the columns of Part 2, and the balances left after the
    // amounts applied to the three preceding years; the net capital loss is applied in year order.
    int Calculate01();

    // Part 1: identification.
    CStringField fld_fullname {this, "fld_fullname", 0, "", 256, FileVersion::First};
    CStringField fld_address {this, "fld_address", 0, "", 256, FileVersion::First};
    CStringField fld_SIN {this, "fld_SIN", 0, "", 20, FileVersion::First};

    // Part 2: income and loss columns, filled from the T1.
    // Lines 1 to 9 each give an income or a loss from one line of the T1.
    struct IncomeOrLossRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField income {this, "income", 0.0, 0};
        CFloatField loss {this, "loss", 0.0, 0};
    };
    FieldRows<IncomeOrLossRow, 9> fld_income_or_loss_rows {this, "fld"};
    // Lines 10 to 19 are incomes or losses only.
    CFloatField fld_income_10 {this, "fld_income_10", 0.0, 0};
    CFloatField fld_income_11 {this, "fld_income_11", 0.0, 0};
    CFloatField fld_loss_12 {this, "fld_loss_12", 0.0, 0};
    CFloatField fld_loss_13 {this, "fld_loss_13", 0.0, 0};
    CFloatField fld_loss_14 {this, "fld_loss_14", 0.0, 0};
    CFloatField fld_loss_fromF244 {this, "fld_loss_fromF244", 0.0, 0};
    CFloatField fld_loss_16 {this, "fld_loss_16", 0.0, 0};
    CFloatField fld_loss_17 {this, "fld_loss_17", 0.0, 0};
    CFloatField fld_loss_18 {this, "fld_loss_18", 0.0, 0};
    CFloatField fld_income_19 {this, "fld_income_19", 0.0, 0};
    CFloatField fld_a {this, "fld_a", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b {this, "fld_b", 0.0, 0};
    CBoolField fld_a1_overwrite {this, "fld_a1_overwrite", 0, 0};
    CFloatField fld_a1 {this, "fld_a1", 0.0, 0};
    CFloatField fld_c {this, "fld_c", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_d {this, "fld_d", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_h1 {this, "fld_h1", 0.0, 0};
    CFloatField fld_h2 {this, "fld_h2", 0.0, 0};
    CFloatField fld_h {this, "fld_h", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_e {this, "fld_e", 0.0, 0};
    CFloatField fld_f {this, "fld_f", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6625 {this, "fld_6625", true, 0.0, 66250, false, 0, 1, FileVersion::First};
    CFloatField fld_6626 {this, "fld_6626", true, 0.0, 66260, false, 0, 1, FileVersion::First};
    CFloatField fld_6627 {this, "fld_6627", true, 0.0, 66270, false, 0, 1, FileVersion::First};
    CFloatField fld_g {this, "fld_g", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_NonCapLossEnd {
        this, "fld_NonCapLossEnd", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Part 3: farming or fishing loss.
    CFloatField fld_i {this, "fld_i", 0.0, 0};
    CFloatField fld_6630 {this, "fld_6630", true, 0.0, 66300, false, 0, 1, FileVersion::First};
    CFloatField fld_6631 {this, "fld_6631", true, 0.0, 66310, false, 0, 1, FileVersion::First};
    CFloatField fld_6632 {this, "fld_6632", true, 0.0, 66320, false, 0, 1, FileVersion::First};
    CFloatField fld_j {this, "fld_j", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_j1 {this, "fld_j1", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Part 4: restricted farm loss.
    CFloatField fld_area5_1 {this, "fld_area5_1", 0.0, 0};
    CFloatField fld_6648 {this, "fld_6648", true, 0.0, 66480, false, 0, 1, FileVersion::First};
    CFloatField fld_6649 {this, "fld_6649", true, 0.0, 66490, false, 0, 1, FileVersion::First};
    CFloatField fld_6650 {this, "fld_6650", true, 0.0, 66500, false, 0, 1, FileVersion::First};
    CFloatField fld_area5_2 {this, "fld_area5_2", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_area5_3 {this, "fld_area5_3", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Part 5: net capital loss.
    CFloatField fld_k {this, "fld_k", 0.0, 0};
    CFloatField fld_l {this, "fld_l", true, 0.0, 66360, false, 0, 1, FileVersion::First};
    CFloatField fld_m {this, "fld_m", true, 0.0, 66370, false, 0, 1, FileVersion::First};
    CFloatField fld_n {this, "fld_n", true, 0.0, 66380, false, 0, 1, FileVersion::First};
    CFloatField fld_o {this, "fld_o", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_p {this, "fld_p", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Part 6: listed personal property loss.
    CFloatField fld_area4_1 {this, "fld_area4_1", 0.0, 0};
    CFloatField fld_6642 {this, "fld_6642", true, 0.0, 66420, false, 0, 1, FileVersion::First};
    CFloatField fld_6643 {this, "fld_6643", true, 0.0, 66430, false, 0, 1, FileVersion::First};
    CFloatField fld_6644 {this, "fld_6644", true, 0.0, 66440, false, 0, 1, FileVersion::First};
    CFloatField fld_area4_2 {this, "fld_area4_2", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_area4_3 {this, "fld_area4_3", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Certification.
    CStringField fld_FirstName {this, "fld_FirstName", 0, "", 80, FileVersion::First};
    CStringField fld_LastName {this, "fld_LastName", 0, "", 80, FileVersion::First};
    CStringField fld_phone {this, "fld_phone", 0, "", 20, FileVersion::First};
    CDateField fld_6655 {this, "fld_6655", 66550, 0};
};
