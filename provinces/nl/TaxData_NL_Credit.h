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
        CDateField date {0, 0};
        CStringField description {0, "", 80, FileVersion::First};
        CStringField familyMember {0, "", 20, FileVersion::First};
        CStringField program {0, "", 80, FileVersion::First};
        CFloatField amount {0.0, 0};
    };
    Expense fld_rows[Rows];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};

    CFloatField fld_TotalAmount {
        this, "fld_TotalAmount", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_assistance {this, "fld_assistance", 0.0, 0};
    CFloatField fld_after_assistance {this, "fld_after_assistance", 0.0, 0};
    CFloatField fld_AmtByOther {this, "fld_AmtByOther", 0.0, 0};
    CFloatField fld_62000 {this, "fld_62000", false, 0.0, 62000, true, 0, 1, FileVersion::First};
    CFloatField fld_PACredit {this, "fld_PACredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_T1129Credit {this, "fld_T1129Credit", 0.0, 0};
    CFloatField fld_TotalCredit {
        this, "fld_TotalCredit", false, 0.0, 0, true, 0, 0, FileVersion::First};

private:
    void registerRows();
};
