#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"

#include <list>

// NL479: the physical activity tax credit on up to 14 expenses and the research and development
// credit of T1129; their sum goes to line 47900 of the T1.
class TaxData_NL_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int Rows = 14;

    TaxData_NL_Credit();
    ~TaxData_NL_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    struct Expense
    {
        CDateField date {};
        CStringField description {FieldOptions().maxLength(80)};
        CStringField familyMember {FieldOptions().maxLength(20)};
        CStringField program {FieldOptions().maxLength(80)};
        CFloatField amount {};
    };
    Expense fld_rows[Rows];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};

    CFloatField fld_TotalAmount {this, "fld_TotalAmount", FieldOptions().noEntry().calculated()};
    CFloatField fld_assistance {this, "fld_assistance"};
    CFloatField fld_after_assistance {this, "fld_after_assistance"};
    CFloatField fld_AmtByOther {this, "fld_AmtByOther"};
    CFloatField fld_62000 {
        this, "fld_62000", FieldOptions().code(62000).noEntry().calculated().extra(1)};
    CFloatField fld_PACredit {this, "fld_PACredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_T1129Credit {this, "fld_T1129Credit"};
    CFloatField fld_TotalCredit {this, "fld_TotalCredit", FieldOptions().noEntry().calculated()};

private:
    void registerRows();
};
