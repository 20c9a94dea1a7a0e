#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

#include <list>

// ON428-A: the Ontario low-income individuals and families tax credit that ON428 claims on line
// 62140. Part A serves a single person, Part B a person with a spouse or common-law partner.
class TaxData_ON428_A : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_ON428_A();
    ~TaxData_ON428_A() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // The credit reaches the barcode data through ON428.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();
    double GetResult() const;

    CIntField fld_beInPrison {this, "fld_beInPrison", FieldOptions().defaultValue(-1)};
    CFloatField fld_Line10100 {this, "fld_Line10100", FieldOptions().calculated()};
    CFloatField fld_Line10400 {this, "fld_Line10400", FieldOptions().calculated()};
    CFloatField fld_Line3 {this, "fld_Line3", FieldOptions().calculated()};
    CFloatField fld_MaxCredit {this, "fld_MaxCredit", FieldOptions().calculated()};
    CFloatField fld_Line23600 {this, "fld_Line23600", FieldOptions().calculated()};
    CFloatField fld_Line21300 {this, "fld_Line21300", FieldOptions().calculated()};
    CFloatField fld_Line23200 {this, "fld_Line23200"};
    CFloatField fld_after_Line23200 {this, "fld_after_Line23200", FieldOptions().calculated()};
    CFloatField fld_Line11700 {this, "fld_Line11700"};
    CFloatField fld_Line12500 {this, "fld_Line12500"};
    CFloatField fld_Line12 {this, "fld_Line12", FieldOptions().calculated()};
    CFloatField fld_AdjNetInc {this, "fld_AdjNetInc", FieldOptions().calculated()};
    CFloatField fld_MaxCredit_1 {this, "fld_MaxCredit_1", FieldOptions().calculated()};
    CFloatField fld_Line15 {this, "fld_Line15", FieldOptions().calculated()};
    CFloatField fld_Line17 {this, "fld_Line17", FieldOptions().calculated()};
    CFloatField fld_Line19 {this, "fld_Line19", FieldOptions().calculated()};
    CFloatField fld_Line20 {this, "fld_Line20", FieldOptions().calculated()};
    CFloatField fld_SpouseLine23600 {this, "fld_SpouseLine23600"};
    CFloatField fld_SpouseLine21300 {this, "fld_SpouseLine21300"};
    CFloatField fld_SpouseLine23200 {this, "fld_SpouseLine23200"};
    CFloatField fld_Line24 {this, "fld_Line24", FieldOptions().calculated()};
    CFloatField fld_SpouseLine11700 {this, "fld_SpouseLine11700"};
    CFloatField fld_SpouseLine12500 {this, "fld_SpouseLine12500"};
    CFloatField fld_Line27 {this, "fld_Line27", FieldOptions().calculated()};
    CFloatField fld_SpouseAdjNetInc {this, "fld_SpouseAdjNetInc", FieldOptions().calculated()};
    CFloatField fld_MaxCredit_2 {this, "fld_MaxCredit_2", FieldOptions().calculated()};
    CFloatField fld_AdjNetInc_2 {this, "fld_AdjNetInc_2", FieldOptions().calculated()};
    CFloatField fld_Line32 {this, "fld_Line32", FieldOptions().calculated()};
    CFloatField fld_AdjNetInc_3 {this, "fld_AdjNetInc_3", FieldOptions().calculated()};
    CFloatField fld_SpouseAdjNetInc_1 {this, "fld_SpouseAdjNetInc_1", FieldOptions().calculated()};
    CFloatField fld_FamAdjNetInc {this, "fld_FamAdjNetInc", FieldOptions().calculated()};
    CFloatField fld_Line37 {this, "fld_Line37", FieldOptions().calculated()};
    CFloatField fld_Line38 {this, "fld_Line38", FieldOptions().calculated()};
    CFloatField fld_Line40 {this, "fld_Line40", FieldOptions().calculated()};
    CFloatField fld_Line41 {this, "fld_Line41", FieldOptions().calculated()};

    bool m_bEligible = false;
    bool m_bSingle = true;
};
