#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// T626: overseas employment tax credit, kept as a stored record with its checks.
class TaxData_T626_New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T626_New();
    ~TaxData_T626_New() override;

    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part 1: the employer's certification.
    CStringField fld_taxyear {
        this, "fld_taxyear", FieldOptions().storedSince(FileVersion::V65992).maxLength(9)};
    CStringField fld_EmployeeName {
        this, "fld_EmployeeName", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CStringField fld_sin {
        this, "fld_sin", FieldOptions().storedSince(FileVersion::V65992).maxLength(20)};
    CIntField fld_Part1_A {
        this, "fld_Part1_A", FieldOptions().storedSince(FileVersion::V65992).defaultValue(-1)};
    CDateField fld_Part1_Date1 {
        this, "fld_Part1_Date1", FieldOptions().noEntry().storedSince(FileVersion::V65992)};
    CDateField fld_Part1_Date2 {
        this, "fld_Part1_Date2", FieldOptions().noEntry().storedSince(FileVersion::V65992)};
    CIntField fld_Part1_B {
        this, "fld_Part1_B", FieldOptions().storedSince(FileVersion::V65992).defaultValue(-1)};
    CIntField fld_Part1_C {
        this, "fld_Part1_C", FieldOptions().storedSince(FileVersion::V65992).defaultValue(-1)};
    CIntField fld_Part1_C_Option {this,
        "fld_Part1_C_Option",
        FieldOptions().storedSince(FileVersion::V65992).defaultValue(-1)};
    CStringField fld_Part1_C_desc1 {
        this, "fld_Part1_C_desc1", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CStringField fld_Part1_C_desc2 {
        this, "fld_Part1_C_desc2", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CStringField fld_Part1_C_desc3 {
        this, "fld_Part1_C_desc3", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CIntField fld_Part1_D {
        this, "fld_Part1_D", FieldOptions().storedSince(FileVersion::V65992).defaultValue(-1)};
    CIntField fld_Part1_D_Option {this,
        "fld_Part1_D_Option",
        FieldOptions().storedSince(FileVersion::V65992).defaultValue(-1)};
    CStringField fld_EmployerName {
        this, "fld_EmployerName", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CStringField fld_EmployerAccount {
        this, "fld_EmployerAccount", FieldOptions().storedSince(FileVersion::V65992).maxLength(20)};
    CStringField fld_TaxServiceName {
        this, "fld_TaxServiceName", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CStringField fld_OfficerName {
        this, "fld_OfficerName", FieldOptions().storedSince(FileVersion::V65992).maxLength(80)};
    CDateField fld_SignDate {
        this, "fld_SignDate", FieldOptions().noEntry().storedSince(FileVersion::V65992)};
    CStringField fld_Telephone {
        this, "fld_Telephone", FieldOptions().storedSince(FileVersion::V65992).maxLength(20)};

    // Part 2: the credit calculation.
    CIntField fld_6769 {this,
        "fld_6769",
        FieldOptions().code(6769).storedSince(FileVersion::V66016).defaultValue(-1)};
    CFloatField fld_6770 {this, "fld_6770", FieldOptions().code(6770)};
    CFloatField fld_e {this, "fld_e", FieldOptions().calculated()};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5)};
    CStringField fld_5_specify {this, "fld_5_specify", FieldOptions().maxLength(80)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).calculated()};
    CFloatField fld_6772 {this, "fld_6772", FieldOptions().code(6772).calculated()};
    CFloatField fld_f {this, "fld_f", FieldOptions().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8)};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9)};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10)};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11)};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12)};
    CFloatField fld_13 {this, "fld_13", FieldOptions().code(13)};
    CFloatField fld_6773 {this, "fld_6773", FieldOptions().code(6773)};
    CFloatField fld_g {this, "fld_g", FieldOptions().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15)};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16)};
    CFloatField fld_h {this, "fld_h", FieldOptions().calculated()};
    CFloatField fld_17_a {this, "fld_17_a", FieldOptions().calculated()};
    CFloatField fld_6774 {this, "fld_6774", FieldOptions().code(6774).calculated()};

    // Employment income of T1 lines 10100 and 10400, set before validation; not stored.
    double t1Line10100 = 0.0;
    double t1Line10400 = 0.0;
};
