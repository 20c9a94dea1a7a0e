#include "TaxData_T2042New.h"

#include "CCCAClassTable.h"
#include "CPostCodeInfo.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "StatementRules.h"
#include "TaxForm_T2042New_CCA01.h"
#include "TaxForm_T2042New_CCA02.h"
#include "TaxForm_T2042New_tab1.h"
#include "TaxForm_T2042New_tab2.h"
#include "TaxForm_T2042New_tab3.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include "Validators.h"

#include <algorithm>
#include <iterator>

#include <QDate>

TaxData_T2042New::TaxData_T2042New()
    : CSharableTaxData_Form(Form::T2042)
{
    registerField(fld_name, "fld_name");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_beginperiod, "fld_beginperiod");
    registerField(fld_endperiod, "fld_endperiod");
    registerField(fld_bLastYear, "fld_bLastYear");
    registerField(fld_farmname, "fld_farmname");
    registerField(fld_GSTNumber, "fld_GSTNumber");
    registerField(fld_mainprod, "fld_mainprod");
    registerField(fld_industrycode, "fld_industrycode");
    registerField(fld_farmaddr, "fld_farmaddr");
    registerField(fld_town, "fld_town");
    registerField(fld_iProv, "fld_iProv");
    registerField(fld_postcode, "fld_postcode");
    registerField(fld_accountmethod, "fld_accountmethod");
    registerField(fld_taxshelterID, "fld_taxshelterID");
    registerField(fld_partnerID, "fld_partnerID");
    registerField(fld_percentowner, "fld_percentowner");
    registerField(fld_preparer, "fld_preparer");
    registerField(fld_websites, "fld_websites");
    registerField(fld_http_1, "fld_http_1");
    registerField(fld_http_2, "fld_http_2");
    registerField(fld_http_3, "fld_http_3");
    registerField(fld_http_4, "fld_http_4");
    registerField(fld_http_5, "fld_http_5");
    registerField(fld_webincome_percent, "fld_webincome_percent");
    registerField(fld_inc_1, "fld_inc_1");
    registerField(fld_inc_2, "fld_inc_2");
    registerField(fld_inc_3, "fld_inc_3");
    registerField(fld_inc_4, "fld_inc_4");
    registerField(fld_inc_5, "fld_inc_5");
    registerField(fld_inc_6, "fld_inc_6");
    registerField(fld_inc_7, "fld_inc_7");
    registerField(fld_inc_8, "fld_inc_8");
    registerField(fld_inc_9, "fld_inc_9");
    registerField(fld_inc_11, "fld_inc_11");
    registerField(fld_inc_12, "fld_inc_12");
    registerField(fld_inc_13, "fld_inc_13");
    registerField(fld_inc_14, "fld_inc_14");
    registerField(fld_inc_15, "fld_inc_15");
    registerField(fld_inc_16, "fld_inc_16");
    registerField(fld_inc_17, "fld_inc_17");
    registerField(fld_inc_18, "fld_inc_18");
    registerField(fld_inc_19, "fld_inc_19");
    registerField(fld_inc_20, "fld_inc_20");
    registerField(fld_inc_21, "fld_inc_21");
    registerField(fld_inc_22, "fld_inc_22");
    registerField(fld_inc_23, "fld_inc_23");
    registerField(fld_inc_24, "fld_inc_24");
    registerField(fld_inc_25, "fld_inc_25");
    registerField(fld_inc_26, "fld_inc_26");
    registerField(fld_inc_27, "fld_inc_27");
    registerField(fld_inc_28, "fld_inc_28");
    registerField(fld_inc_29, "fld_inc_29");
    registerField(fld_inc_30, "fld_inc_30");
    registerField(fld_inc_31, "fld_inc_31");
    registerField(fld_inc_32, "fld_inc_32");
    registerField(fld_inc_spec_33, "fld_inc_spec_33");
    registerField(fld_inc_33, "fld_inc_33");
    registerField(fld_inc_34, "fld_inc_34");
    registerField(fld_bReviewSupportFld, "fld_bReviewSupportFld");
    registerField(fld_5345, "fld_5345");
    registerField(fld_5507, "fld_5507");
    registerField(fld_6765, "fld_6765");
    registerField(fld_6808, "fld_6808");
    registerField(fld_6810, "fld_6810");
    registerField(fld_9659, "fld_9659");
    registerField(fld_9661, "fld_9661");
    registerField(fld_9662, "fld_9662");
    registerField(fld_9663, "fld_9663");
    registerField(fld_9664, "fld_9664");
    registerField(fld_9711, "fld_9711");
    registerField(fld_9712, "fld_9712");
    registerField(fld_9713, "fld_9713");
    registerField(fld_9760, "fld_9760");
    registerField(fld_9764, "fld_9764");
    registerField(fld_9795, "fld_9795");
    registerField(fld_9796, "fld_9796");
    registerField(fld_9797, "fld_9797");
    registerField(fld_9798, "fld_9798");
    registerField(fld_9799, "fld_9799");
    registerField(fld_9802, "fld_9802");
    registerField(fld_9803, "fld_9803");
    registerField(fld_9804, "fld_9804");
    registerField(fld_9805, "fld_9805");
    registerField(fld_9808, "fld_9808");
    registerField(fld_9809, "fld_9809");
    registerField(fld_9810, "fld_9810");
    registerField(fld_9811, "fld_9811");
    registerField(fld_9814, "fld_9814");
    registerField(fld_9819, "fld_9819");
    registerField(fld_9820, "fld_9820");
    registerField(fld_9937, "fld_9937");
    registerField(fld_9938, "fld_9938");
    registerField(fld_expense_spec_28, "fld_expense_spec_28");
    registerField(fld_expense_28, "fld_expense_28");
    registerField(fld_expense_spec_29, "fld_expense_spec_29");
    registerField(fld_expense_29, "fld_expense_29");
    registerField(fld_9790, "fld_9790");
    registerField(fld_b4_9936, "fld_b4_9936");
    registerField(fld_cca, "fld_cca");
    registerField(fld_expense_total, "fld_expense_total");
    registerField(fld_9899, "fld_9899");
    registerField(fld_9941, "fld_9941");
    registerField(fld_9942, "fld_9942");
    registerField(fld_c, "fld_c");
    registerField(fld_ws_9369_yourshare, "fld_ws_9369_yourshare");
    registerField(fld_9369_yourshare, "fld_9369_yourshare");
    registerField(fld_9951, "fld_9951");
    registerField(fld_9974, "fld_9974");
    registerField(fld_after_9974, "fld_after_9974");
    registerField(fld_9943, "fld_9943");
    registerField(fld_b4_9945, "fld_b4_9945");
    registerField(fld_9945, "fld_9945");
    registerField(fld_9946, "fld_9946");
    registerField(fld_deduct_partnership_spec_1, "fld_deduct_partnership_spec_1");
    registerField(fld_deduct_partnership_1, "fld_deduct_partnership_1");
    registerField(fld_deduct_partnership_spec_2, "fld_deduct_partnership_spec_2");
    registerField(fld_deduct_partnership_2, "fld_deduct_partnership_2");
    registerField(fld_deduct_partnership_spec_3, "fld_deduct_partnership_spec_3");
    registerField(fld_deduct_partnership_3, "fld_deduct_partnership_3");
    registerField(fld_deduct_partnership_spec_4, "fld_deduct_partnership_spec_4");
    registerField(fld_deduct_partnership_4, "fld_deduct_partnership_4");
    registerField(fld_deduct_partnership_spec_5, "fld_deduct_partnership_spec_5");
    registerField(fld_deduct_partnership_5, "fld_deduct_partnership_5");
    registerField(fld_deduct_partnership_6, "fld_deduct_partnership_6");
    registerHomeUse(*this);
    registerField(fld_coowner_name_1, "fld_coowner_name_1");
    registerField(fld_coowner_lastname_1, "fld_coowner_lastname_1");
    registerField(fld_coowner_iprov_1, "fld_coowner_iprov_1");
    registerField(fld_coowner_postcode_1, "fld_coowner_postcode_1");
    registerField(fld_coowner_addr_1, "fld_coowner_addr_1");
    registerField(fld_coowner_netincome_1, "fld_coowner_netincome_1");
    registerField(fld_coowner_percent_1, "fld_coowner_percent_1");
    registerField(fld_coowner_name_2, "fld_coowner_name_2");
    registerField(fld_coowner_lastname_2, "fld_coowner_lastname_2");
    registerField(fld_coowner_iprov_2, "fld_coowner_iprov_2");
    registerField(fld_coowner_postcode_2, "fld_coowner_postcode_2");
    registerField(fld_coowner_addr_2, "fld_coowner_addr_2");
    registerField(fld_coowner_netincome_2, "fld_coowner_netincome_2");
    registerField(fld_coowner_percent_2, "fld_coowner_percent_2");
    registerField(fld_coowner_name_3, "fld_coowner_name_3");
    registerField(fld_coowner_lastname_3, "fld_coowner_lastname_3");
    registerField(fld_coowner_iprov_3, "fld_coowner_iprov_3");
    registerField(fld_coowner_postcode_3, "fld_coowner_postcode_3");
    registerField(fld_coowner_addr_3, "fld_coowner_addr_3");
    registerField(fld_coowner_netincome_3, "fld_coowner_netincome_3");
    registerField(fld_coowner_percent_3, "fld_coowner_percent_3");
    registerField(fld_coowner_name_4, "fld_coowner_name_4");
    registerField(fld_coowner_lastname_4, "fld_coowner_lastname_4");
    registerField(fld_coowner_iprov_4, "fld_coowner_iprov_4");
    registerField(fld_coowner_postcode_4, "fld_coowner_postcode_4");
    registerField(fld_coowner_addr_4, "fld_coowner_addr_4");
    registerField(fld_coowner_netincome_4, "fld_coowner_netincome_4");
    registerField(fld_coowner_percent_4, "fld_coowner_percent_4");
    registerField(fld_9931, "fld_9931");
    registerField(fld_9932, "fld_9932");
    registerField(fld_9933, "fld_9933");
    registerCcaAreaA(*this);
    registerField(fld_year_1, "fld_year_1");
    registerField(fld_kindprop_1, "fld_kindprop_1");
    registerField(fld_month_disposition_1, "fld_month_disposition_1");
    registerField(fld_cost_1, "fld_cost_1");
    registerField(fld_rate_1, "fld_rate_1");
    registerField(fld_allowance_1, "fld_allowance_1");
    registerField(fld_totalallowance_1, "fld_totalallowance_1");
    registerField(fld_year_2, "fld_year_2");
    registerField(fld_kindprop_2, "fld_kindprop_2");
    registerField(fld_month_disposition_2, "fld_month_disposition_2");
    registerField(fld_cost_2, "fld_cost_2");
    registerField(fld_rate_2, "fld_rate_2");
    registerField(fld_allowance_2, "fld_allowance_2");
    registerField(fld_totalallowance_2, "fld_totalallowance_2");
    registerField(fld_year_3, "fld_year_3");
    registerField(fld_kindprop_3, "fld_kindprop_3");
    registerField(fld_month_disposition_3, "fld_month_disposition_3");
    registerField(fld_cost_3, "fld_cost_3");
    registerField(fld_rate_3, "fld_rate_3");
    registerField(fld_allowance_3, "fld_allowance_3");
    registerField(fld_totalallowance_3, "fld_totalallowance_3");
    registerField(fld_year_4, "fld_year_4");
    registerField(fld_kindprop_4, "fld_kindprop_4");
    registerField(fld_month_disposition_4, "fld_month_disposition_4");
    registerField(fld_cost_4, "fld_cost_4");
    registerField(fld_rate_4, "fld_rate_4");
    registerField(fld_allowance_4, "fld_allowance_4");
    registerField(fld_totalallowance_4, "fld_totalallowance_4");
    registerField(fld_allowance_5, "fld_allowance_5");
    registerField(fld_EquipAdd_1_1, "fld_EquipAdd_1_1");
    registerField(fld_EquipAdd_2_1, "fld_EquipAdd_2_1");
    registerField(fld_EquipAdd_3_1, "fld_EquipAdd_3_1");
    registerField(fld_EquipAdd_4_1, "fld_EquipAdd_4_1");
    registerField(fld_EquipAdd_5_1, "fld_EquipAdd_5_1");
    registerField(fld_EquipAdd_1_2, "fld_EquipAdd_1_2");
    registerField(fld_EquipAdd_2_2, "fld_EquipAdd_2_2");
    registerField(fld_EquipAdd_3_2, "fld_EquipAdd_3_2");
    registerField(fld_EquipAdd_4_2, "fld_EquipAdd_4_2");
    registerField(fld_EquipAdd_5_2, "fld_EquipAdd_5_2");
    registerField(fld_EquipAdd_1_3, "fld_EquipAdd_1_3");
    registerField(fld_EquipAdd_2_3, "fld_EquipAdd_2_3");
    registerField(fld_EquipAdd_3_3, "fld_EquipAdd_3_3");
    registerField(fld_EquipAdd_4_3, "fld_EquipAdd_4_3");
    registerField(fld_EquipAdd_5_3, "fld_EquipAdd_5_3");
    registerField(fld_EquipAdd_1_4, "fld_EquipAdd_1_4");
    registerField(fld_EquipAdd_2_4, "fld_EquipAdd_2_4");
    registerField(fld_EquipAdd_3_4, "fld_EquipAdd_3_4");
    registerField(fld_EquipAdd_4_4, "fld_EquipAdd_4_4");
    registerField(fld_EquipAdd_5_4, "fld_EquipAdd_5_4");
    registerField(fld_9925, "fld_9925");
    registerField(fld_9925_forprint, "fld_9925_forprint");
    registerField(fld_b_1_1, "fld_b_1_1");
    registerField(fld_b_2_1, "fld_b_2_1");
    registerField(fld_b_3_1, "fld_b_3_1");
    registerField(fld_b_4_1, "fld_b_4_1");
    registerField(fld_b_5_1, "fld_b_5_1");
    registerField(fld_b_1_2, "fld_b_1_2");
    registerField(fld_b_2_2, "fld_b_2_2");
    registerField(fld_b_3_2, "fld_b_3_2");
    registerField(fld_b_4_2, "fld_b_4_2");
    registerField(fld_b_5_2, "fld_b_5_2");
    registerField(fld_b_1_3, "fld_b_1_3");
    registerField(fld_b_2_3, "fld_b_2_3");
    registerField(fld_b_3_3, "fld_b_3_3");
    registerField(fld_b_4_3, "fld_b_4_3");
    registerField(fld_b_5_3, "fld_b_5_3");
    registerField(fld_b_1_4, "fld_b_1_4");
    registerField(fld_b_2_4, "fld_b_2_4");
    registerField(fld_b_3_4, "fld_b_3_4");
    registerField(fld_b_4_4, "fld_b_4_4");
    registerField(fld_b_5_4, "fld_b_5_4");
    registerField(fld_9927, "fld_9927");
    registerField(fld_9927_forprint, "fld_9927_forprint");
    registerField(fld_c_1_1, "fld_c_1_1");
    registerField(fld_c_2_1, "fld_c_2_1");
    registerField(fld_c_3_1, "fld_c_3_1");
    registerField(fld_c_4_1, "fld_c_4_1");
    registerField(fld_c_5_1, "fld_c_5_1");
    registerField(fld_c_1_2, "fld_c_1_2");
    registerField(fld_c_2_2, "fld_c_2_2");
    registerField(fld_c_3_2, "fld_c_3_2");
    registerField(fld_c_4_2, "fld_c_4_2");
    registerField(fld_c_5_2, "fld_c_5_2");
    registerField(fld_c_1_3, "fld_c_1_3");
    registerField(fld_c_2_3, "fld_c_2_3");
    registerField(fld_c_3_3, "fld_c_3_3");
    registerField(fld_c_4_3, "fld_c_4_3");
    registerField(fld_c_5_3, "fld_c_5_3");
    registerField(fld_c_1_4, "fld_c_1_4");
    registerField(fld_c_2_4, "fld_c_2_4");
    registerField(fld_c_3_4, "fld_c_3_4");
    registerField(fld_c_4_4, "fld_c_4_4");
    registerField(fld_c_5_4, "fld_c_5_4");
    registerField(fld_9926, "fld_9926");
    registerField(fld_9926_forprint, "fld_9926_forprint");
    registerField(fld_d_1_1, "fld_d_1_1");
    registerField(fld_d_2_1, "fld_d_2_1");
    registerField(fld_d_3_1, "fld_d_3_1");
    registerField(fld_d_4_1, "fld_d_4_1");
    registerField(fld_d_5_1, "fld_d_5_1");
    registerField(fld_d_1_2, "fld_d_1_2");
    registerField(fld_d_2_2, "fld_d_2_2");
    registerField(fld_d_3_2, "fld_d_3_2");
    registerField(fld_d_4_2, "fld_d_4_2");
    registerField(fld_d_5_2, "fld_d_5_2");
    registerField(fld_d_1_3, "fld_d_1_3");
    registerField(fld_d_2_3, "fld_d_2_3");
    registerField(fld_d_3_3, "fld_d_3_3");
    registerField(fld_d_4_3, "fld_d_4_3");
    registerField(fld_d_5_3, "fld_d_5_3");
    registerField(fld_d_1_4, "fld_d_1_4");
    registerField(fld_d_2_4, "fld_d_2_4");
    registerField(fld_d_3_4, "fld_d_3_4");
    registerField(fld_d_4_4, "fld_d_4_4");
    registerField(fld_d_5_4, "fld_d_5_4");
    registerField(fld_9928, "fld_9928");
    registerField(fld_9928_forprint, "fld_9928_forprint");
    registerField(fld_9923, "fld_9923");
    registerField(fld_9924, "fld_9924");
    registerField(fld_elect_105, "fld_elect_105");
    registerEpop(*this);
    registerField(fld_9929, "fld_9929");
    registerField(fld_9930, "fld_9930");
    registerVehicles(*this, StatementVehicles::FishingFarmingOrder);
    fld_beginperiod = QDate(2023, 1, 1);
    fld_endperiod = QDate(2023, 12, 31);
    fld_percentowner = 100.0;
}

