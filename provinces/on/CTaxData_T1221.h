#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"

#include <list>

// T1221: Ontario flow-through share resource expenses, totalled for line 63220 of ON479.
class CTaxData_T1221 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int RowCount = 10;

    CTaxData_T1221();
    ~CTaxData_T1221() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // The total reaches the barcode data through ON479.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(160)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CStringField fld_address {this, "fld_address", FieldOptions().maxLength(160)};
    CStringField fld_year {this, "fld_year", FieldOptions().maxLength(10)};
    struct Row
    {
        CStringField id {FieldOptions().maxLength(20)};
        CFloatField expenses {};
    };
    Row m_rows[RowCount];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};
    CFloatField fld_exp_total {this, "fld_exp_total"};

private:
    void registerRows();
};
