#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Schedule 15, FHSA contributions, transfers and activities; the FHSA deduction (line 20805).
class TaxData_Sch15 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch15();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();

    // T4FHSA totals handed in by the return model, in its order: contributions (box 18),
    // designated withdrawals (box 38), transfers in from an RRSP (boxes 32 and 34), designated
    // transfers out to an RRSP or RRIF (box 36) and qualifying withdrawals (box 20).
    CFloatField fld_T4FHSA_box18 {this, "fld_T4FHSA_box18", FieldOptions().noEntry().calculated()};
    CFloatField fld_T4FHSA_box38 {this, "fld_T4FHSA_box38", FieldOptions().noEntry().calculated()};
    CFloatField fld_T4FHSA_RRSPTransfers {
        this, "fld_T4FHSA_RRSPTransfers", FieldOptions().noEntry().calculated()};
    CFloatField fld_T4FHSA_box36 {this, "fld_T4FHSA_box36", FieldOptions().noEntry().calculated()};
    CFloatField fld_T4FHSA_box20 {this, "fld_T4FHSA_box20", FieldOptions().noEntry().calculated()};
    // The person's age at the end of the year, handed in by the return model.
    CIntField fld_Age {this, "fld_Age"};
    // Line 68930: ticked when the first FHSA was opened in the year.
    CBoolField fld_68930 {this, "fld_68930", FieldOptions().code(68930)};
    // As entered: deduct less than the most allowed, and how much.
    CBoolField fld_bClaimLess {this, "fld_bClaimLess"};
    CFloatField fld_ClaimAmount {this, "fld_ClaimAmount"};
    // Results: participation room left for contributions, contributions that may be deducted,
    // the deduction (line 20805) and the contributions carried forward undeducted.
    CFloatField fld_ParticipationRoom {
        this, "fld_ParticipationRoom", FieldOptions().noEntry().calculated()};
    CFloatField fld_DeductibleContributions {
        this, "fld_DeductibleContributions", FieldOptions().noEntry().calculated()};
    CFloatField fld_20805 {this, "fld_20805", FieldOptions().code(20805).noEntry().calculated()};
    CFloatField fld_UnusedContributions {
        this, "fld_UnusedContributions", FieldOptions().noEntry().calculated()};
};
