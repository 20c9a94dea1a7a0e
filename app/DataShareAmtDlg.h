#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// The shareable amounts of a coupled return: suffix 1 the filer's own, 2 the spouse's own and 3
// the couple's joint amount.
class DataShareAmtDlg : public CTaxData_Form
{
    Q_OBJECT

public:
    DataShareAmtDlg();
    ~DataShareAmtDlg() override;

    CFloatField fld_BankInterest_1 {0.0, 0};
    CFloatField fld_BankInterest_2 {0.0, 0};
    CFloatField fld_BankInterest_3 {0.0, 0};
    CFloatField fld_CapGain_1 {0.0, 0};
    CFloatField fld_CapGain_2 {0.0, 0};
    CFloatField fld_CapGain_3 {0.0, 0};
    CFloatField fld_Donation_1 {0.0, 0};
    CFloatField fld_Donation_2 {0.0, 0};
    CFloatField fld_Donation_3 {0.0, 0};
};