TaxData_T2042New::~TaxData_T2042New() = default;

bool TaxData_T2042New::IsShared()
{
    return fld_percentowner.value < 100.0 && amountExceeds(100.0, fld_percentowner.value);
}

void TaxData_T2042New::GetDisplayName(CString &name)
{
    if (!fld_farmname.value.IsEmpty())
        name = fld_farmname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

int TaxData_T2042New::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T2042New_tab1(1, this, owner));
    pages.push_back(new TaxForm_T2042New_tab2(2, this, owner));
    pages.push_back(new TaxForm_T2042New_tab3(3, this, owner));
    pages.push_back(new TaxForm_T2042New_CCA01(4, this, owner));
    pages.push_back(new TaxForm_T2042New_CCA02(5, this, owner));
    pages.push_back(new TaxForm_T2125_New_Vehicle01("Vehicle 1", this, owner));
    pages.push_back(new TaxForm_T2125_New_Vehicle02("Vehicle 2", this, owner));
    pages.push_back(new TaxForm_T2125_New_Vehicle03("Vehicle 3", this, owner));
    return 1;
}

TaxData_T2042New &TaxData_T2042New::operator=(TaxData_T2042New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    return *this;
}

bool TaxData_T2042New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T2042New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, this, keepAll);
}

void TaxData_T2042New::SyncSharedData(CTaxData_Form *edited)
{
    if (StatementRules::syncSpouseCopy(*this, edited))
        calculateEpop();
}

