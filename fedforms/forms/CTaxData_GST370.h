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
    CStringField fld_lasname {this, "fld_lasname", FieldOptions().maxLength(80)};
    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CIntField fld_workforfin {this, "fld_workforfin", FieldOptions().defaultValue(-1)};
    CStringField fld_nameemployer {this, "fld_nameemployer", FieldOptions().maxLength(80)};
    CStringField fld_businessnum {this, "fld_businessnum", FieldOptions().maxLength(20)};
    CStringField fld_taxyear {this, "fld_taxyear", FieldOptions().maxLength(4)};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_6485 {this, "fld_6485", FieldOptions().code(6485)};
    CFloatField fld_6485_credit {this, "fld_6485_credit"};
    CFloatField fld_hst13_5 {this, "fld_hst13_5"};
    CFloatField fld_hst15_5 {this, "fld_hst15_5"};
    CFloatField fld_hst13_6 {this, "fld_hst13_6"};
    CFloatField fld_hst15_6 {this, "fld_hst15_6"};
    CFloatField fld_hst13_7 {this, "fld_hst13_7"};
    CFloatField fld_hst15_7 {this, "fld_hst15_7"};
    CFloatField fld_6487 {this, "fld_6487", FieldOptions().code(6487)};
    CFloatField fld_hst13_b4credit {this, "fld_hst13_b4credit"};
    CFloatField fld_hst15_b4credit {this, "fld_hst15_b4credit"};
    CFloatField fld_6487_credit {this, "fld_6487_credit"};
    CFloatField fld_64860 {this, "fld_64860", FieldOptions().code(64860)};
    CFloatField fld_64860_credit {this, "fld_64860_credit"};
    CFloatField fld_457 {this, "fld_457", FieldOptions().code(457)};
    CFloatField fld_AmtRcvd {this, "fld_AmtRcvd"};
    CStringField fld_Reason1 {this, "fld_Reason1", FieldOptions().maxLength(80)};
    CStringField fld_Reason2 {this, "fld_Reason2", FieldOptions().maxLength(80)};
    CStringField fld_Reason3 {this, "fld_Reason3", FieldOptions().maxLength(80)};
    CStringField fld_EmpName {this, "fld_EmpName", FieldOptions().maxLength(80)};
    CStringField fld_PositionName {this, "fld_PositionName", FieldOptions().maxLength(40)};
    CDateField fld_DeclareDate {this, "fld_DeclareDate"};
    CDateField fld_CertDate {this, "fld_CertDate"};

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

        CFloatField totalGst {this, "fld_gst_totalexp_%s"};
        CFloatField totalHst13 {this, "fld_totalexp_%s_hst13"};
        CFloatField totalHst15 {this, "fld_totalexp_%s_hst15"};
        CFloatField nonEligibleGst {this, "fld_gst_nonexp_%s"};
        CFloatField nonEligibleHst13 {this, "fld_nonexp_%s_hst13"};
        CFloatField nonEligibleHst15 {this, "fld_nonexp_%s_hst15"};
        CFloatField eligibleGst {this, "fld_gst_exp_%s"};
        CFloatField eligibleHst13 {this, "fld_exp_%s_hst13"};
        CFloatField eligibleHst15 {this, "fld_exp_%s_hst15"};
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
    CFloatField fld_gst_exp_sum {this, "fld_gst_exp_sum"};
    CFloatField fld_exp_sum_hst13 {this, "fld_exp_sum_hst13"};
    CFloatField fld_exp_sum_hst15 {this, "fld_exp_sum_hst15"};

    // Chart 2: capital cost allowance.
    CFloatField fld_gst_total_cca {this, "fld_gst_total_cca"};
    CFloatField fld_totalexp_cca_hst13 {this, "fld_totalexp_cca_hst13"};
    CFloatField fld_totalexp_cca_hst15 {this, "fld_totalexp_cca_hst15"};
    CFloatField fld_gst_nonexp_cca {this, "fld_gst_nonexp_cca"};
    CFloatField fld_nonexp_cca_hst13 {this, "fld_nonexp_cca_hst13"};
    CFloatField fld_nonexp_cca_hst15 {this, "fld_nonexp_cca_hst15"};
    CFloatField fld_gst_cca {this, "fld_gst_cca"};
    CFloatField fld_exp_cca_hst13 {this, "fld_exp_cca_hst13"};
    CFloatField fld_exp_cca_hst15 {this, "fld_exp_cca_hst15"};

    // Chart 3: provincial part of the HST paid separately, at 1, 2, 8, 9 and 10 %.
    CFloatField fld_pst1_13 {this, "fld_pst1_13"};
    CFloatField fld_pst2_13 {this, "fld_pst2_13"};
    CFloatField fld_pst8_13 {this, "fld_pst8_13"};
    CFloatField fld_pst9_13 {this, "fld_pst9_13"};
    CFloatField fld_pst10_13 {this, "fld_pst10_13"};
    CFloatField fld_pst1_14 {this, "fld_pst1_14"};
    CFloatField fld_pst2_14 {this, "fld_pst2_14"};
    CFloatField fld_pst8_14 {this, "fld_pst8_14"};
    CFloatField fld_pst9_14 {this, "fld_pst9_14"};
    CFloatField fld_pst10_14 {this, "fld_pst10_14"};
    CFloatField fld_pst1_15 {this, "fld_pst1_15"};
    CFloatField fld_pst2_15 {this, "fld_pst2_15"};
    CFloatField fld_pst8_15 {this, "fld_pst8_15"};
    CFloatField fld_pst9_15 {this, "fld_pst9_15"};
    CFloatField fld_pst10_15 {this, "fld_pst10_15"};
    CFloatField fld_6486 {this, "fld_6486", FieldOptions().code(6486)};
    CFloatField fld_pst1_b4credit {this, "fld_pst1_b4credit"};
    CFloatField fld_pst2_b4credit {this, "fld_pst2_b4credit"};
    CFloatField fld_pst8_b4credit {this, "fld_pst8_b4credit"};
    CFloatField fld_pst9_b4credit {this, "fld_pst9_b4credit"};
    CFloatField fld_pst10_b4credit {this, "fld_pst10_b4credit"};
    CFloatField fld_6486_credit {this, "fld_6486_credit"};
};
