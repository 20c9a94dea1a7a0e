#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

// The older Schedule 8, kept so that earlier return files load and save unchanged.
class TaxData_Sch8 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch8();
    ~TaxData_Sch8() override;

    CBoolField fld_HasPlacementAgencyIncome {
        this, "fld_HasPlacementAgencyIncome", FieldOptions().storedSince(FileVersion::V65856)};
    CFloatField fld_PensionSelfInc {this, "fld_PensionSelfInc"};
    CFloatField fld_ws_1 {this, "fld_ws_1", FieldOptions().storedSince(FileVersion::V65966)};
    CFloatField fld_ws_1_adj {
        this, "fld_ws_1_adj", FieldOptions().storedSince(FileVersion::V65966)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).calculated()};
    CFloatField fld_9_a {this, "fld_9_a"};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).calculated()};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).calculated()};
    CFloatField fld_qc_1 {this, "fld_qc_1", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_2 {this, "fld_qc_2", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_3 {this, "fld_qc_3", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_4 {this, "fld_qc_4", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_5 {this, "fld_qc_5", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_6 {this, "fld_qc_6", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_7 {this, "fld_qc_7", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_8_a {this, "fld_qc_8_a", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_8 {this, "fld_qc_8", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_9 {this, "fld_qc_9", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_10_a {this, "fld_qc_10_a", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_qc_10 {this, "fld_qc_10", FieldOptions().storedSince(FileVersion::V65715)};
    CFloatField fld_371 {
        this, "fld_371", FieldOptions().code(371).extra(1).storedSince(FileVersion::V65990)};
    CFloatField fld_373 {
        this, "fld_373", FieldOptions().code(373).extra(1).storedSince(FileVersion::V65990)};
    CIntField fld_iCPT30Filed {
        this, "fld_iCPT30Filed", FieldOptions().storedSince(FileVersion::V66004).defaultValue(-1)};
    CFloatField fld_CPT30_Month {
        this, "fld_CPT30_Month", FieldOptions().storedSince(FileVersion::V66004)};
    CFloatField fld_CPT30_Month2 {
        this, "fld_CPT30_Month2", FieldOptions().storedSince(FileVersion::V66021)};
    CFloatField fld_372 {
        this, "fld_372", FieldOptions().code(372).extra(1).storedSince(FileVersion::V66002)};
    CFloatField fld_374 {
        this, "fld_374", FieldOptions().code(374).extra(1).storedSince(FileVersion::V66016)};
};