void TaxData_T2042New::calculatePartXVII()
{
    CPercentField *const rates[] = {&fld_rate_1, &fld_rate_2, &fld_rate_3, &fld_rate_4};
    CFloatField *const costs[] = {&fld_cost_1, &fld_cost_2, &fld_cost_3, &fld_cost_4};
    CFloatField *const allowances[]
        = {&fld_allowance_1, &fld_allowance_2, &fld_allowance_3, &fld_allowance_4};
    for (CPercentField *rate : rates) {
        if (rate->value > 100.0)
            rate->value = 100.0;
    }
    double total = 0.0;
    for (size_t n = 0; n < std::size(rates); ++n) {
        *allowances[n] = rates[n]->value * costs[n]->value / 100.0;
        total += allowances[n]->value;
    }
    fld_allowance_5 = total;
}

void TaxData_T2042New::calculateGrossIncome()
{
    CFloatField *const lines[] = {&fld_inc_1,
        &fld_inc_2,
        &fld_inc_3,
        &fld_inc_4,
        &fld_inc_5,
        &fld_inc_6,
        &fld_inc_7,
        &fld_inc_8,
        &fld_inc_9,
        &fld_inc_11,
        &fld_inc_12,
        &fld_inc_13,
        &fld_inc_14,
        &fld_inc_15,
        &fld_inc_16,
        &fld_inc_17,
        &fld_inc_18,
        &fld_inc_19,
        &fld_inc_20,
        &fld_inc_21,
        &fld_inc_22,
        &fld_inc_23,
        &fld_inc_24,
        &fld_inc_25,
        &fld_inc_26,
        &fld_inc_27,
        &fld_inc_28,
        &fld_inc_29,
        &fld_inc_30,
        &fld_inc_31,
        &fld_inc_32,
        &fld_inc_33};
    double total = 0.0;
    for (CFloatField *line : lines)
        total += line->value;
    fld_inc_34 = std::max(0.0, total);
    fld_9659 = fld_inc_34.value;
}

