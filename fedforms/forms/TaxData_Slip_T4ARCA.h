#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The T4A-RCA slip: distributions from a retirement compensation arrangement.
class TaxData_Slip_T4ARCA : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4ARCA();
    ~TaxData_Slip_T4ARCA() override;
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
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CStringField box_name {this, "box_name", FieldOptions().maxLength(120)};
    CFloatField box_12 {this, "box_12", FieldOptions().code(12)};
    CFloatField box_14 {this, "box_14", FieldOptions().code(14)};
    CFloatField box_16 {this, "box_16", FieldOptions().code(16)};
    CFloatField box_17 {this, "box_17", FieldOptions().code(17).storedSince(FileVersion::V66017)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    // Quebec income tax withheld (the RL slip's), counted on line 43700 as every slip's is.
    CFloatField box_qc_tax {
        this, "box_qc_tax", FieldOptions().noEntry().storedSince(FileVersion::V66088)};
};
