#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

#include <list>

// NS479: the volunteer firefighters and ground search and rescue credit and the children's sports
// and arts credit, six children up to a most each, for line 47900.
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

    // One child's cells, stored as "fld_<column>_<row>".
    struct ChildCells : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField ChildName {this, "ChildName", FieldOptions().maxLength(80)};
        CFloatField ElgblExp {this, "ElgblExp"};
        CFloatField Assistance {this, "Assistance"};
        CFloatField NetExp {this, "NetExp"};
        CFloatField ExpRptOthers {this, "ExpRptOthers"};
        CFloatField AmtF {this, "AmtF"};
    };

    CBoolField fld_ws_b62400 {this, "fld_ws_b62400"};
    CFloatField fld_62400 {this, "fld_62400", FieldOptions().code(62400).noEntry().calculated()};
    FieldRows<ChildCells, ChildRows> fld_child_rows {this, "fld"};
    CFloatField fld_62410 {this, "fld_62410", FieldOptions().code(62410).noEntry().calculated()};
    CFloatField fld_SportCredit {this, "fld_SportCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalCredit {this, "fld_TotalCredit", FieldOptions().noEntry().calculated()};

    // Set by the manager before every calculation; not stored.
    bool m_bBankrupt = false;
};