void TaxData_T2042New::calculateExpenses()
{
    fld_9790 = fld_expense_28.value + fld_expense_29.value;
    CFloatField *const lines[] = {&fld_9661,
        &fld_9662,
        &fld_9663,
        &fld_9664,
        &fld_9711,
        &fld_9712,
        &fld_9713,
        &fld_9760,
        &fld_9764,
        &fld_9795,
        &fld_9796,
        &fld_9797,
        &fld_9798,
        &fld_9799,
        &fld_9802,
        &fld_9803,
        &fld_9804,
        &fld_9805,
        &fld_9808,
        &fld_9809,
        &fld_9810,
        &fld_9811,
        &fld_9814,
        &fld_9819,
        &fld_9820,
        &fld_9937,
        &fld_9938,
        &fld_9790};
    double total = 0.0;
    for (CFloatField *line : lines)
        total += line->value;
    fld_b4_9936 = total;
    fld_cca = std::max(0.0, fld_allowance_5.value + fld_a_cca.value);
    fld_expense_total = fld_cca.value + fld_b4_9936.value;
}

void TaxData_T2042New::calculateOwnerShare()
{
    if (!fld_ws_9369_yourshare.IsChecked()) {
        fld_9369_yourshare = fld_c.value * fld_percentowner.value / 100.0;
        return;
    }
    // An entered share lies between 0 and the whole net income, on the side of its sign.
    fld_9369_yourshare.value = std::clamp(
        fld_9369_yourshare.value, std::min(fld_c.value, 0.0), std::max(fld_c.value, 0.0));
}

