#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T4A(OAS) slip: Old Age Security pension and supplements.
class CSlipData_T4AOAS : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    CSlipData_T4AOAS();
    ~CSlipData_T4AOAS() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;

    CStringField box_title {
        this, "box_title", FieldOptions().storedSince(FileVersion::V65700).maxLength(80)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_19 {this, "box_19", FieldOptions().code(19)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_21 {this, "box_21", FieldOptions().code(21)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    CFloatField box_23 {this, "box_23", FieldOptions().code(23)};
};
