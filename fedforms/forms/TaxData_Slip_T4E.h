#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipOffTheReturn.h"

#include <list>

class BaseTaxPage;
class QWidget;
class MyDataStream;

// The T4E slip: employment insurance and other benefits.
class TaxData_Slip_T4E : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T4E();
    ~TaxData_Slip_T4E() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;
    void Warning(std::list<CString> &messages) override;

    CStringField box_title {this, "box_title", FieldOptions().maxLength(80)};
    CBoolField box_IsIndian {this, "box_IsIndian"};
    // Repayment rate (%).
    // The benefit repayment rate, a percentage.
    // The usual repayment rate until the slip says otherwise.
    CPercentField box_7 {this,
        "box_7",
        TypedHold::percentage(),
        FieldOptions().code(7).noEntry().defaultValue(30.0)};
    CFloatField box_14 {this, "box_14", FieldOptions().code(14)};
    CFloatField box_15 {this, "box_15", FieldOptions().code(15)};
    CFloatField box_17 {this, "box_17", FieldOptions().code(17)};
    CFloatField box_18 {this, "box_18", FieldOptions().code(18)};
    CFloatField box_20 {this, "box_20", FieldOptions().code(20)};
    CFloatField box_21 {this, "box_21", FieldOptions().code(21)};
    CFloatField box_22 {this, "box_22", FieldOptions().code(22)};
    CFloatField box_23 {this, "box_23", FieldOptions().code(23)};
    CFloatField box_24 {this, "box_24", FieldOptions().code(24)};
    CFloatField box_30 {this, "box_30", FieldOptions().code(30)};
    // The part of box 30 claimed at line 23210.
    CFloatField box_30_F23210 {this, "box_30_F23210"};
    CFloatField box_33 {this, "box_33", FieldOptions().code(33)};
    CFloatField box_36 {this, "box_36", FieldOptions().code(36)};
    CFloatField box_37 {this, "box_37", FieldOptions().code(37)};
};
