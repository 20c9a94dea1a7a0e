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

// The T5007 slip: workers' compensation and social assistance benefits.
class CSlipData_T5007 : public CTaxData_Form, public SlipOffTheReturn
{
    Q_OBJECT

public:
    CSlipData_T5007();
    ~CSlipData_T5007() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    CStringField box_title {
        this, "box_title", FieldOptions().storedSince(FileVersion::V65700).maxLength(80)};
    // Province that issued the slip, 0 while none is chosen.
    CIntField prov {this, "prov", FieldOptions().storedSince(FileVersion::V65700)};
    CBoolField fld_bIsIndian {
        this, "fld_bIsIndian", FieldOptions().storedSince(FileVersion::V65986)};
    CFloatField box_10 {this, "box_10", FieldOptions().code(10)};
    CFloatField box_11 {this, "box_11", FieldOptions().code(11)};
    // A ratio from 0 to 1; the return keeps the smallest of the Manitoba slips.
    CFloatField box_14 {
        this, "box_14", FieldOptions().code(14).noEntry().storedSince(FileVersion::V65694)};
};
