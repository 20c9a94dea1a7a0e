#include "DataShareAmtDlg.h"

DataShareAmtDlg::DataShareAmtDlg()
    : CTaxData_Form(Form::None)
{
    registerField(fld_BankInterest_1, "fld_BankInterest_1");
    registerField(fld_BankInterest_2, "fld_BankInterest_2");
    registerField(fld_BankInterest_3, "fld_BankInterest_3");
    registerField(fld_CapGain_1, "fld_CapGain_1");
    registerField(fld_CapGain_2, "fld_CapGain_2");
    registerField(fld_CapGain_3, "fld_CapGain_3");
    registerField(fld_Donation_1, "fld_Donation_1");
    registerField(fld_Donation_2, "fld_Donation_2");
    registerField(fld_Donation_3, "fld_Donation_3");
}

DataShareAmtDlg::~DataShareAmtDlg() = default;
