#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// NU479: the Nunavut cost of living tax credit with its supplement and the political
// contribution tax credit; line 21 goes to line 47900 of the T1. The manager fills lines 1, 2, 4
// and 17 and the bankruptcy flag before Calculate01.
class TaxData_NU_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_NU_Credit();
    ~TaxData_NU_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_Line236T1 {this, "fld_Line236T1", 0.0, 0};
    CFloatField fld_Line250And244T1 {this, "fld_Line250And244T1", 0.0, 0};
    CFloatField fld_temp_3 {this, "fld_temp_3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6054 {this, "fld_6054", true, 0.0, 62450, false, 0, 1, FileVersion::First};
    CFloatField fld_adj_netinc {
        this, "fld_adj_netinc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromline5_1 {
        this, "fld_fromline5_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_basic_rate {this, "fld_basic_rate", 0.0, 0};
    CFloatField fld_basic_credit {
        this, "fld_basic_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CBoolField fld_ApplyF6394 {this, "fld_ApplyF6394", 0, 0};
    CFloatField fld_fromline5_2 {
        this, "fld_fromline5_2", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_supple_baseamt {
        this, "fld_supple_baseamt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_supple_baseamt_after {
        this, "fld_supple_baseamt_after", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_supple_rate {
        this, "fld_supple_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_supple_credit {
        this, "fld_supple_credit", false, 0.0, 63940, true, 0, 3, FileVersion::First};
    CFloatField fld_63990 {this, "fld_63990", false, 0.0, 63990, true, 0, 3, FileVersion::First};
    CFloatField fld_63991 {this, "fld_63991", true, 0.0, 63991, false, 0, 1, FileVersion::First};
    CFloatField fld_temp_8 {this, "fld_temp_8", 0.0, 0};
    CFloatField fld_NU_Tax {this, "fld_NU_Tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6390_1 {this, "fld_6390_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp_11 {this, "fld_temp_11", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_polcredit {
        this, "fld_polcredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_NU_credit {
        this, "fld_NU_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Pol1 {this, "fld_Pol1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Pol2 {this, "fld_Pol2", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Pol3 {this, "fld_Pol3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Pol4 {this, "fld_Pol4", false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Set by the manager before every calculation; not stored.
    bool m_isBankrupt = false;

private:
    void calculateCostOfLivingCredit();
    void calculatePoliticalCredit();
};
