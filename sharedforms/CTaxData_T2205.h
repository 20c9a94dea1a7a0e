#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T2205, amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income:
// the part of the holder's withdrawals that the contributing spouse reports.
class CTaxData_T2205 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T2205();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();

    // Handed in by the return model: tax year, the holder's name and SIN, the spouse's SIN and
    // name, and the spousal RRSP amounts of the holder's T4RSP slips.
    CStringField fld_TaxYear {this, "fld_TaxYear", FieldOptions().maxLength(4)};
    CStringField fld_Name {this, "fld_Name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    CStringField fld_SpouseSIN {this, "fld_SpouseSIN", FieldOptions().maxLength(11)};
    CStringField fld_SpouseName {this, "fld_SpouseName", FieldOptions().maxLength(80)};
    CFloatField fld_SpousalRRSP {this, "fld_SpousalRRSP", FieldOptions().noEntry().calculated()};
    // As entered: amounts received from a spousal RRIF and their minimum amount; the spouse's
    // contributions to spousal plans in the year and the two years before, less what earlier
    // years already attributed; and whether an exception (separation, death, non-residence)
    // applies.
    CFloatField fld_RRIFReceived {this, "fld_RRIFReceived"};
    CFloatField fld_RRIFMinimum {this, "fld_RRIFMinimum"};
    CFloatField fld_Contrib2021 {this, "fld_Contrib2021"};
    CFloatField fld_Contrib2022 {this, "fld_Contrib2022"};
    CFloatField fld_Contrib2023 {this, "fld_Contrib2023"};
    CFloatField fld_ContribAttributedBefore {this, "fld_ContribAttributedBefore"};
    CBoolField fld_bException {this, "fld_bException"};
    // Results: the RRSP amount the spouse reports (moved off the holder's line 12900), and the
    // RRIF amounts for the holder's and for the spouse's return (lines 11500 or 13000).
    CFloatField fld_SplitAmount {this, "fld_SplitAmount", FieldOptions().noEntry().calculated()};
    CFloatField fld_HolderAmount {this, "fld_HolderAmount", FieldOptions().noEntry().calculated()};
    CFloatField fld_SpouseAmount {this, "fld_SpouseAmount", FieldOptions().noEntry().calculated()};
};
