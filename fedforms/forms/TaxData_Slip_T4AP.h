#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T4A(P) slip: Canada or Quebec Pension Plan benefits.
class TaxData_Slip_T4AP : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4AP();
    ~TaxData_Slip_T4AP() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;
    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    CStringField box_title {this, "box_title", FieldOptions().maxLength(80)};
    // 0 Canada Pension Plan, 1 Quebec Pension Plan, -1 not answered.
    CIntField box_IsCPP {this, "box_IsCPP", FieldOptions().defaultValue(-1)};
    CBoolField box_IsIndian {this, "box_IsIndian"};
    CFloatField box_14 {this, "box_14", FieldOptions().code(14)};
    CBoolField box_FirstYearRetirement {this, "box_FirstYearRetirement"};
    CFloatField box_15 {this, "box_15", FieldOptions().code(15)};
    CFloatField box_16 {this, "box_16", FieldOptions().code(16)};
    CFloatField box_17 {this, "box_17", FieldOptions().code(17)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_19 {this, "box_19", FieldOptions().code(19).storedSince(FileVersion::V66023)};
    // Always the sum of boxes 14 to 19.
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    // Boxes 21 and 23: months of the year.
    CFloatField box_21 {this, "box_21", TypedHold::monthsOfTheYear(), FieldOptions().code(21)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    CFloatField box_qc_tax {this, "box_qc_tax"};
    CFloatField box_23 {this, "box_23", TypedHold::monthsOfTheYear(), FieldOptions().code(23)};
};
