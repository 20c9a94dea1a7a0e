#include "CTaxData_T1229.h"

#include "FormPageMaker.h"
#include "TaxForm_T1229_tab1.h"
#include "TaxForm_T1229_tab2.h"

#include <algorithm>

CTaxData_T1229::CTaxData_T1229()
    : CTaxData_Form(Form::T1229)
{ }

CTaxData_T1229::~CTaxData_T1229() = default;

namespace {
// A claim stays within 0 and its maximum, so line 22400 cannot go negative.
void holdClaim(CFloatField &claim, double maximum)
{
    claim = std::clamp(claim.value, 0.0, std::max(0.0, maximum));
}
} // namespace

// Each page is built when its tab is first shown.
int CTaxData_T1229::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T1229_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1229_tab2>(2, this));
    return static_cast<int>(makers.size());
}

int CTaxData_T1229::Validate(unsigned char, std::list<CString> &messages)
{
    if (fld_F224_supportfield.value)
        return 0;
    messages.push_back(
        "Please check the checkbox at the bottom of part 3 to indicate that you have "
        "reviewed the supporting fields for the line above it.");
    return 1;
}

void CTaxData_T1229::calculateSlipTotals()
{
    fld_cee_renun_4 = fld_resource_rows.row(1).cee_renun.value
        + fld_resource_rows.row(2).cee_renun.value + fld_resource_rows.row(3).cee_renun.value;
    fld_cee_assis_4 = fld_resource_rows.row(1).cee_assis.value
        + fld_resource_rows.row(2).cee_assis.value + fld_resource_rows.row(3).cee_assis.value;
    fld_cde_renun_4 = fld_resource_rows.row(1).cde_renun.value
        + fld_resource_rows.row(2).cde_renun.value + fld_resource_rows.row(3).cde_renun.value;
    fld_cde_assis_4 = fld_resource_rows.row(1).cde_assis.value
        + fld_resource_rows.row(2).cde_assis.value + fld_resource_rows.row(3).cde_assis.value;
    fld_exp_itc_4 = fld_resource_rows.row(1).exp_itc.value + fld_resource_rows.row(2).exp_itc.value
        + fld_resource_rows.row(3).exp_itc.value;
    fld_exp_cmetc_itc_4 = fld_resource_rows.row(1).exp_cmetc_itc.value
        + fld_resource_rows.row(2).exp_cmetc_itc.value
        + fld_resource_rows.row(3).exp_cmetc_itc.value;
}

void CTaxData_T1229::calculatePools()
{
    fld_ccee_line_2 = fld_cee_renun_4.value;
    fld_ccde_line_2 = fld_cde_renun_4.value;
    fld_ccee_line_5 = fld_ccee_line_2.value + fld_ccee_line_3.value + fld_ccee_line_4.value;
    fld_ccde_line_5 = fld_ccde_line_2.value + fld_ccde_line_3.value + fld_ccde_line_4.value;
    fld_ccogpe_line_5 = fld_ccogpe_line_3.value + fld_ccogpe_line_4.value;
    fld_ccee_line_6 = fld_cee_assis_4.value;
    fld_ccde_line_6 = fld_cde_assis_4.value;
    fld_ccee_line_11 = fld_ccee_line_6.value + fld_ccee_line_7.value + fld_ccee_line_8.value
        + fld_ccee_line_9.value + fld_ccee_line_10.value;
    fld_ccde_line_11 = fld_ccde_line_6.value + fld_ccde_line_9.value + fld_ccde_line_10.value;
    fld_ccogpe_line_11 = fld_ccogpe_line_9.value + fld_ccogpe_line_10.value;
    // line 12 (A): balance available
    fld_ccee_line_12 = fld_ccee_line_1.value + fld_ccee_line_5.value - fld_ccee_line_11.value;
    fld_ccde_line_12 = fld_ccde_line_1.value + fld_ccde_line_5.value - fld_ccde_line_11.value;
    fld_ccogpe_line_12
        = fld_ccogpe_line_1.value + fld_ccogpe_line_5.value - fld_ccogpe_line_11.value;
    // line 13: 100 % of CCEE, 30 % of CCDE, 10 % of CCOGPE
    const double cceeRate = 1.0;
    const double ccdeRate = 0.30;
    const double ccogpeRate = 0.10;
    fld_ccee_line_13 = std::max(0.0, cceeRate * fld_ccee_line_12.value);
    fld_ccde_line_13 = std::max(0.0, ccdeRate * fld_ccde_line_12.value);
    fld_ccogpe_line_13 = std::max(0.0, ccogpeRate * fld_ccogpe_line_12.value);
    holdClaim(fld_ccee_line_14, fld_ccee_line_13.value);
    holdClaim(fld_ccde_line_14, fld_ccde_line_13.value);
    holdClaim(fld_ccogpe_line_14, fld_ccogpe_line_13.value);
}

