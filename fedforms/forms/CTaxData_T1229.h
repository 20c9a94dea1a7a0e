#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// T1229: exploration and development expenses and depletion allowances.
class CTaxData_T1229 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1229();
    ~CTaxData_T1229() override;

    // Parts I to IV; the claims of line 14 and H are held within 0 and their maximum.
    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    // Part I: the T101 and T5013 slips.
    // One slip or statement of resource expenses: its issuer and the amounts renounced or assisted.
    struct ResourceRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField id {this, "id", FieldOptions().maxLength(40)};
        CFloatField cee_renun {this, "cee_renun"};
        CFloatField cee_assis {this, "cee_assis"};
        CFloatField cde_renun {this, "cde_renun"};
        CFloatField cde_assis {this, "cde_assis"};
        CFloatField exp_itc {this, "exp_itc"};
        CFloatField exp_cmetc_itc {this, "exp_cmetc_itc"};
    };
    FieldRows<ResourceRow, 3> fld_resource_rows {this, "fld"};
    CFloatField fld_cee_renun_4 {this, "fld_cee_renun_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_cee_assis_4 {this, "fld_cee_assis_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_cde_renun_4 {this, "fld_cde_renun_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_cde_assis_4 {this, "fld_cde_assis_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_exp_itc_4 {this, "fld_exp_itc_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_exp_cmetc_itc_4 {
        this, "fld_exp_cmetc_itc_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_portion_reduction_cce {this, "fld_portion_reduction_cce"};
    CFloatField fld_portion_reduction_cde {this, "fld_portion_reduction_cde"};

    // Part II: the CCEE, CCDE and CCOGPE pools, line by line.
    CFloatField fld_ccee_line_1 {this, "fld_ccee_line_1"};
    CFloatField fld_ccde_line_1 {this, "fld_ccde_line_1"};
    CFloatField fld_ccogpe_line_1 {this, "fld_ccogpe_line_1"};
    CFloatField fld_ccee_line_2 {this, "fld_ccee_line_2"};
    CFloatField fld_ccde_line_2 {this, "fld_ccde_line_2"};
    CFloatField fld_ccee_line_3 {this, "fld_ccee_line_3"};
    CFloatField fld_ccde_line_3 {this, "fld_ccde_line_3"};
    CFloatField fld_ccogpe_line_3 {this, "fld_ccogpe_line_3"};
    CStringField fld_line_4_spec {this, "fld_line_4_spec", FieldOptions().maxLength(80)};
    CFloatField fld_ccee_line_4 {this, "fld_ccee_line_4"};
    CFloatField fld_ccde_line_4 {this, "fld_ccde_line_4"};
    CFloatField fld_ccogpe_line_4 {this, "fld_ccogpe_line_4"};
    CFloatField fld_ccee_line_5 {this, "fld_ccee_line_5"};
    CFloatField fld_ccde_line_5 {this, "fld_ccde_line_5"};
    CFloatField fld_ccogpe_line_5 {this, "fld_ccogpe_line_5"};
    CFloatField fld_ccee_line_6 {this, "fld_ccee_line_6"};
    CFloatField fld_ccde_line_6 {this, "fld_ccde_line_6"};
    CFloatField fld_ccee_line_7 {this, "fld_ccee_line_7"};
    CFloatField fld_ccee_line_8 {this, "fld_ccee_line_8"};
    CFloatField fld_ccee_line_9 {this, "fld_ccee_line_9"};
    CFloatField fld_ccde_line_9 {this, "fld_ccde_line_9"};
    CFloatField fld_ccogpe_line_9 {this, "fld_ccogpe_line_9"};
    CStringField fld_line_10_spec {this, "fld_line_10_spec", FieldOptions().maxLength(80)};
    CFloatField fld_ccee_line_10 {this, "fld_ccee_line_10"};
    CFloatField fld_ccde_line_10 {this, "fld_ccde_line_10"};
    CFloatField fld_ccogpe_line_10 {this, "fld_ccogpe_line_10"};
    CFloatField fld_ccee_line_11 {this, "fld_ccee_line_11"};
    CFloatField fld_ccde_line_11 {this, "fld_ccde_line_11"};
    CFloatField fld_ccogpe_line_11 {this, "fld_ccogpe_line_11"};
    CFloatField fld_ccee_line_12 {this, "fld_ccee_line_12"};
    CFloatField fld_ccde_line_12 {this, "fld_ccde_line_12"};
    CFloatField fld_ccogpe_line_12 {this, "fld_ccogpe_line_12"};
    CFloatField fld_ccee_line_13 {this, "fld_ccee_line_13"};
    CFloatField fld_ccde_line_13 {this, "fld_ccde_line_13"};
    CFloatField fld_ccogpe_line_13 {this, "fld_ccogpe_line_13"};
    CFloatField fld_ccee_line_14 {this, "fld_ccee_line_14"};
    CFloatField fld_ccde_line_14 {this, "fld_ccde_line_14"};
    CFloatField fld_ccogpe_line_14 {this, "fld_ccogpe_line_14"};

    // Accelerated investment incentive and the balances at the end of the year.
    CFloatField fld_cde_after20181120 {this, "fld_cde_after20181120"};
    CFloatField fld_cde_other {this, "fld_cde_other"};
    CFloatField fld_cogpe_other {this, "fld_cogpe_other"};
    CFloatField fld_cde_linec_total {
        this, "fld_cde_linec_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_cogpe_linec_total {
        this, "fld_cogpe_linec_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_cde_2017 {this, "fld_cde_2017"};
    CFloatField fld_cogpe_2017 {this, "fld_cogpe_2017"};
    CFloatField fld_cde_cur {this, "fld_cde_cur"};
    CFloatField fld_cogpe_cur {this, "fld_cogpe_cur"};
    CFloatField fld_cde_total_redu {
        this, "fld_cde_total_redu", FieldOptions().noEntry().calculated()};
    CFloatField fld_cogpe_total_redu {
        this, "fld_cogpe_total_redu", FieldOptions().noEntry().calculated()};
    CFloatField fld_cde_total_add {this, "fld_cde_total_add"};
    CFloatField fld_cogpe_total_add {this, "fld_cogpe_total_add"};
    CFloatField fld_cde_acc_linec {this, "fld_cde_acc_linec"};
    CFloatField fld_cogpe_acc_linec {this, "fld_cogpe_acc_linec"};
    CFloatField fld_cde_add_other {
        this, "fld_cde_add_other", FieldOptions().noEntry().calculated()};
    CFloatField fld_cogpe_add_other {
        this, "fld_cogpe_add_other", FieldOptions().noEntry().calculated()};
    CFloatField fld_cde_lineF {this, "fld_cde_lineF"};
    CFloatField fld_cogpe_lineF {this, "fld_cogpe_lineF"};
    CFloatField fld_cde_bal {this, "fld_cde_bal"};
    CFloatField fld_cogpe_bal {this, "fld_cogpe_bal"};
    CFloatField fld_cde_max {this, "fld_cde_max"};
    CFloatField fld_cogpe_max {this, "fld_cogpe_max"};
    CFloatField fld_cde_claimed {this, "fld_cde_claimed"};
    CFloatField fld_cogpe_claimed {this, "fld_cogpe_claimed"};
    CFloatField fld_ccee_bal_end {this, "fld_ccee_bal_end", FieldOptions().noEntry().calculated()};
    CFloatField fld_ccde_bal_end {this, "fld_ccde_bal_end", FieldOptions().noEntry().calculated()};
    CFloatField fld_ccogpe_bal_end {
        this, "fld_ccogpe_bal_end", FieldOptions().noEntry().calculated()};

    // Parts III to V.
    CFloatField fld_part3_1 {this, "fld_part3_1"};
    CFloatField fld_part3_2 {this, "fld_part3_2"};
    CFloatField fld_other_expense {
        this, "fld_other_expense", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_part3_4 {this, "fld_part3_4", FieldOptions().noEntry().calculated()};
    CBoolField fld_F224_supportfield {this, "fld_F224_supportfield"};
    CFloatField fld_F224_6765 {this, "fld_F224_6765"};
    CFloatField fld_F224_6786 {this, "fld_F224_6786"};
    CFloatField fld_part4_1 {this, "fld_part4_1"};
    CFloatField fld_part4_cmetc_1 {this, "fld_part4_cmetc_1"};
    CFloatField fld_part4_2 {this, "fld_part4_2"};
    CFloatField fld_part4_cmetc_2 {this, "fld_part4_cmetc_2"};
    CFloatField fld_part4_3 {this, "fld_part4_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_cmetc_3 {
        this, "fld_part4_cmetc_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_1 {this, "fld_part5_1"};

private:
    void calculateSlipTotals();
    void calculatePools();
    void calculateAcceleratedIncentive();
    void calculateSummaryParts();
};
