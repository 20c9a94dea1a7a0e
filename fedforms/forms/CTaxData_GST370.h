#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

class CField;

// GST370: employee and partner GST/HST rebate application.
class CTaxData_GST370 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_GST370();
    ~CTaxData_GST370() override;

    // The rebate of line 45700 from Charts 1 to 3; the driver sets the identification first.
    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Identification, Parts B, C and D.
    CStringField fld_lasname {this, "fld_lasname", 0, "", 80, FileVersion::First};
    CStringField fld_firstname {this, "fld_firstname", 0, "", 80, FileVersion::First};
    CStringField fld_SIN {this, "fld_SIN", 0, "", 20, FileVersion::First};
    CIntField fld_workforfin {this, "fld_workforfin", -1, 0};
    CStringField fld_nameemployer {this, "fld_nameemployer", 0, "", 80, FileVersion::First};
    CStringField fld_businessnum {this, "fld_businessnum", 0, "", 20, FileVersion::First};
    CStringField fld_taxyear {this, "fld_taxyear", 0, "", 4, FileVersion::First};
    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_2 {this, "fld_2", 0.0, 2};
    CFloatField fld_6485 {this, "fld_6485", 0.0, 6485};
    CFloatField fld_6485_credit {this, "fld_6485_credit", 0.0, 0};
    CFloatField fld_hst13_5 {this, "fld_hst13_5", 0.0, 0};
    CFloatField fld_hst15_5 {this, "fld_hst15_5", 0.0, 0};
    CFloatField fld_hst13_6 {this, "fld_hst13_6", 0.0, 0};
    CFloatField fld_hst15_6 {this, "fld_hst15_6", 0.0, 0};
    CFloatField fld_hst13_7 {this, "fld_hst13_7", 0.0, 0};
    CFloatField fld_hst15_7 {this, "fld_hst15_7", 0.0, 0};
    CFloatField fld_6487 {this, "fld_6487", 0.0, 6487};
    CFloatField fld_hst13_b4credit {this, "fld_hst13_b4credit", 0.0, 0};
    CFloatField fld_hst15_b4credit {this, "fld_hst15_b4credit", 0.0, 0};
    CFloatField fld_6487_credit {this, "fld_6487_credit", 0.0, 0};
    CFloatField fld_64860 {this, "fld_64860", 0.0, 64860};
    CFloatField fld_64860_credit {this, "fld_64860_credit", 0.0, 0};
    CFloatField fld_457 {this, "fld_457", 0.0, 457};
    CFloatField fld_AmtRcvd {this, "fld_AmtRcvd", 0.0, 0};
    CStringField fld_Reason1 {this, "fld_Reason1", 0, "", 80, FileVersion::First};
    CStringField fld_Reason2 {this, "fld_Reason2", 0, "", 80, FileVersion::First};
    CStringField fld_Reason3 {this, "fld_Reason3", 0, "", 80, FileVersion::First};
    CStringField fld_EmpName {this, "fld_EmpName", 0, "", 80, FileVersion::First};
    CStringField fld_PositionName {this, "fld_PositionName", 0, "", 40, FileVersion::First};
    CDateField fld_DeclareDate {this, "fld_DeclareDate", 0, 0};
    CDateField fld_CertDate {this, "fld_CertDate", 0, 0};

    // Chart 1: eligible expenses other than CCA (total, non-eligible, eligible; 5 %, 13 %, 15 %).
    // One line of Chart 1, stored under the line's label: the GST column as
    // "fld_gst_<kind>_<line>", the HST columns as "fld_<kind>_<line>_hst13" and "..._hst15".
    struct Chart1Line
    {
    private:
        // First: the cells register through them as they are built.
        CTaxData_Form *m_owner;
        const char *m_label;

    public:
        Chart1Line(CTaxData_Form *owner, const char *label)
            : m_owner(owner)
            , m_label(label)
        { }
        Chart1Line(const Chart1Line &) = delete;
        Chart1Line &operator=(const Chart1Line &) = delete;

        // Registers field under pattern with the line's label in place of its "%s".
        void registerField(CField &field, const char *pattern);
        const char *label() const { return m_label; }

        CFloatField totalGst {this, "fld_gst_totalexp_%s", 0.0, 0};
        CFloatField totalHst13 {this, "fld_totalexp_%s_hst13", 0.0, 0};
        CFloatField totalHst15 {this, "fld_totalexp_%s_hst15", 0.0, 0};
        CFloatField nonEligibleGst {this, "fld_gst_nonexp_%s", 0.0, 0};
        CFloatField nonEligibleHst13 {this, "fld_nonexp_%s_hst13", 0.0, 0};
        CFloatField nonEligibleHst15 {this, "fld_nonexp_%s_hst15", 0.0, 0};
        CFloatField eligibleGst {this, "fld_gst_exp_%s", 0.0, 0};
        CFloatField eligibleHst13 {this, "fld_exp_%s_hst13", 0.0, 0};
        CFloatField eligibleHst15 {this, "fld_exp_%s_hst15", 0.0, 0};
    };
    // The lines in the form's order.
    Chart1Line fld_chart1_lines[19] {{this, "1"},
        {this, "2"},
        {this, "3"},
        {this, "4"},
        {this, "5"},
        {this, "6"},
        {this, "tools"},
        {this, "apprentice"},
        {this, "7"},
        {this, "8"},
        {this, "9"},
        {this, "10"},
        {this, "11"},
        {this, "12"},
        {this, "14"},
        {this, "15"},
        {this, "16"},
        {this, "17"},
        {this, "19"}};
    // The Chart 1 line labelled label ("1" to "19", "tools", "apprentice").
    Chart1Line &chart1Line(const char *label);
    CFloatField fld_gst_exp_sum {this, "fld_gst_exp_sum", 0.0, 0};
    CFloatField fld_exp_sum_hst13 {this, "fld_exp_sum_hst13", 0.0, 0};
    CFloatField fld_exp_sum_hst15 {this, "fld_exp_sum_hst15", 0.0, 0};

    // Chart 2: capital cost allowance.
    CFloatField fld_gst_total_cca {this, "fld_gst_total_cca", 0.0, 0};
    CFloatField fld_totalexp_cca_hst13 {this, "fld_totalexp_cca_hst13", 0.0, 0};
    CFloatField fld_totalexp_cca_hst15 {this, "fld_totalexp_cca_hst15", 0.0, 0};
    CFloatField fld_gst_nonexp_cca {this, "fld_gst_nonexp_cca", 0.0, 0};
    CFloatField fld_nonexp_cca_hst13 {this, "fld_nonexp_cca_hst13", 0.0, 0};
    CFloatField fld_nonexp_cca_hst15 {this, "fld_nonexp_cca_hst15", 0.0, 0};
    CFloatField fld_gst_cca {this, "fld_gst_cca", 0.0, 0};
    CFloatField fld_exp_cca_hst13 {this, "fld_exp_cca_hst13", 0.0, 0};
    CFloatField fld_exp_cca_hst15 {this, "fld_exp_cca_hst15", 0.0, 0};

    // Chart 3: provincial part of the HST paid separately, at 1, 2, 8, 9 and 10 %.
    CFloatField fld_pst1_13 {this, "fld_pst1_13", 0.0, 0};
    CFloatField fld_pst2_13 {this, "fld_pst2_13", 0.0, 0};
    CFloatField fld_pst8_13 {this, "fld_pst8_13", 0.0, 0};
    CFloatField fld_pst9_13 {this, "fld_pst9_13", 0.0, 0};
    CFloatField fld_pst10_13 {this, "fld_pst10_13", 0.0, 0};
    CFloatField fld_pst1_14 {this, "fld_pst1_14", 0.0, 0};
    CFloatField fld_pst2_14 {this, "fld_pst2_14", 0.0, 0};
    CFloatField fld_pst8_14 {this, "fld_pst8_14", 0.0, 0};
    CFloatField fld_pst9_14 {this, "fld_pst9_14", 0.0, 0};
    CFloatField fld_pst10_14 {this, "fld_pst10_14", 0.0, 0};
    CFloatField fld_pst1_15 {this, "fld_pst1_15", 0.0, 0};
    CFloatField fld_pst2_15 {this, "fld_pst2_15", 0.0, 0};
    CFloatField fld_pst8_15 {this, "fld_pst8_15", 0.0, 0};
    CFloatField fld_pst9_15 {this, "fld_pst9_15", 0.0, 0};
    CFloatField fld_pst10_15 {this, "fld_pst10_15", 0.0, 0};
    CFloatField fld_6486 {this, "fld_6486", 0.0, 6486};
    CFloatField fld_pst1_b4credit {this, "fld_pst1_b4credit", 0.0, 0};
    CFloatField fld_pst2_b4credit {this, "fld_pst2_b4credit", 0.0, 0};
    CFloatField fld_pst8_b4credit {this, "fld_pst8_b4credit", 0.0, 0};
    CFloatField fld_pst9_b4credit {this, "fld_pst9_b4credit", 0.0, 0};
    CFloatField fld_pst10_b4credit {this, "fld_pst10_b4credit", 0.0, 0};
    CFloatField fld_6486_credit {this, "fld_6486_credit", 0.0, 0};
};
