#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// ON479: the refundable Ontario credits of one person, totalled for line 47900.
class TaxData_ON_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_ON_Credit();
    ~TaxData_ON_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // The transit amount of the old year is not carried forward.
    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();
    int CalculatePolCredit();

    CFloatField fld_63050 {this, "fld_63050", FieldOptions().code(63050).extra(3)};
    CFloatField fld_F58769 {this, "fld_F58769"};
    CFloatField fld_MaxSeniorCare {this, "fld_MaxSeniorCare"};
    CFloatField fld_F23600 {this, "fld_F23600"};
    CFloatField fld_F23600Spouse {this, "fld_F23600Spouse"};
    CFloatField fld_FamilyNetInc {this, "fld_FamilyNetInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line11 {this, "fld_Line11", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_63095 {this, "fld_b4_63095"};
    CFloatField fld_63095 {this, "fld_63095", FieldOptions().code(63095).extra(3)};
    CFloatField fld_63100 {this, "fld_63100", FieldOptions().code(63100).extra(1)};
    CFloatField fld_63100_credit {this, "fld_63100_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_631000 {this, "fld_after_631000", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_631000_1 {
        this, "fld_after_631000_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_63110 {this, "fld_63110", FieldOptions().code(63110).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    // Working amounts of the political contribution credit; not stored.
    CFloatField m_polBound {};
    CFloatField m_polAbove {};
    CRateField m_polRate {};
    CFloatField m_polCreditAbove {};
    CFloatField m_polFixedCredit {};
    CFloatField fld_63220 {this, "fld_63220", FieldOptions().code(63220).extra(1)};
    CFloatField fld_flowthru_credit {
        this, "fld_flowthru_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_63260 {this, "fld_63260", FieldOptions().code(63260).extra(1)};
    CIntField fld_63265 {this, "fld_63265", FieldOptions().code(63265).extra(1).defaultValue(-1)};
    CStringField fld_63270 {this, "fld_63270", FieldOptions().code(63270).maxLength(9)};
    CFloatField fld_6320 {this, "fld_6320", FieldOptions().code(63300).extra(3)};
    CFloatField fld_OnCredit {this, "fld_OnCredit", FieldOptions().noEntry().calculated()};

    int m_nAge = 0;
    bool m_bBankrupt = false;
    bool m_bF63095Eligible = false;

private:
    bool isOntario() const { return getMainTaxProvince() == Province::ON; }
};
