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
    CStringField fld_fullname {this, "fld_fullname", FieldOptions().maxLength(256)};
    CStringField fld_address {this, "fld_address", FieldOptions().maxLength(256)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};

    // Part 2: income and loss columns, filled from the T1.
    // Lines 1 to 9 each give an income or a loss from one line of the T1.
    struct IncomeOrLossRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField income {this, "income"};
        CFloatField loss {this, "loss"};
    };
    FieldRows<IncomeOrLossRow, 9> fld_income_or_loss_rows {this, "fld"};
    // Lines 10 to 19 are incomes or losses only.
    CFloatField fld_income_10 {this, "fld_income_10"};
    CFloatField fld_income_11 {this, "fld_income_11"};
    CFloatField fld_loss_12 {this, "fld_loss_12"};
    CFloatField fld_loss_13 {this, "fld_loss_13"};
    CFloatField fld_loss_14 {this, "fld_loss_14"};
    CFloatField fld_loss_fromF244 {this, "fld_loss_fromF244"};
    CFloatField fld_loss_16 {this, "fld_loss_16"};
    CFloatField fld_loss_17 {this, "fld_loss_17"};
    CFloatField fld_loss_18 {this, "fld_loss_18"};
    CFloatField fld_income_19 {this, "fld_income_19"};
    CFloatField fld_a {this, "fld_a", FieldOptions().noEntry().calculated()};
    CFloatField fld_b {this, "fld_b"};
    CBoolField fld_a1_overwrite {this, "fld_a1_overwrite"};
    CFloatField fld_a1 {this, "fld_a1"};
    CFloatField fld_c {this, "fld_c", FieldOptions().noEntry().calculated()};
    CFloatField fld_d {this, "fld_d", FieldOptions().noEntry().calculated()};
    CFloatField fld_h1 {this, "fld_h1"};
    CFloatField fld_h2 {this, "fld_h2"};
    CFloatField fld_h {this, "fld_h", FieldOptions().noEntry().calculated()};
    CFloatField fld_e {this, "fld_e"};
    CFloatField fld_f {this, "fld_f", FieldOptions().noEntry().calculated()};
    CFloatField fld_6625 {this, "fld_6625", FieldOptions().code(66250).extra(1)};
    CFloatField fld_6626 {this, "fld_6626", FieldOptions().code(66260).extra(1)};
    CFloatField fld_6627 {this, "fld_6627", FieldOptions().code(66270).extra(1)};
    CFloatField fld_g {this, "fld_g", FieldOptions().noEntry().calculated()};
    CFloatField fld_NonCapLossEnd {
        this, "fld_NonCapLossEnd", FieldOptions().noEntry().calculated()};

    // Part 3: farming or fishing loss.
    CFloatField fld_i {this, "fld_i"};
    CFloatField fld_6630 {this, "fld_6630", FieldOptions().code(66300).extra(1)};
    CFloatField fld_6631 {this, "fld_6631", FieldOptions().code(66310).extra(1)};
    CFloatField fld_6632 {this, "fld_6632", FieldOptions().code(66320).extra(1)};
    CFloatField fld_j {this, "fld_j", FieldOptions().noEntry().calculated()};
    CFloatField fld_j1 {this, "fld_j1", FieldOptions().noEntry().calculated()};

    // Part 4: restricted farm loss.
    CFloatField fld_area5_1 {this, "fld_area5_1"};
    CFloatField fld_6648 {this, "fld_6648", FieldOptions().code(66480).extra(1)};
    CFloatField fld_6649 {this, "fld_6649", FieldOptions().code(66490).extra(1)};
    CFloatField fld_6650 {this, "fld_6650", FieldOptions().code(66500).extra(1)};
    CFloatField fld_area5_2 {this, "fld_area5_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_area5_3 {this, "fld_area5_3", FieldOptions().noEntry().calculated()};

    // Part 5: net capital loss.
    CFloatField fld_k {this, "fld_k"};
    CFloatField fld_l {this, "fld_l", FieldOptions().code(66360).extra(1)};
    CFloatField fld_m {this, "fld_m", FieldOptions().code(66370).extra(1)};
    CFloatField fld_n {this, "fld_n", FieldOptions().code(66380).extra(1)};
    CFloatField fld_o {this, "fld_o", FieldOptions().noEntry().calculated()};
    CFloatField fld_p {this, "fld_p", FieldOptions().noEntry().calculated()};

    // Part 6: listed personal property loss.
    CFloatField fld_area4_1 {this, "fld_area4_1"};
    CFloatField fld_6642 {this, "fld_6642", FieldOptions().code(66420).extra(1)};
    CFloatField fld_6643 {this, "fld_6643", FieldOptions().code(66430).extra(1)};
    CFloatField fld_6644 {this, "fld_6644", FieldOptions().code(66440).extra(1)};
    CFloatField fld_area4_2 {this, "fld_area4_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_area4_3 {this, "fld_area4_3", FieldOptions().noEntry().calculated()};

    // Certification.
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(80)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(80)};
    CStringField fld_phone {this, "fld_phone", FieldOptions().maxLength(20)};
    CDateField fld_6655 {this, "fld_6655", FieldOptions().code(66550)};
};
