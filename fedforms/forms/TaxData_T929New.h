#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// T929: disability supports deduction.
class TaxData_T929New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T929New();
    ~TaxData_T929New() override;

    // Lines 1 to 11: the deduction for line 21500.
    int Calculate01();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // The lines of the form's earlier layout, which files of its versions still hold.
    static constexpr FieldOptions kRetired
        = FieldOptions().storedSince(FileVersion::V65537).storedUntil(FileVersion::V65730);

    // Devices and services paid for, and the amounts reimbursed.
    // One device or service: what it is, its cost and what was reimbursed.
    struct DeviceRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField device {this, "device", FieldOptions().maxLength(80)};
        CFloatField amount {this, "amount"};
        CFloatField reimbursed_amount {this, "reimbursed_amount"};
    };
    FieldRows<DeviceRow, 9> fld_device_rows {this, "fld"};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1).noEntry().calculated()};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2).noEntry().calculated()};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).noEntry().calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8a {this, "fld_8a", FieldOptions().storedSince(FileVersion::V65731)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9)};
    CFloatField fld_9a {this, "fld_9a", kRetired};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", kRetired};
    CFloatField fld_13 {this, "fld_13", kRetired};
    CFloatField fld_14 {this, "fld_14", kRetired};
    CFloatField fld_15 {this, "fld_15", kRetired};
};
