#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T4FHSA slip: first home savings account.
class TaxData_Slip_T4FHSA : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4FHSA();
    ~TaxData_Slip_T4FHSA() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    // Its amounts are taken as entered.
    int Calculate02() override { return 0; }
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }

    CStringField box_name {this, "box_name", FieldOptions().maxLength(120)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    CFloatField box_24 {this, "box_24", FieldOptions().code(24)};
    CFloatField box_26 {this, "box_26", FieldOptions().code(26)};
    CFloatField box_28 {this, "box_28", FieldOptions().code(28)};
    CFloatField box_30 {this, "box_30", FieldOptions().code(30)};
    CFloatField box_32 {this, "box_32", FieldOptions().code(32)};
    CFloatField box_34 {this, "box_34", FieldOptions().code(34)};
    CFloatField box_36 {this, "box_36", FieldOptions().code(36)};
    CFloatField box_38 {this, "box_38", FieldOptions().code(38)};
    // Quebec income tax withheld (the RL slip's), counted on line 43700 as every slip's is.
    CFloatField box_qc_tax {
        this, "box_qc_tax", FieldOptions().noEntry().storedSince(FileVersion::V66088)};
};
