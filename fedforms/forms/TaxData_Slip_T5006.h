#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T5006 slip: labour-sponsored venture capital corporation class A shares.
class TaxData_Slip_T5006 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_T5006();
    ~TaxData_Slip_T5006() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }

    CStringField box_name {this, "box_name", FieldOptions().maxLength(120)};
    CStringField box_2 {this, "box_2", FieldOptions().code(2).maxLength(120)};
    CStringField box_3 {this, "box_3", FieldOptions().code(3).maxLength(120)};
    CStringField box_4 {this, "box_4", FieldOptions().code(4).maxLength(120)};
    // Numbers of shares.
    CFloatField box_7 {
        this, "box_7", TypedHold::zeroOrMore(Counted::Shares), FieldOptions().code(7)};
    CFloatField box_8 {this, "box_8", FieldOptions().code(8)};
    CFloatField box_8_assis {this, "box_8_assis"};
    CFloatField box_9 {
        this, "box_9", TypedHold::zeroOrMore(Counted::Shares), FieldOptions().code(9)};
    CFloatField box_10 {this, "box_10", FieldOptions().code(10)};
    CFloatField box_10_assis {this, "box_10_assis"};
    CFloatField box_11 {this, "box_11", FieldOptions().code(11).storedSince(FileVersion::V66016)};
};
