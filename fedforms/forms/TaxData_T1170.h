#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// T1170: capital gains on gifts of certain capital property.
class TaxData_T1170 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1170();
    ~TaxData_T1170() override;

    int Calculate01();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // One gift of shares or mutual fund units.
    struct ShareRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField num {this, "num", FieldOptions().maxLength(20)};
        CStringField name {this, "name", FieldOptions().maxLength(40)};
        CStringField year {this, "year", FieldOptions().maxLength(20)};
        CFloatField disposition {this, "disposition"};
        CFloatField costbase {this, "costbase"};
        CFloatField outlays {this, "outlays"};
        CFloatField gain {this, "gain", FieldOptions().noEntry().calculated()};
        CFloatField eligibleamt {this, "eligibleamt"};
        CFloatField col7 {this, "col7", FieldOptions().noEntry().calculated()};
        CFloatField col8 {this, "col8", FieldOptions().noEntry().calculated()};
    };
    FieldRows<ShareRow, 6> fld_share_rows {this, "fld_share"};
    CFloatField fld_68220 {this, "fld_68220", FieldOptions().code(68220).noEntry().calculated()};
    CFloatField fld_68230 {this, "fld_68230", FieldOptions().code(68230).noEntry().calculated()};
    CFloatField fld_share_col8_total {
        this, "fld_share_col8_total", FieldOptions().noEntry().calculated()};
    // One gift of bonds, debentures or notes.
    struct BondRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField bond_facevalue {this, "bond_facevalue"};
        CDateField maturitydate {this, "maturitydate"};
        CStringField issuer {this, "issuer", FieldOptions().maxLength(80)};
        CStringField bond_year {this, "bond_year", FieldOptions().maxLength(20)};
        CFloatField bond_disposition {this, "bond_disposition"};
        CFloatField bond_costbase {this, "bond_costbase"};
        CFloatField bond_outlays {this, "bond_outlays"};
        CFloatField bond_gain {this, "bond_gain", FieldOptions().noEntry().calculated()};
        CFloatField bond_eligibleamt {this, "bond_eligibleamt"};
        CFloatField bond_col7 {this, "bond_col7", FieldOptions().noEntry().calculated()};
        CFloatField bond_col8 {this, "bond_col8", FieldOptions().noEntry().calculated()};
    };
    FieldRows<BondRow, 6> fld_bond_rows {this, "fld"};
    CFloatField fld_68240 {this, "fld_68240", FieldOptions().code(68240).noEntry().calculated()};
    CFloatField fld_68250 {this, "fld_68250", FieldOptions().code(68250).noEntry().calculated()};
    CFloatField fld_bond_col8_total {
        this, "fld_bond_col8_total", FieldOptions().noEntry().calculated()};
    // One gift of land or other property.
    struct LandRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField addr {this, "addr", FieldOptions().maxLength(80)};
        CStringField year {this, "year", FieldOptions().maxLength(20)};
        CFloatField disposition {this, "disposition"};
        CFloatField costbase {this, "costbase"};
        CFloatField outlays {this, "outlays"};
        CFloatField gain {this, "gain", FieldOptions().noEntry().calculated()};
        CFloatField eligibleamt {this, "eligibleamt"};
        CFloatField col7 {this, "col7", FieldOptions().noEntry().calculated()};
        CFloatField col8 {this, "col8", FieldOptions().noEntry().calculated()};
    };
    FieldRows<LandRow, 6> fld_land_rows {this, "fld_land"};
    CFloatField fld_68251 {this, "fld_68251", FieldOptions().code(68251).noEntry().calculated()};
    CFloatField fld_68252 {this, "fld_68252", FieldOptions().code(68252).noEntry().calculated()};
    CFloatField fld_land_col8_total {
        this, "fld_land_col8_total", FieldOptions().noEntry().calculated()};

    // The three column-8 totals of the last calculation (barcode line 67890); never stored.
    double m_totalGain50 = 0.0;
};
