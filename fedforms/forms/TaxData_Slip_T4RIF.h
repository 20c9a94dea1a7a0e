#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T4RIF slip: income from a registered retirement income fund.
class TaxData_Slip_T4RIF : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4RIF();
    ~TaxData_Slip_T4RIF() override;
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

    CStringField box_title {this, "box_title", FieldOptions().maxLength(80)};
    CBoolField box_spousedeath {this, "box_spousedeath"};
    CBoolField box_deathRRIF {this, "box_deathRRIF"};
    CFloatField box_16 {this, "box_16", FieldOptions().code(16)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    CFloatField box_24 {this, "box_24", FieldOptions().code(24)};
    CFloatField box_28 {this, "box_28", FieldOptions().code(28)};
    CFloatField box_qc_tax {this, "box_qc_tax"};
    CFloatField box_37 {this, "box_37", FieldOptions().code(37)};
};
