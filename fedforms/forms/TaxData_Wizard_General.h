#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// Answers of the general interview: the identification questions and a few amounts and claims.
class TaxData_Wizard_General : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Wizard_General();
    ~TaxData_Wizard_General() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Calculate02() override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    // Answers: -1 not given; 0 English or Yes, 1 French or No.
    CIntField fld_language {this, "fld_language", FieldOptions().defaultValue(-1)};
    CIntField fld_citizen {this, "fld_citizen", FieldOptions().defaultValue(-1)};
    CIntField fld_elector {this, "fld_elector", FieldOptions().defaultValue(-1)};
    CIntField fld_foreignprop {this, "fld_foreignprop", FieldOptions().defaultValue(-1)};
    CIntField fld_samename {this, "fld_samename", FieldOptions().defaultValue(-1)};
    CFloatField fld_otherdonation {this, "fld_otherdonation"};
    CFloatField fld_342 {this, "fld_342", FieldOptions().code(342)};
    CFloatField fld_uniondue {this, "fld_uniondue"};
    CFloatField fld_taxinstalment {this, "fld_taxinstalment"};
    CFloatField fld_StudentLoanInterest {this, "fld_StudentLoanInterest"};
    CBoolField fld_bFireFighter {this, "fld_bFireFighter"};
    CBoolField fld_bRescueVol {this, "fld_bRescueVol"};
};
