#include "DataShareAmtDlg.h"

DataShareAmtDlg::DataShareAmtDlg() = default;

DataShareAmtDlg::~DataShareAmtDlg() = default;

int DataShareAmtDlg::Calculate()
{
    if (fld_Donation_1.value > fld_Donation_1_Claimed.value)
        fld_Donation_1 = fld_Donation_1_Claimed.value;
    if (fld_Donation_2.value > fld_Donation_2_Claimed.value)
        fld_Donation_2 = fld_Donation_2_Claimed.value;
    return 0;
}
