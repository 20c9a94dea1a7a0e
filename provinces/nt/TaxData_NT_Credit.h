#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "OnceAFamilyClaim.h"

#include <list>

// NT479: the cost of living tax credit (line 62460) and its supplement (line 62490), which make
// the Northwest Territories credit of line 62510. The manager fills lines 1, 2 and 4 and the
// plain members before Calculate01.
class TaxData_NT_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_NT_Credit();
    ~TaxData_NT_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    // Only one of a couple claims the cost of living tax credit supplement, for the family: on a
    // coupled return the other spouse's NT479 tells whether they claim it, and of two claims the
    // filer's stands.
    void familyClaims(OnceAFamilyClaim::Entries &claims);
    // The box claims the supplement on a Northwest Territories return, and no spouse's claim
    // takes it.
    bool claimsSupplement() const;

    CFloatField fld_fromline236 {this, "fld_fromline236"};
    CFloatField fld_fromline250 {this, "fld_fromline250"};
    CFloatField fld_temp_3 {this, "fld_temp_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_6054 {this, "fld_6054", FieldOptions().code(62450).extra(1)};
    CFloatField fld_adjust_netinc {
        this, "fld_adjust_netinc", FieldOptions().noEntry().calculated()};
    CFloatField fld_AdjInc {this, "fld_AdjInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_IncThld6250 {this, "fld_IncThld6250", FieldOptions().noEntry().calculated()};
    CFloatField fld_MgnInc {this, "fld_MgnInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_Rate6250 {this, "fld_Rate6250", FieldOptions().noEntry().calculated()};
    CFloatField fld_MgnAmount {this, "fld_MgnAmount", FieldOptions().noEntry().calculated()};
    CFloatField fld_Base6250 {this, "fld_Base6250", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt6250 {this, "fld_Amt6250", FieldOptions().noEntry().calculated()};
    CFloatField fld_62460 {this, "fld_62460", FieldOptions().code(62460).extra(1)};
    CBoolField fld_bClaimCostLivingSupplement {this, "fld_bClaimCostLivingSupplement"};
    CFloatField fld_basic_supplement {
        this, "fld_basic_supplement", FieldOptions().noEntry().calculated()};
    CFloatField fld_6247 {this, "fld_6247", FieldOptions().code(62470).extra(1)};
    CFloatField fld_6247_after {this, "fld_6247_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp_10 {this, "fld_temp_10"};
    CFloatField fld_6248 {this, "fld_6248", FieldOptions().code(62480).extra(1)};
    CFloatField fld_temp_12 {this, "fld_temp_12", FieldOptions().noEntry().calculated()};
    CFloatField fld_62490 {
        this, "fld_62490", FieldOptions().code(62490).noEntry().calculated().extra(1)};
    CFloatField fld_62510 {
        this, "fld_62510", FieldOptions().code(62510).noEntry().calculated().extra(1)};

    // Set by the manager before each calculation; not stored.
    double m_dForeignIncomeLimit = 0.0; // T1 line 25600
    bool m_bHasSpouse = false;
    bool m_bBankrupt = false;
    // The coupled exchange's view of the spouse's claim (see familyClaims); what it gives up is
    // line 13.
    OnceAFamilyClaim m_supplementClaim;
};
