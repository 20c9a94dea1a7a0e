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

// The T4RSP slip: income from a registered retirement savings plan.
class TaxData_Slip_T4RSP : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4RSP();
    ~TaxData_Slip_T4RSP() override;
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

    CStringField box_title {
        this, "box_title", FieldOptions().storedSince(FileVersion::V65696).maxLength(80)};
    CBoolField box_bSpouseDeath {
        this, "box_bSpouseDeath", FieldOptions().storedSince(FileVersion::V66036)};
    CBoolField box_bSpouseRRSP {
        this, "box_bSpouseRRSP", FieldOptions().storedSince(FileVersion::V66035)};
    CFloatField box_16 {this, "box_16", FieldOptions().code(16)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    // Not on the page; -1 when none.
    CIntField box_24 {
        this, "box_24", FieldOptions().code(24).storedSince(FileVersion::V65832).defaultValue(-1)};
    CFloatField box_25 {this, "box_25", FieldOptions().code(25)};
    CFloatField box_26 {this, "box_26", FieldOptions().code(26)};
    CFloatField box_27 {this, "box_27", FieldOptions().code(27).storedSince(FileVersion::V65607)};
    CFloatField box_28 {this, "box_28", FieldOptions().code(28).noEntry()};
    CFloatField box_30 {this, "box_30", FieldOptions().code(30)};
    CFloatField box_34 {this, "box_34", FieldOptions().code(34)};
    CFloatField box_37 {this, "box_37", FieldOptions().code(37)};
    CFloatField box_40 {this, "box_40", FieldOptions().code(40).storedSince(FileVersion::V65832)};
    // Quebec income tax withheld (the RL slip's), counted on line 43700 as every slip's is.
    CFloatField box_qc_tax {
        this, "box_qc_tax", FieldOptions().noEntry().storedSince(FileVersion::V66088)};
};
