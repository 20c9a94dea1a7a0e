#include "DataShareAmtDlg.h"

DataShareAmtDlg::DataShareAmtDlg()
{
    registerField(fld_BankInterest_1_Claimed, "fld_BankInterest_1_Claimed");
    registerField(fld_BankInterest_1, "fld_BankInterest_1");
    registerField(fld_BankInterest_2_Claimed, "fld_BankInterest_2_Claimed");
    registerField(fld_BankInterest_2, "fld_BankInterest_2");
    registerField(fld_BankInterest_3, "fld_BankInterest_3");
    registerField(fld_Donation_1_Claimed, "fld_Donation_1_Claimed");
    registerField(fld_Donation_1, "fld_Donation_1");
    registerField(fld_Donation_2_Claimed, "fld_Donation_2_Claimed");
    registerField(fld_Donation_2, "fld_Donation_2");
    registerField(fld_Donation_3, "fld_Donation_3");
    registerField(fld_CapGain_1_Claimed, "fld_CapGain_1_Claimed");
    registerField(fld_CapGain_1, "fld_CapGain_1");
    registerField(fld_CapGain_2_Claimed, "fld_CapGain_2_Claimed");
    registerField(fld_CapGain_2, "fld_CapGain_2");
    registerField(fld_CapGain_3, "fld_CapGain_3");
    registerField(fld_Pension_1_Claimed, "fld_Pension_1_Claimed");
    registerField(fld_Pension_1, "fld_Pension_1");
    registerField(fld_Pension_2_Claimed, "fld_Pension_2_Claimed");
    registerField(fld_Pension_2, "fld_Pension_2");
}

DataShareAmtDlg::~DataShareAmtDlg() = default;

int DataShareAmtDlg::Calculate()
{
    if (fld_Donation_1.value > fld_Donation_1_Claimed.value)
        fld_Donation_1 = fld_Donation_1_Claimed.value;
    if (fld_Donation_2.value > fld_Donation_2_Claimed.value)
        fld_Donation_2 = fld_Donation_2_Claimed.value;
    return 0;
}
