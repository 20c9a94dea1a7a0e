#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"
#include "TaxYear.h"

#include <list>

// T1129: the Newfoundland and Labrador research and development tax credit, the year's rate on its
// eligible expenditures plus the credits allocated by partnerships and trusts. NL479 line 8
// takes its line 6.
class CTaxData_T1129 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int Rows = 16;

    CTaxData_T1129();
    ~CTaxData_T1129() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // The credit reaches the barcode through NL479.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    struct Expenditure
    {
        CStringField detail {FieldOptions().maxLength(40)};
        CFloatField amount {};
    };

    CStringField fld_year {
        this, "fld_year", FieldOptions().defaultText(TaxYear::Text).maxLength(10)};
    Expenditure fld_rows[Rows];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};
    CFloatField fld_totalexp {this, "fld_totalexp"};
    CFloatField fld_totalexpafterrate {this, "fld_totalexpafterrate"};
    CFloatField fld_credit_from_partnership {this, "fld_credit_from_partnership"};
    CFloatField fld_credit_from_trust {this, "fld_credit_from_trust"};
    CFloatField fld_line5 {this, "fld_line5"};
    CFloatField fld_totalcredit {this, "fld_totalcredit"};

private:
    void registerRows();
};
