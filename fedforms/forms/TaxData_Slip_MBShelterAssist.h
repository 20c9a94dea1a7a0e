#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The Manitoba shelter benefit slip.
class TaxData_Slip_MBShelterAssist : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_MBShelterAssist();
    ~TaxData_Slip_MBShelterAssist() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CStringField box_payer {this, "box_payer", FieldOptions().maxLength(80)};
    CFloatField box_benefit {this, "box_benefit"};
};