void CTaxData_T1229::calculateAcceleratedIncentive()
{
    // C
    fld_cde_linec_total = fld_cde_after20181120.value + fld_cde_other.value;
    fld_cogpe_linec_total = fld_cogpe_other.value;
    // D
    fld_cde_cur = fld_ccde_line_11.value;
    fld_cogpe_cur = fld_ccogpe_line_11.value;
    fld_cde_total_redu = fld_cde_cur.value + fld_cde_2017.value;
    fld_cogpe_total_redu = fld_cogpe_2017.value + fld_cogpe_cur.value;
    // E
    fld_cde_total_add = fld_ccde_line_5.value;
    fld_cogpe_total_add = fld_ccogpe_line_5.value;
    fld_cde_acc_linec = fld_cde_linec_total.value;
    fld_cogpe_acc_linec = fld_cogpe_linec_total.value;
    fld_cde_add_other = fld_cde_total_add.value - fld_cde_acc_linec.value;
    fld_cogpe_add_other = fld_cogpe_total_add.value - fld_cogpe_acc_linec.value;
    // F and G
    fld_cde_lineF = std::max(0.0, fld_cde_total_redu.value - fld_cde_add_other.value);
    fld_cogpe_lineF = std::max(0.0, fld_cogpe_total_redu.value - fld_cogpe_add_other.value);
    fld_cde_bal = std::max(0.0, fld_cde_linec_total.value - fld_cde_lineF.value);
    fld_cogpe_bal = std::max(0.0, fld_cogpe_linec_total.value - fld_cogpe_lineF.value);
    // 15 % of G for CDE, 5 % for COGPE
    const double cdeIncentiveRate = 0.15;
    const double cogpeIncentiveRate = 0.05;
    fld_cde_max = cdeIncentiveRate * fld_cde_bal.value;
    fld_cogpe_max = cogpeIncentiveRate * fld_cogpe_bal.value;
    holdClaim(fld_cde_claimed, fld_cde_max.value);
    holdClaim(fld_cogpe_claimed, fld_cogpe_max.value);
    fld_ccee_bal_end = fld_ccee_line_12.value - fld_ccee_line_14.value;
    fld_ccde_bal_end = fld_ccde_line_12.value - fld_ccde_line_14.value - fld_cde_claimed.value;
    fld_ccogpe_bal_end
        = fld_ccogpe_line_12.value - fld_ccogpe_line_14.value - fld_cogpe_claimed.value;
}

void CTaxData_T1229::calculateSummaryParts()
{
    // Part III: line 22400
    fld_part3_1 = fld_ccee_line_14.value + fld_ccde_line_14.value + fld_ccogpe_line_14.value
        + fld_cde_claimed.value + fld_cogpe_claimed.value;
    fld_part3_4 = fld_part3_1.value + fld_part3_2.value + fld_other_expense.value;
    // Part IV: T2038 lines 67170 and 67175
    fld_part4_1 = fld_exp_itc_4.value;
    fld_part4_3 = std::max(0.0, fld_part4_1.value - fld_part4_2.value);
    fld_part4_cmetc_1 = fld_exp_cmetc_itc_4.value;
    fld_part4_cmetc_3 = std::max(0.0, fld_part4_cmetc_1.value - fld_part4_cmetc_2.value);
}

int CTaxData_T1229::Calculate01()
{
    calculateSlipTotals();
    calculatePools();
    calculateAcceleratedIncentive();
    calculateSummaryParts();
    return 0;
}
