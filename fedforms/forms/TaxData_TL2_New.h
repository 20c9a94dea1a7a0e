#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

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

    CStringField fld_lastname {this, "fld_lastname", 0, "", 40, FileVersion::First};
    CStringField fld_firstname {this, "fld_firstname", 0, "", 40, FileVersion::First};
    CStringField fld_SIN {this, "fld_SIN", 0, "", 10, FileVersion::First};
    CStringField fld_year {this, "fld_year", 0, "", 5, FileVersion::First};
    CDateField fld_from {this, "fld_from", 0, 0};
    CDateField fld_to {this, "fld_to", 0, 0};
    CIntField fld_method {this, "fld_method", -1, 0};
    // Rows 20 to 36 of each table came with a later file version than its first nineteen.
    static constexpr int kFirstRows = 19;
    static constexpr int kTripRows = 36;
    // One trip row; TableSince is the file version of the table's first nineteen rows.
    template <unsigned TableSince>
    struct TripRow : FieldRow
    {
        using FieldRow::FieldRow;
        unsigned since() const { return number() <= kFirstRows ? TableSince : FileVersion::V66036; }
        CFloatField day {this, "day", true, 0.0, 0, false, 0, 0, since()};
        CFloatField trip {this, "trip", true, 0.0, 0, false, 0, 0, since()};
        CFloatField avghrs {this, "avghrs", true, 0.0, 0, false, 0, 0, since()};
        CStringField hometerminal {this, "hometerminal", 0, "", 80, since()};
        CStringField awayhometerminal {this, "awayhometerminal", 0, "", 80, since()};
        CStringField servclass {this, "servclass", 0, "", 80, since()};
        CFloatField mealNo {this, "mealNo", true, 0.0, 0, false, 0, 0, since()};
        CFloatField meal {this, "meal", true, 0.0, 0, false, 0, 0, since()};
        CFloatField lodgeNo {this, "lodgeNo", true, 0.0, 0, false, 0, 0, since()};
        CFloatField lodge {this, "lodge", true, 0.0, 0, false, 0, 0, since()};
    };
    // Part 2A: the trips of the other transport employees.
    FieldRows<TripRow<FileVersion::First>, kTripRows> fld_rows {this, "fld"};
    CFloatField fld_meal_exp {this, "fld_meal_exp", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_lodge_exp {this, "fld_lodge_exp", true, 0.0, 0, true, 0, 0, FileVersion::First};
    // Part 2B: the long-haul truck drivers' trips.
    FieldRows<TripRow<FileVersion::V65859>, kTripRows> fld_part2B_rows {this, "fld_part2B"};
    CFloatField fld_part2B_meal_exp {
        this, "fld_part2B_meal_exp", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part2B_lodge_exp {
        this, "fld_part2B_lodge_exp", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_8523 {this, "fld_8523", true, 0.0, 8523, true, 0, 0, FileVersion::First};
    CFloatField fld_after_8523 {this, "fld_after_8523", 0.0, 0};
    CFloatField fld_3 {this, "fld_3", true, 0.0, 3, true, 0, 0, FileVersion::First};
    CFloatField fld_meal1 {this, "fld_meal1", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_8528 {this, "fld_8528", true, 0.0, 8528, true, 0, 0, FileVersion::V65859};
    CFloatField fld_after_8528 {
        this, "fld_after_8528", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_6 {this, "fld_6", true, 0.0, 6, true, 0, 0, FileVersion::V65859};
    CFloatField fld_meal2 {this, "fld_meal2", true, 0.0, 0, true, 0, 0, FileVersion::V65859};
    CFloatField fld_7 {this, "fld_7", true, 0.0, 7, true, 0, 0, FileVersion::First};
    CFloatField fld_8 {this, "fld_8", true, 0.0, 8, true, 0, 0, FileVersion::First};
    CFloatField fld_9 {this, "fld_9", true, 0.0, 9, true, 0, 0, FileVersion::V65859};
    CFloatField fld_before_9200 {
        this, "fld_before_9200", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_9200 {this, "fld_9200", true, 0.0, 9200, true, 0, 0, FileVersion::First};
    CFloatField fld_total {this, "fld_total", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CDateField fld_SigDate {this, "fld_SigDate", 0, 0};
    CIntField fld_bGoods {this, "fld_bGoods", -1, 0};
    CIntField fld_bPassengers {this, "fld_bPassengers", -1, 0};
    CStringField fld_EmploymentName {this, "fld_EmploymentName", 0, "", 120, FileVersion::First};
    CIntField fld_bQuestion3 {this, "fld_bQuestion3", -1, 0};
    CIntField fld_bQuestion4a {this, "fld_bQuestion4a", -1, 0};
    CIntField fld_bQuestion4b {this, "fld_bQuestion4b", -1, 0};
    CIntField fld_bQuestion5 {this, "fld_bQuestion5", -1, 0};
    CFloatField fld_EmployeeCost {this, "fld_EmployeeCost", 0.0, 0};
    CIntField fld_bQ6Meals {this, "fld_bQ6Meals", -1, 0};
    CFloatField fld_Q6aMealAmount {this, "fld_Q6aMealAmount", 0.0, 0};
    CIntField fld_bQ6Lodge {this, "fld_bQ6Lodge", -1, 0};
    CFloatField fld_Q6aLodgeAmount {this, "fld_Q6aLodgeAmount", 0.0, 0};
    CFloatField fld_Q6bAmount {this, "fld_Q6bAmount", 0.0, 0};
    CStringField fld_EmployerName {this, "fld_EmployerName", 0, "", 120, FileVersion::First};
    CStringField fld_AuthPersonName {this, "fld_AuthPersonName", 0, "", 120, FileVersion::First};
    CDateField fld_EmployerDate {this, "fld_EmployerDate", 0, 0};
    CStringField fld_EmployerPhone {this, "fld_EmployerPhone", 0, "", 20, FileVersion::First};
    CStringField fld_EmployerPhoneExt {this, "fld_EmployerPhoneExt", 0, "", 10, FileVersion::First};
};
