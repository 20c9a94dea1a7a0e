#include "CTaxData_GST370.h"

#include "FieldByKey.h"
#include "FormPageMaker.h"
#include "NetfileWriters.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

CTaxData_GST370::CTaxData_GST370()
    : CTaxData_Form(Form::GST370)
{
    // The calculation driver names the last name "fld_lastname"; the record keeps "fld_lasname".
    addFieldOldName("fld_lasname", "fld_lastname");
}

CTaxData_GST370::~CTaxData_GST370() = default;

void CTaxData_GST370::Chart1Line::registerField(CField &field, const char *pattern)
{
    std::string key(pattern);
    key.replace(key.find("%s"), 2, m_label);
    m_owner->registerField(field, key.c_str());
}

CTaxData_GST370::Chart1Line &CTaxData_GST370::chart1Line(const char *label)
{
    for (Chart1Line &line : fld_chart1_lines) {
        if (std::strcmp(line.label(), label) == 0)
            return line;
    }
    throw std::out_of_range(std::string("GST370 has no Chart 1 line ") + label);
}

// Each page is built when its tab is first shown.
int CTaxData_GST370::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_GST370_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_GST370_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_GST370_tab3>(3, this));
    return static_cast<int>(makers.size());
}

// Eligible amount of a chart cell: total less the non-eligible portion, never below 0.
static double eligible(const CFloatField &total, const CFloatField &nonEligible)
{
    return std::max(0.0, total.value - nonEligible.value);
}

int CTaxData_GST370::Calculate01()
{
    double gstSum = 0.0;
    double hst13Sum = 0.0;
    double hst15Sum = 0.0;
    for (Chart1Line &line : fld_chart1_lines) {
        line.eligibleGst = eligible(line.totalGst, line.nonEligibleGst);
        line.eligibleHst13 = eligible(line.totalHst13, line.nonEligibleHst13);
        line.eligibleHst15 = eligible(line.totalHst15, line.nonEligibleHst15);
        gstSum += line.eligibleGst.value;
        hst13Sum += line.eligibleHst13.value;
        hst15Sum += line.eligibleHst15.value;
    }
    fld_gst_exp_sum = gstSum;
    fld_exp_sum_hst13 = hst13Sum;
    fld_exp_sum_hst15 = hst15Sum;

    // Chart 2: eligible CCA, floored like Chart 1 so the rebate never turns negative.
    fld_gst_cca = eligible(fld_gst_total_cca, fld_gst_nonexp_cca);
    fld_exp_cca_hst13 = eligible(fld_totalexp_cca_hst13, fld_nonexp_cca_hst13);
    fld_exp_cca_hst15 = eligible(fld_totalexp_cca_hst15, fld_nonexp_cca_hst15);

    fld_1 = fld_gst_exp_sum.value;
    fld_2 = fld_gst_cca.value;
    fld_6485 = fld_1.value + fld_2.value;
    fld_6485_credit = fld_6485.value * 5.0 / 105.0;

    fld_hst13_5 = fld_exp_sum_hst13.value;
    fld_hst15_5 = fld_exp_sum_hst15.value;
    fld_hst13_6 = fld_exp_cca_hst13.value;
    fld_hst15_6 = fld_exp_cca_hst15.value;
    fld_hst13_7 = fld_hst13_5.value + fld_hst13_6.value;
    fld_hst15_7 = fld_hst15_5.value + fld_hst15_6.value;
    fld_6487 = fld_hst13_7.value + fld_hst15_7.value;
    fld_hst13_b4credit = fld_hst13_7.value * 13.0 / 113.0;
    fld_hst15_b4credit = fld_hst15_7.value * 15.0 / 115.0;
    fld_6487_credit = fld_hst13_b4credit.value + fld_hst15_b4credit.value;

    // Chart 3: the provincial part of the HST, each rate's tax-included fraction.
    const int provincialRates[] = {1, 2, 8, 9, 10};
    double chart3Total = 0.0;
    double chart3Credit = 0.0;
    for (int rate : provincialRates) {
        const std::string pst = "fld_pst" + std::to_string(rate);
        CFloatField &line3 = amountByKey(*this, pst + "_15");
        line3 = amountByKey(*this, pst + "_13").value + amountByKey(*this, pst + "_14").value;
        CFloatField &rebate = amountByKey(*this, pst + "_b4credit");
        rebate = line3.value * rate / (100.0 + rate);
        chart3Total += line3.value;
        chart3Credit += rebate.value;
    }
    fld_6486 = chart3Total;
    fld_6486_credit = chart3Credit;

    fld_64860 = fld_6486.value;
    fld_64860_credit = fld_6486_credit.value;
    fld_457 = fld_6485_credit.value + fld_6487_credit.value + fld_6486_credit.value;
    return 0;
}

void CTaxData_GST370::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(64850, fld_6485, param);
    NETFILE_DOLLAR_FIELD_Func(64857, fld_6487, param);
    NETFILE_DOLLAR_FIELD_Func(64860, fld_6486, param);
}
