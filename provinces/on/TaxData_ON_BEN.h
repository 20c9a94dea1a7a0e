#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "OnceAFamilyClaim.h"
#include "RegistrationPoint.h"
#include "WrittenByCalculation.h"

#include <list>

// ON-BEN: the application for the Ontario trillium benefit and the senior homeowners' property
// tax grant, with the residences of the year and the adjusted family net income the benefit
// estimates use.
class TaxData_ON_BEN : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_ON_BEN();
    ~TaxData_ON_BEN() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void Warning(std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    // Only one of a couple applies for the energy and property tax credit, the Northern Ontario
    // energy credit and the senior homeowners' grant, for both of them, unless they lived apart
    // for medical reasons: on a coupled return the other spouse's ON-BEN tells whether they apply
    // too. The payments are the CRA's, so validation alone names two applications.
    void familyClaims(OnceAFamilyClaim::Entries &claims);
    bool appliesForBoth() const;
    // Box 61020 ticked with nothing on page 2 that the credit is worked from.
    bool energyCreditWithoutAmounts() const;
    // Whether box 61020 is the person's answer rather than the tick a new form starts with.
    bool personsEnergyCreditApplication() const;

    // One principal residence of the year.
    struct Residence
    {
        CStringField address {FieldOptions().maxLength(80)};
        CStringField postcode {FieldOptions().maxLength(10)};
        CFloatField months {};
        CFloatField paid {};
        CBoolField isPropertyTax {};
        CBoolField isLongTermCareHome {};
        CStringField landlord {FieldOptions().maxLength(80)};
    };
    static constexpr int ResidenceCount = 4;

    // Ticked by the manager for a person without a spouse as it makes the form: a stored tick is
    // that default unless the record marks it as the person's (an older file marks none).
    WrittenByCalculation<CBoolField, StoredValue::Calculations> fld_OEPTC_apply {this,
        "fld_OEPTC_apply",
        FieldOptions().code(61020).extra(1).storedSince(FileVersion::V65537)};
    CBoolField fld_NOEC_apply {this,
        "fld_NOEC_apply",
        FieldOptions().code(61040).extra(1).storedSince(FileVersion::V65537)};
    CBoolField fld_bNorthernON {this, "fld_bNorthernON"};
    CBoolField fld_6109 {
        this, "fld_6109", FieldOptions().code(61060).extra(1).storedSince(FileVersion::V65537)};
    CBoolField fld_6113 {
        this, "fld_6113", FieldOptions().code(61070).extra(1).storedSince(FileVersion::V65537)};
    CFloatField fld_ExpectedOSHPTG {this, "fld_ExpectedOSHPTG"};
    CFloatField fld_t1_236 {this, "fld_t1_236"};
    CFloatField fld_t1_213 {this, "fld_t1_213"};
    CFloatField fld_after_t1_213 {this, "fld_after_t1_213"};
    CFloatField fld_UCCB {this, "fld_UCCB"};
    CFloatField fld_after_UCCB {this, "fld_after_UCCB"};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236"};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213"};
    CFloatField fld_spouse_after_t1_213 {this, "fld_spouse_after_t1_213"};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB"};
    CFloatField fld_spouse_after_UCCB {this, "fld_spouse_after_UCCB"};
    CFloatField fld_adjusted_family_income {this, "fld_adjusted_family_income"};
    CBoolField fld_6108 {
        this, "fld_6108", FieldOptions().code(61080).extra(1).storedSince(FileVersion::V65537)};
    CStringField fld_AddrF6108 {this, "fld_AddrF6108", FieldOptions().maxLength(80)};
    Residence m_residences[ResidenceCount];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};
    CFloatField fld_6110 {this, "fld_6110", FieldOptions().code(61100).extra(1)};
    CFloatField fld_6112 {this, "fld_6112", FieldOptions().code(61120).extra(1)};
    CBoolField fld_bStudent {
        this, "fld_bStudent", FieldOptions().code(61140).extra(1).storedSince(FileVersion::V65537)};
    CFloatField fld_6121 {this, "fld_6121", FieldOptions().code(61210).extra(1)};
    CFloatField fld_6123 {this, "fld_6123", FieldOptions().code(61230).extra(1)};

    int m_bHasSpouse = 0;
    int m_bMaritalChange = 0;
    int m_bSpouseNonResident = 0;
    // Box 61080 counts only for a person with a spouse; it and the spouse's address stay the
    // person's answers whatever the marital status says meanwhile.
    bool separatedForMedicalReasons() const { return m_bHasSpouse && fld_6108.IsChecked(); }
    // The coupled exchange's view of the spouse's application (see familyClaims).
    // The payments are the CRA's: neither application gives way, and both returns are told.
    OnceAFamilyClaim m_familyApplication {OnceAFamilyClaim::Settles::BothTold};

private:
    void registerRows();
    bool isOntario() const { return getMainTaxProvince() == Province::ON; }
};