int TaxData_T2042New::Calculate01()
{
    StatementRules::provinceFromPostCode(fld_postcode, fld_iProv);
    if (fld_percentowner.value > 100.0)
        fld_percentowner.value = 100.0;
    fld_deduct_partnership_6 = fld_deduct_partnership_1.value + fld_deduct_partnership_2.value
        + fld_deduct_partnership_3.value + fld_deduct_partnership_4.value
        + fld_deduct_partnership_5.value;
    const int assetRows = 4;
    StatementRules::calculateAssetAreas(
        *this, assetRows, {"fld_EquipAdd_", "fld_b_", "fld_c_", "fld_d_"});
    calculateCcaAreaA();
    calculatePartXVII();
    calculateGrossIncome();
    fld_9819 = calculateVehicles();
    calculateExpenses();

    fld_9899 = fld_inc_34.value - fld_expense_total.value;
    fld_c = fld_9899.value + fld_9941.value + fld_9942.value;
    calculateOwnerShare();
    fld_after_9974 = fld_9974.value + fld_9369_yourshare.value + fld_9951.value;
    fld_9943 = fld_deduct_partnership_6.value;
    fld_b4_9945 = fld_after_9974.value - fld_9943.value;

    CPercentField *const percents[] = {&fld_coowner_percent_1,
        &fld_coowner_percent_2,
        &fld_coowner_percent_3,
        &fld_coowner_percent_4};
    CFloatField *const incomes[] = {&fld_coowner_netincome_1,
        &fld_coowner_netincome_2,
        &fld_coowner_netincome_3,
        &fld_coowner_netincome_4};
    for (CPercentField *percent : percents)
        StatementRules::boundPercent(*percent);
    for (size_t k = 0; k < std::size(incomes); ++k)
        *incomes[k] = fld_c.value * percents[k]->value / 100.0;

    fld_9945 = calculateHomeUse(fld_b4_9945.value, IsShared(), fld_percentowner.value);
    fld_9946 = fld_b4_9945.value - fld_9945.value;
    calculateEpop();
    return 0;
}

