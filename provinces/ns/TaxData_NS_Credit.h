#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// NS479: the volunteer firefighters and ground search and rescue credit and the children's sports
// and arts credit, six children at most 500 each, for line 47900.
class TaxData_NS_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int ChildRows = 6;

    // One child's row: name and columns B to F.
    struct ChildRow
    {
        CStringField *name;
        CFloatField *expenses;
        CFloatField *assistance;
        CFloatField *net;
        CFloatField *claimedByOthers;
        CFloatField *amount;
    };

    TaxData_NS_Credit();
    ~TaxData_NS_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    long Calculate01();
    ChildRow childRow(int index0);

    CBoolField fld_ws_b62400 {0, 0};
    CFloatField fld_62400 {false, 0.0, 62400, true, 0, 0, FileVersion::First};
    CStringField fld_ChildName_1 {0, "", 80, FileVersion::First};
    CFloatField fld_ElgblExp_1 {0.0, 0};
    CFloatField fld_Assistance_1 {0.0, 0};
    CFloatField fld_NetExp_1 {0.0, 0};
    CFloatField fld_ExpRptOthers_1 {0.0, 0};
    CFloatField fld_AmtF_1 {0.0, 0};
    CStringField fld_ChildName_2 {0, "", 80, FileVersion::First};
    CFloatField fld_ElgblExp_2 {0.0, 0};
    CFloatField fld_Assistance_2 {0.0, 0};
    CFloatField fld_NetExp_2 {0.0, 0};
    CFloatField fld_ExpRptOthers_2 {0.0, 0};
    CFloatField fld_AmtF_2 {0.0, 0};
    CStringField fld_ChildName_3 {0, "", 80, FileVersion::First};
    CFloatField fld_ElgblExp_3 {0.0, 0};
    CFloatField fld_Assistance_3 {0.0, 0};
    CFloatField fld_NetExp_3 {0.0, 0};
    CFloatField fld_ExpRptOthers_3 {0.0, 0};
    CFloatField fld_AmtF_3 {0.0, 0};
    CStringField fld_ChildName_4 {0, "", 80, FileVersion::First};
    CFloatField fld_ElgblExp_4 {0.0, 0};
    CFloatField fld_Assistance_4 {0.0, 0};
    CFloatField fld_NetExp_4 {0.0, 0};
    CFloatField fld_ExpRptOthers_4 {0.0, 0};
    CFloatField fld_AmtF_4 {0.0, 0};
    CStringField fld_ChildName_5 {0, "", 80, FileVersion::First};
    CFloatField fld_ElgblExp_5 {0.0, 0};
    CFloatField fld_Assistance_5 {0.0, 0};
    CFloatField fld_NetExp_5 {0.0, 0};
    CFloatField fld_ExpRptOthers_5 {0.0, 0};
    CFloatField fld_AmtF_5 {0.0, 0};
    CStringField fld_ChildName_6 {0, "", 80, FileVersion::First};
    CFloatField fld_ElgblExp_6 {0.0, 0};
    CFloatField fld_Assistance_6 {0.0, 0};
    CFloatField fld_NetExp_6 {0.0, 0};
    CFloatField fld_ExpRptOthers_6 {0.0, 0};
    CFloatField fld_AmtF_6 {0.0, 0};
    CFloatField fld_62410 {false, 0.0, 62410, true, 0, 0, FileVersion::First};
    CFloatField fld_SportCredit {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_TotalCredit {false, 0.0, 0, true, 0, 0, FileVersion::First};

    // Set by the manager before every calculation; not stored.
    bool m_bBankrupt = false;
};
