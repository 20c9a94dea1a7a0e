#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T1204 slip: government service contract payments.
class TaxData_Slip_T1204 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_T1204();
    ~TaxData_Slip_T1204() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }

    CFloatField box_82 {this, "box_82", FieldOptions().code(82)};
    CFloatField box_84 {this, "box_84", FieldOptions().code(84)};
};
