#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "TaxYear.h"

// TL2: claim for meals and lodging expenses of a transport employee.
class TaxData_TL2_New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_TL2_New();
    ~TaxData_TL2_New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    // A claim has no name of its own; the form tree shows the form's name.
    void GetDisplayName(CString &name) override;

    // The message of a claim that comes to nothing.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();
    // The claim's three lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CStringField fld_lastname {this, "fld_lastname", FieldOptions().maxLength(40)};
    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(40)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(10).defaultText("000000000")};
    CStringField fld_year {
        this, "fld_year", FieldOptions().maxLength(5).defaultText(TaxYear::Text)};
    CDateField fld_from {this, "fld_from"};
    CDateField fld_to {this, "fld_to"};
    CIntField fld_method {this, "fld_method", FieldOptions().defaultValue(-1)};
    // Rows 20 to 36 of each table came with a later file version than its first nineteen.
    static constexpr int kFirstRows = 19;
    static constexpr int kTripRows = 36;
    // One trip row; TableSince is the file version of the table's first nineteen rows.
    template <unsigned TableSince>
    struct TripRow : FieldRow
    {
        using FieldRow::FieldRow;
        unsigned since() const { return number() <= kFirstRows ? TableSince : FileVersion::V66036; }
        CFloatField day {this, "day", FieldOptions().storedSince(since())};
        CFloatField trip {this, "trip", FieldOptions().storedSince(since())};
        CFloatField avghrs {this, "avghrs", FieldOptions().storedSince(since())};
        CStringField hometerminal {
            this, "hometerminal", FieldOptions().storedSince(since()).maxLength(80)};
        CStringField awayhometerminal {
            this, "awayhometerminal", FieldOptions().storedSince(since()).maxLength(80)};
        CStringField servclass {
            this, "servclass", FieldOptions().storedSince(since()).maxLength(80)};
        CFloatField mealNo {this, "mealNo", FieldOptions().storedSince(since())};
        CFloatField meal {this, "meal", FieldOptions().storedSince(since())};
        CFloatField lodgeNo {this, "lodgeNo", FieldOptions().storedSince(since())};
        CFloatField lodge {this, "lodge", FieldOptions().storedSince(since())};
    };
    // Part 2A: the trips of the other transport employees.
    FieldRows<TripRow<FileVersion::First>, kTripRows> fld_rows {this, "fld"};
    CFloatField fld_meal_exp {this, "fld_meal_exp", FieldOptions().calculated()};
    CFloatField fld_lodge_exp {this, "fld_lodge_exp", FieldOptions().calculated()};
    // Part 2B: the long-haul truck drivers' trips.
    FieldRows<TripRow<FileVersion::V65859>, kTripRows> fld_part2B_rows {this, "fld_part2B"};
    CFloatField fld_part2B_meal_exp {this, "fld_part2B_meal_exp", FieldOptions().calculated()};
    CFloatField fld_part2B_lodge_exp {this, "fld_part2B_lodge_exp", FieldOptions().calculated()};
    CFloatField fld_8523 {this, "fld_8523", FieldOptions().code(8523).calculated()};
    CFloatField fld_after_8523 {this, "fld_after_8523"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).calculated()};
    CFloatField fld_meal1 {this, "fld_meal1", FieldOptions().calculated()};
    CFloatField fld_8528 {
        this, "fld_8528", FieldOptions().code(8528).calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_after_8528 {
        this, "fld_after_8528", FieldOptions().storedSince(FileVersion::V65859)};
    CFloatField fld_6 {
        this, "fld_6", FieldOptions().code(6).calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_meal2 {
        this, "fld_meal2", FieldOptions().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).calculated()};
    CFloatField fld_9 {
        this, "fld_9", FieldOptions().code(9).calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_before_9200 {
        this, "fld_before_9200", FieldOptions().storedSince(FileVersion::V65859)};
    CFloatField fld_9200 {this, "fld_9200", FieldOptions().code(9200).calculated()};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
    CDateField fld_SigDate {this, "fld_SigDate"};
    CIntField fld_bGoods {this, "fld_bGoods", FieldOptions().defaultValue(-1)};
    CIntField fld_bPassengers {this, "fld_bPassengers", FieldOptions().defaultValue(-1)};
    CStringField fld_EmploymentName {this, "fld_EmploymentName", FieldOptions().maxLength(120)};
    CIntField fld_bQuestion3 {this, "fld_bQuestion3", FieldOptions().defaultValue(-1)};
    CIntField fld_bQuestion4a {this, "fld_bQuestion4a", FieldOptions().defaultValue(-1)};
    CIntField fld_bQuestion4b {this, "fld_bQuestion4b", FieldOptions().defaultValue(-1)};
    CIntField fld_bQuestion5 {this, "fld_bQuestion5", FieldOptions().defaultValue(-1)};
    CFloatField fld_EmployeeCost {this, "fld_EmployeeCost"};
    CIntField fld_bQ6Meals {this, "fld_bQ6Meals", FieldOptions().defaultValue(-1)};
    CFloatField fld_Q6aMealAmount {this, "fld_Q6aMealAmount"};
    CIntField fld_bQ6Lodge {this, "fld_bQ6Lodge", FieldOptions().defaultValue(-1)};
    CFloatField fld_Q6aLodgeAmount {this, "fld_Q6aLodgeAmount"};
    CFloatField fld_Q6bAmount {this, "fld_Q6bAmount"};
    CStringField fld_EmployerName {this, "fld_EmployerName", FieldOptions().maxLength(120)};
    CStringField fld_AuthPersonName {this, "fld_AuthPersonName", FieldOptions().maxLength(120)};
    CDateField fld_EmployerDate {this, "fld_EmployerDate"};
    CStringField fld_EmployerPhone {this, "fld_EmployerPhone", FieldOptions().maxLength(20)};
    CStringField fld_EmployerPhoneExt {this, "fld_EmployerPhoneExt", FieldOptions().maxLength(10)};
};
