#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The RC62 slip: Universal Child Care Benefit paid and repaid.
class TaxData_Slip_RC62 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_RC62();
    ~TaxData_Slip_RC62() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CFloatField box_10 {this, "box_10", FieldOptions().code(10)};
    CBoolField box_Is185 {this, "box_Is185", FieldOptions().storedSince(FileVersion::V65957)};
    CFloatField box_12 {this, "box_12", FieldOptions().code(12)};
};
