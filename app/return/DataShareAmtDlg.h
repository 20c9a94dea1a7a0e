#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"
#include "EnumTypes.h"

// The shareable amounts of a coupled return: suffix 1 the filer's own, 2 the spouse's own and 3
// the amount neither has claimed; "_Claimed" what the return claims now. The pension rows carry
// the pensioner's elected and maximum split for both spouses.
class DataShareAmtDlg : public CWSBaseData
{
public:
    DataShareAmtDlg();
    ~DataShareAmtDlg() override;

    // A spouse cannot share more donations than the spouse claims.
    int Calculate() override;

    CFloatField fld_BankInterest_1_Claimed {
        this, "fld_BankInterest_1_Claimed", FieldOptions().calculated()};
    CFloatField fld_BankInterest_1 {this, "fld_BankInterest_1"};
    CFloatField fld_BankInterest_2_Claimed {
        this, "fld_BankInterest_2_Claimed", FieldOptions().calculated()};
    CFloatField fld_BankInterest_2 {this, "fld_BankInterest_2"};
    CFloatField fld_BankInterest_3 {this, "fld_BankInterest_3"};
    CFloatField fld_Donation_1_Claimed {
        this, "fld_Donation_1_Claimed", FieldOptions().calculated()};
    CFloatField fld_Donation_1 {this, "fld_Donation_1"};
    CFloatField fld_Donation_2_Claimed {
        this, "fld_Donation_2_Claimed", FieldOptions().calculated()};
    CFloatField fld_Donation_2 {this, "fld_Donation_2"};
    CFloatField fld_Donation_3 {this, "fld_Donation_3"};
    CFloatField fld_CapGain_1_Claimed {this, "fld_CapGain_1_Claimed", FieldOptions().calculated()};
    CFloatField fld_CapGain_1 {this, "fld_CapGain_1"};
    CFloatField fld_CapGain_2_Claimed {this, "fld_CapGain_2_Claimed", FieldOptions().calculated()};
    CFloatField fld_CapGain_2 {this, "fld_CapGain_2"};
    CFloatField fld_CapGain_3 {this, "fld_CapGain_3"};
    CFloatField fld_Pension_1_Claimed {this, "fld_Pension_1_Claimed", FieldOptions().calculated()};
    CFloatField fld_Pension_1 {this, "fld_Pension_1", FieldOptions().calculated()};
    CFloatField fld_Pension_2_Claimed {this, "fld_Pension_2_Claimed", FieldOptions().calculated()};
    CFloatField fld_Pension_2 {this, "fld_Pension_2", FieldOptions().calculated()};
};
