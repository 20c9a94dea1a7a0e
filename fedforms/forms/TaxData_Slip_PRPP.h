#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The PRPP slip: contributions to a pooled registered pension plan.
class TaxData_Slip_PRPP : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_PRPP();
    ~TaxData_Slip_PRPP() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CStringField box_ContractNumber {this, "box_ContractNumber", FieldOptions().maxLength(80)};
    CStringField box_Employer {this, "box_Employer", FieldOptions().maxLength(80)};
    CFloatField box_EmployeeAmtCurYear {this, "box_EmployeeAmtCurYear"};
    CFloatField box_EmployeeAmtPriorYear {this, "box_EmployeeAmtPriorYear"};
    CFloatField box_EmployerAmt {this, "box_EmployerAmt"};
    CFloatField box_EmployeeAmtExemptIncCurYear {this, "box_EmployeeAmtExemptIncCurYear"};
    CFloatField box_EmployeeAmtExemptIncPriorYear {this, "box_EmployeeAmtExemptIncPriorYear"};
    CStringField box_ReportType {this, "box_ReportType", FieldOptions().maxLength(1)};
};
