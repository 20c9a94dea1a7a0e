#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// T2204: employee overpayment of employment insurance premiums.
class TaxData_T2204_New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2204_New();
    ~TaxData_T2204_New() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    int Calculate() override;
    // What the form asks of the slip: the PPIP premiums of box 55 where it is a T4 of employment
    // in Quebec and the return has premiums for the credit but no PPIP premiums on any T4;
    // empty otherwise.
    CString ppipAskedOf(const CTaxData_Form &slip) const;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_part2_1 {this, "fld_part2_1"};
    CBoolField fld_SelfEarning_overwrite {this, "fld_SelfEarning_overwrite"};
    CFloatField fld_part2_OtherEarning {this, "fld_part2_OtherEarning"};
    CFloatField fld_part2_TotalEarning {
        this, "fld_part2_TotalEarning", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_PremiumDeducted1 {this, "fld_part2_PremiumDeducted1"};
    CFloatField fld_part2_Line10Sch13 {this, "fld_part2_Line10Sch13"};
    CFloatField fld_part2_TotalPremium {
        this, "fld_part2_TotalPremium", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line3 {this, "fld_Line3", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_7 {this, "fld_part2_7", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_8 {this, "fld_part2_8", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_PremiumDeducted {
        this, "fld_part2_PremiumDeducted", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line1NonQC {this, "fld_Line1NonQC", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line10 {this, "fld_Line10", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line1QC {this, "fld_Line1QC", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line11 {this, "fld_Line11", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_RequiredPremium {
        this, "fld_part2_RequiredPremium", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_11 {this, "fld_part2_11", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line14 {this, "fld_Line14", FieldOptions().noEntry().calculated()};
    CFloatField fld_part2_12 {this, "fld_part2_12", FieldOptions().noEntry().calculated()};
    CFloatField fld_F31200 {this, "fld_F31200", FieldOptions().noEntry().calculated()};

    // Set by the calculation before each pass from the T4 slips; never stored.
    double m_insurableEarnings = 0.0;
    double m_ppipPremiums = 0.0;
    bool m_hasQuebecEmployment = false;
    bool m_allT4EIExempt = false;

private:
    // The premiums that count for the credit: those deducted less the overpayment, not below 0.
    double creditablePremiums() const;
    // The premiums deducted that line 31200 and the overpayment take: on a return of a resident
    // of Quebec the EI premiums alone, the PPIP premiums going on line 31205; elsewhere both.
    double eiPremiumsDeducted() const;
    bool reportsPpip() const;
};