CString TaxData_T2042New::getEfileFarmAddress()
{
    CString address = fld_farmaddr.GetTrimedString();
    if (!fld_town.IsEmptyIfRemoveBlank())
        address = address + CString(" ") + fld_town.value;
    return address;
}

int TaxData_T2042New::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const char *const postCodeMessage
        = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    const int maxFarmName = 24;
    const int maxAddress = 50;
    if (fld_farmname.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the farm name.");
    if (fld_farmname.value.GetLength() > maxFarmName)
        messages.push_back(
            "Farm name is too long, make it shorter than 24 letters including spaces.");
    if (!fld_GSTNumber.IsEmptyIfRemoveBlank()
        && !CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        messages.push_back("Business number has the format of 123456789RT0001.");
    const CString shelter = fld_taxshelterID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        messages.push_back("Tax shelter number has the format of TS999999.");
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        messages.push_back("Partnership ID is a 9 digit number.");
    if (fld_farmaddr.IsEmptyIfRemoveBlank() || fld_town.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the address, city, province and postcode of the farm "
                           "business.");
    if (isCanProvince(fld_iProv.value)) {
        if (fld_postcode.IsEmptyIfRemoveBlank())
            messages.push_back(postCodeMessage);
        const QByteArray postCode = fld_postcode.value.toUtf8();
        if (!CheckCAPostCode(postCode.constData())
            || !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(
                postCode.constData(), ENUMTYPE_PROVINCE(fld_iProv.value)))
            messages.push_back(postCodeMessage);
    }
    if (getEfileFarmAddress().GetLength() > maxAddress)
        messages.push_back("Farm street/city/province address can not be more than 50 characters.");
    const QByteArray industryCode = fld_industrycode.value.toUtf8();
    if (!CheckNAICS(industryCode.constData()))
        messages.push_back(CString::asprintf(
            "The industry code %s is empty or invalid.", industryCode.constData()));
    if (!StatementRules::isFiscalPeriodValid(fld_beginperiod.value, fld_endperiod.value))
        messages.push_back("Invalid business period dates were entered in form T2042.");
    if (fld_accountmethod.value < 0)
        messages.push_back("Please choose the accounting method on page 1.");
    const bool cashOnlyClaimed = isNonZeroAmount(fld_9937.value) || isNonZeroAmount(fld_9938.value)
        || isNonZeroAmount(fld_9941.value) || isNonZeroAmount(fld_9942.value);
    if (fld_accountmethod.value != 1 && cashOnlyClaimed)
        messages.push_back("Accounting method should be Cash since field 9937, 9938, 9941, "
                           "and/or 9942 is claimed.");
    if (!fld_bReviewSupportFld.IsChecked())
        messages.push_back("Please review the supporting fields for net farm income. Check the "
                           "checkbox of reviewing supporting fields on page 1 of form T2042.");
    if (isZeroAmount(fld_percentowner.value))
        messages.push_back("Farming ownership percentage on page 1 must be greater than zero.");
    bool badText = !CheckAddress(fld_farmaddr.value) || !CheckAddress(fld_town.value);
    for (const CStringField *text : {&fld_partnerID, &fld_farmname, &fld_farmaddr, &fld_town})
        badText = badText || StatementRules::hasForbiddenCharacters(text->value);
    if (badText)
        messages.push_back(
            "Farm name/address, business number and partnership ID have invalid characters.");

    bool badName = false;
    for (const CStringField *name : {&fld_coowner_name_1,
             &fld_coowner_lastname_1,
             &fld_coowner_name_2,
             &fld_coowner_lastname_2,
             &fld_coowner_name_3,
             &fld_coowner_lastname_3,
             &fld_coowner_name_4,
             &fld_coowner_lastname_4})
        badName = badName || StatementRules::hasForbiddenCharacters(name->value);
    if (badName)
        messages.push_back("Partner's name have invalid characters.");
    StatementRules::checkPartnerShares(*this, messages);
    return int(messages.size() - before);
}

void TaxData_T2042New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    struct Line
    {
        int code;
        CFloatField TaxData_T2042New::*field;
        // Lines the record must carry even at zero.
        bool required;
    };
    using T = TaxData_T2042New;
    static const Line lines[] = {
        {9371, &T::fld_inc_1, false},
        {9372, &T::fld_inc_2, false},
        {9373, &T::fld_inc_3, false},
        {9374, &T::fld_inc_4, false},
        {9375, &T::fld_inc_5, false},
        {9376, &T::fld_inc_6, false},
        {9377, &T::fld_inc_7, false},
        {9378, &T::fld_inc_8, false},
        {9370, &T::fld_inc_9, false},
        {9421, &T::fld_inc_11, false},
        {9422, &T::fld_inc_12, false},
        {9423, &T::fld_inc_13, false},
        {9424, &T::fld_inc_14, false},
        {9420, &T::fld_inc_15, false},
        {9425, &T::fld_inc_16, false},
        {9426, &T::fld_inc_17, false},
        {9471, &T::fld_inc_18, false},
        {9472, &T::fld_inc_19, false},
        {9473, &T::fld_inc_20, false},
        {9474, &T::fld_inc_21, false},
        {9470, &T::fld_inc_22, false},
        {9476, &T::fld_inc_23, false},
        {9477, &T::fld_inc_24, false},
        {9520, &T::fld_inc_25, false},
        {9541, &T::fld_inc_26, false},
        {9542, &T::fld_inc_27, false},
        {9540, &T::fld_inc_28, false},
        {9570, &T::fld_inc_29, false},
        {9601, &T::fld_inc_30, false},
        {9604, &T::fld_inc_31, false},
        {9605, &T::fld_inc_32, false},
        {9600, &T::fld_inc_33, false},
        {9659, &T::fld_inc_34, true},
        {9661, &T::fld_9661, false},
        {9662, &T::fld_9662, false},
        {9663, &T::fld_9663, false},
        {9664, &T::fld_9664, false},
        {9711, &T::fld_9711, false},
        {9712, &T::fld_9712, false},
        {9713, &T::fld_9713, false},
        {9760, &T::fld_9760, false},
        {9764, &T::fld_9764, false},
        {9795, &T::fld_9795, false},
        {9796, &T::fld_9796, false},
        {9797, &T::fld_9797, false},
        {9798, &T::fld_9798, false},
        {9799, &T::fld_9799, false},
        {9802, &T::fld_9802, false},
        {9803, &T::fld_9803, false},
        {9804, &T::fld_9804, false},
        {9805, &T::fld_9805, false},
        {9808, &T::fld_9808, false},
        {9809, &T::fld_9809, false},
        {9810, &T::fld_9810, false},
        {9811, &T::fld_9811, false},
        {9814, &T::fld_9814, false},
        {9819, &T::fld_9819, false},
        {9820, &T::fld_9820, false},
        {9937, &T::fld_9937, false},
        {9938, &T::fld_9938, false},
        {9790, &T::fld_9790, false},
        {9936, &T::fld_cca, false},
        {9898, &T::fld_expense_total, false},
        {9899, &T::fld_9899, true},
        {9941, &T::fld_9941, false},
        {9942, &T::fld_9942, false},
        {9943, &T::fld_9943, false},
        {9951, &T::fld_9951, false},
        {9974, &T::fld_9974, false},
        {9945, &T::fld_9945, false},
        {9946, &T::fld_9946, true},
        {9925, &T::fld_9925, false},
        {9927, &T::fld_9927, false},
        {9926, &T::fld_9926, false},
        {9928, &T::fld_9928, false},
        {9923, &T::fld_9923, false},
        {9924, &T::fld_9924, false},
        {9929, &T::fld_9929, false},
        {9930, &T::fld_9930, false},
        {9931, &T::fld_9931, false},
        {9932, &T::fld_9932, false},
        {9933, &T::fld_9933, false},
    };
    for (const Line &line : lines) {
        CFloatField &field = this->*line.field;
        if (line.required)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(line.code, field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(line.code, field, param);
    }
}
