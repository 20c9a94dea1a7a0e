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
        CStringField id {this, "id", 0, "", 40, FileVersion::First};
        CFloatField cee_renun {this, "cee_renun", 0.0, 0};
        CFloatField cee_assis {this, "cee_assis", 0.0, 0};
        CFloatField cde_renun {this, "cde_renun", 0.0, 0};
        CFloatField cde_assis {this, "cde_assis", 0.0, 0};
        CFloatField exp_itc {this, "exp_itc", 0.0, 0};
        CFloatField exp_cmetc_itc {this, "exp_cmetc_itc", 0.0, 0};
    };
    FieldRows<ResourceRow, 3> fld_resource_rows {this, "fld"};
    CFloatField fld_cee_renun_4 {
        this, "fld_cee_renun_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cee_assis_4 {
        this, "fld_cee_assis_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cde_renun_4 {
        this, "fld_cde_renun_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cde_assis_4 {
        this, "fld_cde_assis_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_exp_itc_4 {
        this, "fld_exp_itc_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_exp_cmetc_itc_4 {
        this, "fld_exp_cmetc_itc_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_portion_reduction_cce {this, "fld_portion_reduction_cce", 0.0, 0};
    CFloatField fld_portion_reduction_cde {this, "fld_portion_reduction_cde", 0.0, 0};

    // Part II: the CCEE, CCDE and CCOGPE pools, line by line.
    CFloatField fld_ccee_line_1 {this, "fld_ccee_line_1", 0.0, 0};
    CFloatField fld_ccde_line_1 {this, "fld_ccde_line_1", 0.0, 0};
    CFloatField fld_ccogpe_line_1 {this, "fld_ccogpe_line_1", 0.0, 0};
    CFloatField fld_ccee_line_2 {this, "fld_ccee_line_2", 0.0, 0};
    CFloatField fld_ccde_line_2 {this, "fld_ccde_line_2", 0.0, 0};
    CFloatField fld_ccee_line_3 {this, "fld_ccee_line_3", 0.0, 0};
    CFloatField fld_ccde_line_3 {this, "fld_ccde_line_3", 0.0, 0};
    CFloatField fld_ccogpe_line_3 {this, "fld_ccogpe_line_3", 0.0, 0};
    CStringField fld_line_4_spec {this, "fld_line_4_spec", 0, "", 80, FileVersion::First};
    CFloatField fld_ccee_line_4 {this, "fld_ccee_line_4", 0.0, 0};
    CFloatField fld_ccde_line_4 {this, "fld_ccde_line_4", 0.0, 0};
    CFloatField fld_ccogpe_line_4 {this, "fld_ccogpe_line_4", 0.0, 0};
    CFloatField fld_ccee_line_5 {this, "fld_ccee_line_5", 0.0, 0};
    CFloatField fld_ccde_line_5 {this, "fld_ccde_line_5", 0.0, 0};
    CFloatField fld_ccogpe_line_5 {this, "fld_ccogpe_line_5", 0.0, 0};
    CFloatField fld_ccee_line_6 {this, "fld_ccee_line_6", 0.0, 0};
    CFloatField fld_ccde_line_6 {this, "fld_ccde_line_6", 0.0, 0};
    CFloatField fld_ccee_line_7 {this, "fld_ccee_line_7", 0.0, 0};
    CFloatField fld_ccee_line_8 {this, "fld_ccee_line_8", 0.0, 0};
    CFloatField fld_ccee_line_9 {this, "fld_ccee_line_9", 0.0, 0};
    CFloatField fld_ccde_line_9 {this, "fld_ccde_line_9", 0.0, 0};
    CFloatField fld_ccogpe_line_9 {this, "fld_ccogpe_line_9", 0.0, 0};
    CStringField fld_line_10_spec {this, "fld_line_10_spec", 0, "", 80, FileVersion::First};
    CFloatField fld_ccee_line_10 {this, "fld_ccee_line_10", 0.0, 0};
    CFloatField fld_ccde_line_10 {this, "fld_ccde_line_10", 0.0, 0};
    CFloatField fld_ccogpe_line_10 {this, "fld_ccogpe_line_10", 0.0, 0};
    CFloatField fld_ccee_line_11 {this, "fld_ccee_line_11", 0.0, 0};
    CFloatField fld_ccde_line_11 {this, "fld_ccde_line_11", 0.0, 0};
    CFloatField fld_ccogpe_line_11 {this, "fld_ccogpe_line_11", 0.0, 0};
    CFloatField fld_ccee_line_12 {this, "fld_ccee_line_12", 0.0, 0};
    CFloatField fld_ccde_line_12 {this, "fld_ccde_line_12", 0.0, 0};
    CFloatField fld_ccogpe_line_12 {this, "fld_ccogpe_line_12", 0.0, 0};
    CFloatField fld_ccee_line_13 {this, "fld_ccee_line_13", 0.0, 0};
    CFloatField fld_ccde_line_13 {this, "fld_ccde_line_13", 0.0, 0};
    CFloatField fld_ccogpe_line_13 {this, "fld_ccogpe_line_13", 0.0, 0};
    CFloatField fld_ccee_line_14 {this, "fld_ccee_line_14", 0.0, 0};
    CFloatField fld_ccde_line_14 {this, "fld_ccde_line_14", 0.0, 0};
    CFloatField fld_ccogpe_line_14 {this, "fld_ccogpe_line_14", 0.0, 0};

    // Accelerated investment incentive and the balances at the end of the year.
    CFloatField fld_cde_after20181120 {this, "fld_cde_after20181120", 0.0, 0};
    CFloatField fld_cde_other {this, "fld_cde_other", 0.0, 0};
    CFloatField fld_cogpe_other {this, "fld_cogpe_other", 0.0, 0};
    CFloatField fld_cde_linec_total {
        this, "fld_cde_linec_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cogpe_linec_total {
        this, "fld_cogpe_linec_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cde_2017 {this, "fld_cde_2017", 0.0, 0};
    CFloatField fld_cogpe_2017 {this, "fld_cogpe_2017", 0.0, 0};
    CFloatField fld_cde_cur {this, "fld_cde_cur", 0.0, 0};
    CFloatField fld_cogpe_cur {this, "fld_cogpe_cur", 0.0, 0};
    CFloatField fld_cde_total_redu {
        this, "fld_cde_total_redu", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cogpe_total_redu {
        this, "fld_cogpe_total_redu", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cde_total_add {this, "fld_cde_total_add", 0.0, 0};
    CFloatField fld_cogpe_total_add {this, "fld_cogpe_total_add", 0.0, 0};
    CFloatField fld_cde_acc_linec {this, "fld_cde_acc_linec", 0.0, 0};
    CFloatField fld_cogpe_acc_linec {this, "fld_cogpe_acc_linec", 0.0, 0};
    CFloatField fld_cde_add_other {
        this, "fld_cde_add_other", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cogpe_add_other {
        this, "fld_cogpe_add_other", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cde_lineF {this, "fld_cde_lineF", 0.0, 0};
    CFloatField fld_cogpe_lineF {this, "fld_cogpe_lineF", 0.0, 0};
    CFloatField fld_cde_bal {this, "fld_cde_bal", 0.0, 0};
    CFloatField fld_cogpe_bal {this, "fld_cogpe_bal", 0.0, 0};
    CFloatField fld_cde_max {this, "fld_cde_max", 0.0, 0};
    CFloatField fld_cogpe_max {this, "fld_cogpe_max", 0.0, 0};
    CFloatField fld_cde_claimed {this, "fld_cde_claimed", 0.0, 0};
    CFloatField fld_cogpe_claimed {this, "fld_cogpe_claimed", 0.0, 0};
    CFloatField fld_ccee_bal_end {
        this, "fld_ccee_bal_end", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ccde_bal_end {
        this, "fld_ccde_bal_end", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ccogpe_bal_end {
        this, "fld_ccogpe_bal_end", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Parts III to V.
    CFloatField fld_part3_1 {this, "fld_part3_1", 0.0, 0};
    CFloatField fld_part3_2 {this, "fld_part3_2", 0.0, 0};
    CFloatField fld_other_expense {
        this, "fld_other_expense", true, 0.0, 0, false, 0, 0, FileVersion::V65987};
    CFloatField fld_part3_4 {this, "fld_part3_4", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CBoolField fld_F224_supportfield {this, "fld_F224_supportfield", 0, 0};
    CFloatField fld_F224_6765 {this, "fld_F224_6765", 0.0, 0};
    CFloatField fld_F224_6786 {this, "fld_F224_6786", 0.0, 0};
    CFloatField fld_part4_1 {this, "fld_part4_1", 0.0, 0};
    CFloatField fld_part4_cmetc_1 {this, "fld_part4_cmetc_1", 0.0, 0};
    CFloatField fld_part4_2 {this, "fld_part4_2", 0.0, 0};
    CFloatField fld_part4_cmetc_2 {this, "fld_part4_cmetc_2", 0.0, 0};
    CFloatField fld_part4_3 {this, "fld_part4_3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part4_cmetc_3 {
        this, "fld_part4_cmetc_3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part5_1 {this, "fld_part5_1", 0.0, 0};

private:
    void calculateSlipTotals();
    void calculatePools();
    void calculateAcceleratedIncentive();
    void calculateSummaryParts();
};
