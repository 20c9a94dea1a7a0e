#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The RC210 slip: advance payments of the Canada workers benefit.
class TaxData_Slip_RC210 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_RC210();
    ~TaxData_Slip_RC210() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CFloatField box_10 {this, "box_10", FieldOptions().code(10)};
    CFloatField box_11 {this, "box_11", FieldOptions().code(11)};
};
