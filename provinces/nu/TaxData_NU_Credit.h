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

    CFloatField fld_Line236T1 {this, "fld_Line236T1"};
    CFloatField fld_Line250And244T1 {this, "fld_Line250And244T1"};
    CFloatField fld_temp_3 {this, "fld_temp_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_6054 {this, "fld_6054", FieldOptions().code(62450).extra(1)};
    CFloatField fld_adj_netinc {this, "fld_adj_netinc", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromline5_1 {this, "fld_fromline5_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_rate {this, "fld_basic_rate"};
    CFloatField fld_basic_credit {this, "fld_basic_credit", FieldOptions().noEntry().calculated()};
    CBoolField fld_ApplyF6394 {this, "fld_ApplyF6394"};
    CFloatField fld_fromline5_2 {this, "fld_fromline5_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_supple_baseamt {
        this, "fld_supple_baseamt", FieldOptions().noEntry().calculated()};
    CFloatField fld_supple_baseamt_after {
        this, "fld_supple_baseamt_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_supple_rate {this, "fld_supple_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_supple_credit {
        this, "fld_supple_credit", FieldOptions().code(63940).noEntry().calculated().extra(3)};
    CFloatField fld_63990 {
        this, "fld_63990", FieldOptions().code(63990).noEntry().calculated().extra(3)};
    CFloatField fld_63991 {this, "fld_63991", FieldOptions().code(63991).extra(1)};
    CFloatField fld_temp_8 {this, "fld_temp_8"};
    CFloatField fld_NU_Tax {this, "fld_NU_Tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_6390_1 {this, "fld_6390_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp_11 {this, "fld_temp_11", FieldOptions().noEntry().calculated()};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_NU_credit {this, "fld_NU_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_Pol1 {this, "fld_Pol1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Pol2 {this, "fld_Pol2", FieldOptions().noEntry().calculated()};
    CFloatField fld_Pol3 {this, "fld_Pol3", FieldOptions().noEntry().calculated()};
    CFloatField fld_Pol4 {this, "fld_Pol4", FieldOptions().noEntry().calculated()};

    // Set by the manager before every calculation; not stored.
    bool m_isBankrupt = false;

private:
    void calculateCostOfLivingCredit();
    void calculatePoliticalCredit();
};
