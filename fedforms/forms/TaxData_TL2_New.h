#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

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
    CFloatField fld_day_1 {this, "fld_day_1", 0.0, 0};
    CFloatField fld_trip_1 {this, "fld_trip_1", 0.0, 0};
    CFloatField fld_avghrs_1 {this, "fld_avghrs_1", 0.0, 0};
    CStringField fld_hometerminal_1 {this, "fld_hometerminal_1", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_1 {
        this, "fld_awayhometerminal_1", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_1 {this, "fld_servclass_1", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_1 {this, "fld_mealNo_1", 0.0, 0};
    CFloatField fld_meal_1 {this, "fld_meal_1", 0.0, 0};
    CFloatField fld_lodgeNo_1 {this, "fld_lodgeNo_1", 0.0, 0};
    CFloatField fld_lodge_1 {this, "fld_lodge_1", 0.0, 0};
    CFloatField fld_day_2 {this, "fld_day_2", 0.0, 0};
    CFloatField fld_trip_2 {this, "fld_trip_2", 0.0, 0};
    CFloatField fld_avghrs_2 {this, "fld_avghrs_2", 0.0, 0};
    CStringField fld_hometerminal_2 {this, "fld_hometerminal_2", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_2 {
        this, "fld_awayhometerminal_2", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_2 {this, "fld_servclass_2", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_2 {this, "fld_mealNo_2", 0.0, 0};
    CFloatField fld_meal_2 {this, "fld_meal_2", 0.0, 0};
    CFloatField fld_lodgeNo_2 {this, "fld_lodgeNo_2", 0.0, 0};
    CFloatField fld_lodge_2 {this, "fld_lodge_2", 0.0, 0};
    CFloatField fld_day_3 {this, "fld_day_3", 0.0, 0};
    CFloatField fld_trip_3 {this, "fld_trip_3", 0.0, 0};
    CFloatField fld_avghrs_3 {this, "fld_avghrs_3", 0.0, 0};
    CStringField fld_hometerminal_3 {this, "fld_hometerminal_3", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_3 {
        this, "fld_awayhometerminal_3", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_3 {this, "fld_servclass_3", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_3 {this, "fld_mealNo_3", 0.0, 0};
    CFloatField fld_meal_3 {this, "fld_meal_3", 0.0, 0};
    CFloatField fld_lodgeNo_3 {this, "fld_lodgeNo_3", 0.0, 0};
    CFloatField fld_lodge_3 {this, "fld_lodge_3", 0.0, 0};
    CFloatField fld_day_4 {this, "fld_day_4", 0.0, 0};
    CFloatField fld_trip_4 {this, "fld_trip_4", 0.0, 0};
    CFloatField fld_avghrs_4 {this, "fld_avghrs_4", 0.0, 0};
    CStringField fld_hometerminal_4 {this, "fld_hometerminal_4", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_4 {
        this, "fld_awayhometerminal_4", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_4 {this, "fld_servclass_4", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_4 {this, "fld_mealNo_4", 0.0, 0};
    CFloatField fld_meal_4 {this, "fld_meal_4", 0.0, 0};
    CFloatField fld_lodgeNo_4 {this, "fld_lodgeNo_4", 0.0, 0};
    CFloatField fld_lodge_4 {this, "fld_lodge_4", 0.0, 0};
    CFloatField fld_day_5 {this, "fld_day_5", 0.0, 0};
    CFloatField fld_trip_5 {this, "fld_trip_5", 0.0, 0};
    CFloatField fld_avghrs_5 {this, "fld_avghrs_5", 0.0, 0};
    CStringField fld_hometerminal_5 {this, "fld_hometerminal_5", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_5 {
        this, "fld_awayhometerminal_5", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_5 {this, "fld_servclass_5", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_5 {this, "fld_mealNo_5", 0.0, 0};
    CFloatField fld_meal_5 {this, "fld_meal_5", 0.0, 0};
    CFloatField fld_lodgeNo_5 {this, "fld_lodgeNo_5", 0.0, 0};
    CFloatField fld_lodge_5 {this, "fld_lodge_5", 0.0, 0};
    CFloatField fld_day_6 {this, "fld_day_6", 0.0, 0};
    CFloatField fld_trip_6 {this, "fld_trip_6", 0.0, 0};
    CFloatField fld_avghrs_6 {this, "fld_avghrs_6", 0.0, 0};
    CStringField fld_hometerminal_6 {this, "fld_hometerminal_6", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_6 {
        this, "fld_awayhometerminal_6", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_6 {this, "fld_servclass_6", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_6 {this, "fld_mealNo_6", 0.0, 0};
    CFloatField fld_meal_6 {this, "fld_meal_6", 0.0, 0};
    CFloatField fld_lodgeNo_6 {this, "fld_lodgeNo_6", 0.0, 0};
    CFloatField fld_lodge_6 {this, "fld_lodge_6", 0.0, 0};
    CFloatField fld_day_7 {this, "fld_day_7", 0.0, 0};
    CFloatField fld_trip_7 {this, "fld_trip_7", 0.0, 0};
    CFloatField fld_avghrs_7 {this, "fld_avghrs_7", 0.0, 0};
    CStringField fld_hometerminal_7 {this, "fld_hometerminal_7", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_7 {
        this, "fld_awayhometerminal_7", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_7 {this, "fld_servclass_7", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_7 {this, "fld_mealNo_7", 0.0, 0};
    CFloatField fld_meal_7 {this, "fld_meal_7", 0.0, 0};
    CFloatField fld_lodgeNo_7 {this, "fld_lodgeNo_7", 0.0, 0};
    CFloatField fld_lodge_7 {this, "fld_lodge_7", 0.0, 0};
    CFloatField fld_day_8 {this, "fld_day_8", 0.0, 0};
    CFloatField fld_trip_8 {this, "fld_trip_8", 0.0, 0};
    CFloatField fld_avghrs_8 {this, "fld_avghrs_8", 0.0, 0};
    CStringField fld_hometerminal_8 {this, "fld_hometerminal_8", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_8 {
        this, "fld_awayhometerminal_8", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_8 {this, "fld_servclass_8", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_8 {this, "fld_mealNo_8", 0.0, 0};
    CFloatField fld_meal_8 {this, "fld_meal_8", 0.0, 0};
    CFloatField fld_lodgeNo_8 {this, "fld_lodgeNo_8", 0.0, 0};
    CFloatField fld_lodge_8 {this, "fld_lodge_8", 0.0, 0};
    CFloatField fld_day_9 {this, "fld_day_9", 0.0, 0};
    CFloatField fld_trip_9 {this, "fld_trip_9", 0.0, 0};
    CFloatField fld_avghrs_9 {this, "fld_avghrs_9", 0.0, 0};
    CStringField fld_hometerminal_9 {this, "fld_hometerminal_9", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_9 {
        this, "fld_awayhometerminal_9", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_9 {this, "fld_servclass_9", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_9 {this, "fld_mealNo_9", 0.0, 0};
    CFloatField fld_meal_9 {this, "fld_meal_9", 0.0, 0};
    CFloatField fld_lodgeNo_9 {this, "fld_lodgeNo_9", 0.0, 0};
    CFloatField fld_lodge_9 {this, "fld_lodge_9", 0.0, 0};
    CFloatField fld_day_10 {this, "fld_day_10", 0.0, 0};
    CFloatField fld_trip_10 {this, "fld_trip_10", 0.0, 0};
    CFloatField fld_avghrs_10 {this, "fld_avghrs_10", 0.0, 0};
    CStringField fld_hometerminal_10 {this, "fld_hometerminal_10", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_10 {
        this, "fld_awayhometerminal_10", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_10 {this, "fld_servclass_10", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_10 {this, "fld_mealNo_10", 0.0, 0};
    CFloatField fld_meal_10 {this, "fld_meal_10", 0.0, 0};
    CFloatField fld_lodgeNo_10 {this, "fld_lodgeNo_10", 0.0, 0};
    CFloatField fld_lodge_10 {this, "fld_lodge_10", 0.0, 0};
    CFloatField fld_day_11 {this, "fld_day_11", 0.0, 0};
    CFloatField fld_trip_11 {this, "fld_trip_11", 0.0, 0};
    CFloatField fld_avghrs_11 {this, "fld_avghrs_11", 0.0, 0};
    CStringField fld_hometerminal_11 {this, "fld_hometerminal_11", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_11 {
        this, "fld_awayhometerminal_11", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_11 {this, "fld_servclass_11", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_11 {this, "fld_mealNo_11", 0.0, 0};
    CFloatField fld_meal_11 {this, "fld_meal_11", 0.0, 0};
    CFloatField fld_lodgeNo_11 {this, "fld_lodgeNo_11", 0.0, 0};
    CFloatField fld_lodge_11 {this, "fld_lodge_11", 0.0, 0};
    CFloatField fld_day_12 {this, "fld_day_12", 0.0, 0};
    CFloatField fld_trip_12 {this, "fld_trip_12", 0.0, 0};
    CFloatField fld_avghrs_12 {this, "fld_avghrs_12", 0.0, 0};
    CStringField fld_hometerminal_12 {this, "fld_hometerminal_12", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_12 {
        this, "fld_awayhometerminal_12", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_12 {this, "fld_servclass_12", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_12 {this, "fld_mealNo_12", 0.0, 0};
    CFloatField fld_meal_12 {this, "fld_meal_12", 0.0, 0};
    CFloatField fld_lodgeNo_12 {this, "fld_lodgeNo_12", 0.0, 0};
    CFloatField fld_lodge_12 {this, "fld_lodge_12", 0.0, 0};
    CFloatField fld_day_13 {this, "fld_day_13", 0.0, 0};
    CFloatField fld_trip_13 {this, "fld_trip_13", 0.0, 0};
    CFloatField fld_avghrs_13 {this, "fld_avghrs_13", 0.0, 0};
    CStringField fld_hometerminal_13 {this, "fld_hometerminal_13", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_13 {
        this, "fld_awayhometerminal_13", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_13 {this, "fld_servclass_13", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_13 {this, "fld_mealNo_13", 0.0, 0};
    CFloatField fld_meal_13 {this, "fld_meal_13", 0.0, 0};
    CFloatField fld_lodgeNo_13 {this, "fld_lodgeNo_13", 0.0, 0};
    CFloatField fld_lodge_13 {this, "fld_lodge_13", 0.0, 0};
    CFloatField fld_day_14 {this, "fld_day_14", 0.0, 0};
    CFloatField fld_trip_14 {this, "fld_trip_14", 0.0, 0};
    CFloatField fld_avghrs_14 {this, "fld_avghrs_14", 0.0, 0};
    CStringField fld_hometerminal_14 {this, "fld_hometerminal_14", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_14 {
        this, "fld_awayhometerminal_14", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_14 {this, "fld_servclass_14", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_14 {this, "fld_mealNo_14", 0.0, 0};
    CFloatField fld_meal_14 {this, "fld_meal_14", 0.0, 0};
    CFloatField fld_lodgeNo_14 {this, "fld_lodgeNo_14", 0.0, 0};
    CFloatField fld_lodge_14 {this, "fld_lodge_14", 0.0, 0};
    CFloatField fld_day_15 {this, "fld_day_15", 0.0, 0};
    CFloatField fld_trip_15 {this, "fld_trip_15", 0.0, 0};
    CFloatField fld_avghrs_15 {this, "fld_avghrs_15", 0.0, 0};
    CStringField fld_hometerminal_15 {this, "fld_hometerminal_15", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_15 {
        this, "fld_awayhometerminal_15", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_15 {this, "fld_servclass_15", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_15 {this, "fld_mealNo_15", 0.0, 0};
    CFloatField fld_meal_15 {this, "fld_meal_15", 0.0, 0};
    CFloatField fld_lodgeNo_15 {this, "fld_lodgeNo_15", 0.0, 0};
    CFloatField fld_lodge_15 {this, "fld_lodge_15", 0.0, 0};
    CFloatField fld_day_16 {this, "fld_day_16", 0.0, 0};
    CFloatField fld_trip_16 {this, "fld_trip_16", 0.0, 0};
    CFloatField fld_avghrs_16 {this, "fld_avghrs_16", 0.0, 0};
    CStringField fld_hometerminal_16 {this, "fld_hometerminal_16", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_16 {
        this, "fld_awayhometerminal_16", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_16 {this, "fld_servclass_16", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_16 {this, "fld_mealNo_16", 0.0, 0};
    CFloatField fld_meal_16 {this, "fld_meal_16", 0.0, 0};
    CFloatField fld_lodgeNo_16 {this, "fld_lodgeNo_16", 0.0, 0};
    CFloatField fld_lodge_16 {this, "fld_lodge_16", 0.0, 0};
    CFloatField fld_day_17 {this, "fld_day_17", 0.0, 0};
    CFloatField fld_trip_17 {this, "fld_trip_17", 0.0, 0};
    CFloatField fld_avghrs_17 {this, "fld_avghrs_17", 0.0, 0};
    CStringField fld_hometerminal_17 {this, "fld_hometerminal_17", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_17 {
        this, "fld_awayhometerminal_17", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_17 {this, "fld_servclass_17", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_17 {this, "fld_mealNo_17", 0.0, 0};
    CFloatField fld_meal_17 {this, "fld_meal_17", 0.0, 0};
    CFloatField fld_lodgeNo_17 {this, "fld_lodgeNo_17", 0.0, 0};
    CFloatField fld_lodge_17 {this, "fld_lodge_17", 0.0, 0};
    CFloatField fld_day_18 {this, "fld_day_18", 0.0, 0};
    CFloatField fld_trip_18 {this, "fld_trip_18", 0.0, 0};
    CFloatField fld_avghrs_18 {this, "fld_avghrs_18", 0.0, 0};
    CStringField fld_hometerminal_18 {this, "fld_hometerminal_18", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_18 {
        this, "fld_awayhometerminal_18", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_18 {this, "fld_servclass_18", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_18 {this, "fld_mealNo_18", 0.0, 0};
    CFloatField fld_meal_18 {this, "fld_meal_18", 0.0, 0};
    CFloatField fld_lodgeNo_18 {this, "fld_lodgeNo_18", 0.0, 0};
    CFloatField fld_lodge_18 {this, "fld_lodge_18", 0.0, 0};
    CFloatField fld_day_19 {this, "fld_day_19", 0.0, 0};
    CFloatField fld_trip_19 {this, "fld_trip_19", 0.0, 0};
    CFloatField fld_avghrs_19 {this, "fld_avghrs_19", 0.0, 0};
    CStringField fld_hometerminal_19 {this, "fld_hometerminal_19", 0, "", 80, FileVersion::First};
    CStringField fld_awayhometerminal_19 {
        this, "fld_awayhometerminal_19", 0, "", 80, FileVersion::First};
    CStringField fld_servclass_19 {this, "fld_servclass_19", 0, "", 80, FileVersion::First};
    CFloatField fld_mealNo_19 {this, "fld_mealNo_19", 0.0, 0};
    CFloatField fld_meal_19 {this, "fld_meal_19", 0.0, 0};
    CFloatField fld_lodgeNo_19 {this, "fld_lodgeNo_19", 0.0, 0};
    CFloatField fld_lodge_19 {this, "fld_lodge_19", 0.0, 0};
    CFloatField fld_day_20 {this, "fld_day_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_20 {this, "fld_trip_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_20 {
        this, "fld_avghrs_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_20 {this, "fld_hometerminal_20", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_20 {
        this, "fld_awayhometerminal_20", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_20 {this, "fld_servclass_20", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_20 {
        this, "fld_mealNo_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_20 {this, "fld_meal_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_20 {
        this, "fld_lodgeNo_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_20 {this, "fld_lodge_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_21 {this, "fld_day_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_21 {this, "fld_trip_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_21 {
        this, "fld_avghrs_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_21 {this, "fld_hometerminal_21", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_21 {
        this, "fld_awayhometerminal_21", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_21 {this, "fld_servclass_21", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_21 {
        this, "fld_mealNo_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_21 {this, "fld_meal_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_21 {
        this, "fld_lodgeNo_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_21 {this, "fld_lodge_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_22 {this, "fld_day_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_22 {this, "fld_trip_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_22 {
        this, "fld_avghrs_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_22 {this, "fld_hometerminal_22", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_22 {
        this, "fld_awayhometerminal_22", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_22 {this, "fld_servclass_22", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_22 {
        this, "fld_mealNo_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_22 {this, "fld_meal_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_22 {
        this, "fld_lodgeNo_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_22 {this, "fld_lodge_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_23 {this, "fld_day_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_23 {this, "fld_trip_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_23 {
        this, "fld_avghrs_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_23 {this, "fld_hometerminal_23", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_23 {
        this, "fld_awayhometerminal_23", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_23 {this, "fld_servclass_23", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_23 {
        this, "fld_mealNo_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_23 {this, "fld_meal_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_23 {
        this, "fld_lodgeNo_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_23 {this, "fld_lodge_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_24 {this, "fld_day_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_24 {this, "fld_trip_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_24 {
        this, "fld_avghrs_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_24 {this, "fld_hometerminal_24", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_24 {
        this, "fld_awayhometerminal_24", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_24 {this, "fld_servclass_24", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_24 {
        this, "fld_mealNo_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_24 {this, "fld_meal_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_24 {
        this, "fld_lodgeNo_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_24 {this, "fld_lodge_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_25 {this, "fld_day_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_25 {this, "fld_trip_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_25 {
        this, "fld_avghrs_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_25 {this, "fld_hometerminal_25", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_25 {
        this, "fld_awayhometerminal_25", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_25 {this, "fld_servclass_25", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_25 {
        this, "fld_mealNo_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_25 {this, "fld_meal_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_25 {
        this, "fld_lodgeNo_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_25 {this, "fld_lodge_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_26 {this, "fld_day_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_26 {this, "fld_trip_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_26 {
        this, "fld_avghrs_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_26 {this, "fld_hometerminal_26", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_26 {
        this, "fld_awayhometerminal_26", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_26 {this, "fld_servclass_26", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_26 {
        this, "fld_mealNo_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_26 {this, "fld_meal_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_26 {
        this, "fld_lodgeNo_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_26 {this, "fld_lodge_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_27 {this, "fld_day_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_27 {this, "fld_trip_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_27 {
        this, "fld_avghrs_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_27 {this, "fld_hometerminal_27", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_27 {
        this, "fld_awayhometerminal_27", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_27 {this, "fld_servclass_27", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_27 {
        this, "fld_mealNo_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_27 {this, "fld_meal_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_27 {
        this, "fld_lodgeNo_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_27 {this, "fld_lodge_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_28 {this, "fld_day_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_28 {this, "fld_trip_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_28 {
        this, "fld_avghrs_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_28 {this, "fld_hometerminal_28", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_28 {
        this, "fld_awayhometerminal_28", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_28 {this, "fld_servclass_28", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_28 {
        this, "fld_mealNo_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_28 {this, "fld_meal_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_28 {
        this, "fld_lodgeNo_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_28 {this, "fld_lodge_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_29 {this, "fld_day_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_29 {this, "fld_trip_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_29 {
        this, "fld_avghrs_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_29 {this, "fld_hometerminal_29", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_29 {
        this, "fld_awayhometerminal_29", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_29 {this, "fld_servclass_29", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_29 {
        this, "fld_mealNo_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_29 {this, "fld_meal_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_29 {
        this, "fld_lodgeNo_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_29 {this, "fld_lodge_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_30 {this, "fld_day_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_30 {this, "fld_trip_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_30 {
        this, "fld_avghrs_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_30 {this, "fld_hometerminal_30", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_30 {
        this, "fld_awayhometerminal_30", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_30 {this, "fld_servclass_30", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_30 {
        this, "fld_mealNo_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_30 {this, "fld_meal_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_30 {
        this, "fld_lodgeNo_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_30 {this, "fld_lodge_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_31 {this, "fld_day_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_31 {this, "fld_trip_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_31 {
        this, "fld_avghrs_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_31 {this, "fld_hometerminal_31", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_31 {
        this, "fld_awayhometerminal_31", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_31 {this, "fld_servclass_31", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_31 {
        this, "fld_mealNo_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_31 {this, "fld_meal_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_31 {
        this, "fld_lodgeNo_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_31 {this, "fld_lodge_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_32 {this, "fld_day_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_32 {this, "fld_trip_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_32 {
        this, "fld_avghrs_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_32 {this, "fld_hometerminal_32", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_32 {
        this, "fld_awayhometerminal_32", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_32 {this, "fld_servclass_32", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_32 {
        this, "fld_mealNo_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_32 {this, "fld_meal_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_32 {
        this, "fld_lodgeNo_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_32 {this, "fld_lodge_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_33 {this, "fld_day_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_33 {this, "fld_trip_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_33 {
        this, "fld_avghrs_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_33 {this, "fld_hometerminal_33", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_33 {
        this, "fld_awayhometerminal_33", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_33 {this, "fld_servclass_33", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_33 {
        this, "fld_mealNo_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_33 {this, "fld_meal_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_33 {
        this, "fld_lodgeNo_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_33 {this, "fld_lodge_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_34 {this, "fld_day_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_34 {this, "fld_trip_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_34 {
        this, "fld_avghrs_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_34 {this, "fld_hometerminal_34", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_34 {
        this, "fld_awayhometerminal_34", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_34 {this, "fld_servclass_34", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_34 {
        this, "fld_mealNo_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_34 {this, "fld_meal_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_34 {
        this, "fld_lodgeNo_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_34 {this, "fld_lodge_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_35 {this, "fld_day_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_35 {this, "fld_trip_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_35 {
        this, "fld_avghrs_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_35 {this, "fld_hometerminal_35", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_35 {
        this, "fld_awayhometerminal_35", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_35 {this, "fld_servclass_35", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_35 {
        this, "fld_mealNo_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_35 {this, "fld_meal_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_35 {
        this, "fld_lodgeNo_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_35 {this, "fld_lodge_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_day_36 {this, "fld_day_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_trip_36 {this, "fld_trip_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_avghrs_36 {
        this, "fld_avghrs_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_hometerminal_36 {this, "fld_hometerminal_36", 0, "", 80, FileVersion::V66036};
    CStringField fld_awayhometerminal_36 {
        this, "fld_awayhometerminal_36", 0, "", 80, FileVersion::V66036};
    CStringField fld_servclass_36 {this, "fld_servclass_36", 0, "", 80, FileVersion::V66036};
    CFloatField fld_mealNo_36 {
        this, "fld_mealNo_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_36 {this, "fld_meal_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodgeNo_36 {
        this, "fld_lodgeNo_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_lodge_36 {this, "fld_lodge_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_meal_exp {this, "fld_meal_exp", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_lodge_exp {this, "fld_lodge_exp", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part2B_day_1 {
        this, "fld_part2B_day_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_1 {
        this, "fld_part2B_trip_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_1 {
        this, "fld_part2B_avghrs_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_1 {
        this, "fld_part2B_hometerminal_1", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_1 {
        this, "fld_part2B_awayhometerminal_1", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_1 {
        this, "fld_part2B_servclass_1", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_1 {
        this, "fld_part2B_mealNo_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_1 {
        this, "fld_part2B_meal_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_1 {
        this, "fld_part2B_lodgeNo_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_1 {
        this, "fld_part2B_lodge_1", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_2 {
        this, "fld_part2B_day_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_2 {
        this, "fld_part2B_trip_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_2 {
        this, "fld_part2B_avghrs_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_2 {
        this, "fld_part2B_hometerminal_2", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_2 {
        this, "fld_part2B_awayhometerminal_2", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_2 {
        this, "fld_part2B_servclass_2", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_2 {
        this, "fld_part2B_mealNo_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_2 {
        this, "fld_part2B_meal_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_2 {
        this, "fld_part2B_lodgeNo_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_2 {
        this, "fld_part2B_lodge_2", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_3 {
        this, "fld_part2B_day_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_3 {
        this, "fld_part2B_trip_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_3 {
        this, "fld_part2B_avghrs_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_3 {
        this, "fld_part2B_hometerminal_3", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_3 {
        this, "fld_part2B_awayhometerminal_3", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_3 {
        this, "fld_part2B_servclass_3", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_3 {
        this, "fld_part2B_mealNo_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_3 {
        this, "fld_part2B_meal_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_3 {
        this, "fld_part2B_lodgeNo_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_3 {
        this, "fld_part2B_lodge_3", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_4 {
        this, "fld_part2B_day_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_4 {
        this, "fld_part2B_trip_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_4 {
        this, "fld_part2B_avghrs_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_4 {
        this, "fld_part2B_hometerminal_4", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_4 {
        this, "fld_part2B_awayhometerminal_4", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_4 {
        this, "fld_part2B_servclass_4", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_4 {
        this, "fld_part2B_mealNo_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_4 {
        this, "fld_part2B_meal_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_4 {
        this, "fld_part2B_lodgeNo_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_4 {
        this, "fld_part2B_lodge_4", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_5 {
        this, "fld_part2B_day_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_5 {
        this, "fld_part2B_trip_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_5 {
        this, "fld_part2B_avghrs_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_5 {
        this, "fld_part2B_hometerminal_5", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_5 {
        this, "fld_part2B_awayhometerminal_5", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_5 {
        this, "fld_part2B_servclass_5", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_5 {
        this, "fld_part2B_mealNo_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_5 {
        this, "fld_part2B_meal_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_5 {
        this, "fld_part2B_lodgeNo_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_5 {
        this, "fld_part2B_lodge_5", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_6 {
        this, "fld_part2B_day_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_6 {
        this, "fld_part2B_trip_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_6 {
        this, "fld_part2B_avghrs_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_6 {
        this, "fld_part2B_hometerminal_6", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_6 {
        this, "fld_part2B_awayhometerminal_6", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_6 {
        this, "fld_part2B_servclass_6", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_6 {
        this, "fld_part2B_mealNo_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_6 {
        this, "fld_part2B_meal_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_6 {
        this, "fld_part2B_lodgeNo_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_6 {
        this, "fld_part2B_lodge_6", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_7 {
        this, "fld_part2B_day_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_7 {
        this, "fld_part2B_trip_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_7 {
        this, "fld_part2B_avghrs_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_7 {
        this, "fld_part2B_hometerminal_7", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_7 {
        this, "fld_part2B_awayhometerminal_7", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_7 {
        this, "fld_part2B_servclass_7", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_7 {
        this, "fld_part2B_mealNo_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_7 {
        this, "fld_part2B_meal_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_7 {
        this, "fld_part2B_lodgeNo_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_7 {
        this, "fld_part2B_lodge_7", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_8 {
        this, "fld_part2B_day_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_8 {
        this, "fld_part2B_trip_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_8 {
        this, "fld_part2B_avghrs_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_8 {
        this, "fld_part2B_hometerminal_8", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_8 {
        this, "fld_part2B_awayhometerminal_8", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_8 {
        this, "fld_part2B_servclass_8", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_8 {
        this, "fld_part2B_mealNo_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_8 {
        this, "fld_part2B_meal_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_8 {
        this, "fld_part2B_lodgeNo_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_8 {
        this, "fld_part2B_lodge_8", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_9 {
        this, "fld_part2B_day_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_9 {
        this, "fld_part2B_trip_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_9 {
        this, "fld_part2B_avghrs_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_9 {
        this, "fld_part2B_hometerminal_9", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_9 {
        this, "fld_part2B_awayhometerminal_9", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_9 {
        this, "fld_part2B_servclass_9", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_9 {
        this, "fld_part2B_mealNo_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_9 {
        this, "fld_part2B_meal_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_9 {
        this, "fld_part2B_lodgeNo_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_9 {
        this, "fld_part2B_lodge_9", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_10 {
        this, "fld_part2B_day_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_10 {
        this, "fld_part2B_trip_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_10 {
        this, "fld_part2B_avghrs_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_10 {
        this, "fld_part2B_hometerminal_10", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_10 {
        this, "fld_part2B_awayhometerminal_10", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_10 {
        this, "fld_part2B_servclass_10", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_10 {
        this, "fld_part2B_mealNo_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_10 {
        this, "fld_part2B_meal_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_10 {
        this, "fld_part2B_lodgeNo_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_10 {
        this, "fld_part2B_lodge_10", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_11 {
        this, "fld_part2B_day_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_11 {
        this, "fld_part2B_trip_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_11 {
        this, "fld_part2B_avghrs_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_11 {
        this, "fld_part2B_hometerminal_11", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_11 {
        this, "fld_part2B_awayhometerminal_11", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_11 {
        this, "fld_part2B_servclass_11", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_11 {
        this, "fld_part2B_mealNo_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_11 {
        this, "fld_part2B_meal_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_11 {
        this, "fld_part2B_lodgeNo_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_11 {
        this, "fld_part2B_lodge_11", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_12 {
        this, "fld_part2B_day_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_12 {
        this, "fld_part2B_trip_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_12 {
        this, "fld_part2B_avghrs_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_12 {
        this, "fld_part2B_hometerminal_12", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_12 {
        this, "fld_part2B_awayhometerminal_12", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_12 {
        this, "fld_part2B_servclass_12", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_12 {
        this, "fld_part2B_mealNo_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_12 {
        this, "fld_part2B_meal_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_12 {
        this, "fld_part2B_lodgeNo_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_12 {
        this, "fld_part2B_lodge_12", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_13 {
        this, "fld_part2B_day_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_13 {
        this, "fld_part2B_trip_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_13 {
        this, "fld_part2B_avghrs_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_13 {
        this, "fld_part2B_hometerminal_13", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_13 {
        this, "fld_part2B_awayhometerminal_13", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_13 {
        this, "fld_part2B_servclass_13", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_13 {
        this, "fld_part2B_mealNo_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_13 {
        this, "fld_part2B_meal_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_13 {
        this, "fld_part2B_lodgeNo_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_13 {
        this, "fld_part2B_lodge_13", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_14 {
        this, "fld_part2B_day_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_14 {
        this, "fld_part2B_trip_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_14 {
        this, "fld_part2B_avghrs_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_14 {
        this, "fld_part2B_hometerminal_14", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_14 {
        this, "fld_part2B_awayhometerminal_14", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_14 {
        this, "fld_part2B_servclass_14", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_14 {
        this, "fld_part2B_mealNo_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_14 {
        this, "fld_part2B_meal_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_14 {
        this, "fld_part2B_lodgeNo_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_14 {
        this, "fld_part2B_lodge_14", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_15 {
        this, "fld_part2B_day_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_15 {
        this, "fld_part2B_trip_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_15 {
        this, "fld_part2B_avghrs_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_15 {
        this, "fld_part2B_hometerminal_15", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_15 {
        this, "fld_part2B_awayhometerminal_15", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_15 {
        this, "fld_part2B_servclass_15", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_15 {
        this, "fld_part2B_mealNo_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_15 {
        this, "fld_part2B_meal_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_15 {
        this, "fld_part2B_lodgeNo_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_15 {
        this, "fld_part2B_lodge_15", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_16 {
        this, "fld_part2B_day_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_16 {
        this, "fld_part2B_trip_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_16 {
        this, "fld_part2B_avghrs_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_16 {
        this, "fld_part2B_hometerminal_16", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_16 {
        this, "fld_part2B_awayhometerminal_16", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_16 {
        this, "fld_part2B_servclass_16", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_16 {
        this, "fld_part2B_mealNo_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_16 {
        this, "fld_part2B_meal_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_16 {
        this, "fld_part2B_lodgeNo_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_16 {
        this, "fld_part2B_lodge_16", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_17 {
        this, "fld_part2B_day_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_17 {
        this, "fld_part2B_trip_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_17 {
        this, "fld_part2B_avghrs_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_17 {
        this, "fld_part2B_hometerminal_17", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_17 {
        this, "fld_part2B_awayhometerminal_17", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_17 {
        this, "fld_part2B_servclass_17", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_17 {
        this, "fld_part2B_mealNo_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_17 {
        this, "fld_part2B_meal_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_17 {
        this, "fld_part2B_lodgeNo_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_17 {
        this, "fld_part2B_lodge_17", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_18 {
        this, "fld_part2B_day_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_18 {
        this, "fld_part2B_trip_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_18 {
        this, "fld_part2B_avghrs_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_18 {
        this, "fld_part2B_hometerminal_18", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_18 {
        this, "fld_part2B_awayhometerminal_18", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_18 {
        this, "fld_part2B_servclass_18", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_18 {
        this, "fld_part2B_mealNo_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_18 {
        this, "fld_part2B_meal_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_18 {
        this, "fld_part2B_lodgeNo_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_18 {
        this, "fld_part2B_lodge_18", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_19 {
        this, "fld_part2B_day_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_trip_19 {
        this, "fld_part2B_trip_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_avghrs_19 {
        this, "fld_part2B_avghrs_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CStringField fld_part2B_hometerminal_19 {
        this, "fld_part2B_hometerminal_19", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_awayhometerminal_19 {
        this, "fld_part2B_awayhometerminal_19", 0, "", 80, FileVersion::V65859};
    CStringField fld_part2B_servclass_19 {
        this, "fld_part2B_servclass_19", 0, "", 80, FileVersion::V65859};
    CFloatField fld_part2B_mealNo_19 {
        this, "fld_part2B_mealNo_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_meal_19 {
        this, "fld_part2B_meal_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodgeNo_19 {
        this, "fld_part2B_lodgeNo_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_lodge_19 {
        this, "fld_part2B_lodge_19", true, 0.0, 0, false, 0, 0, FileVersion::V65859};
    CFloatField fld_part2B_day_20 {
        this, "fld_part2B_day_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_20 {
        this, "fld_part2B_trip_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_20 {
        this, "fld_part2B_avghrs_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_20 {
        this, "fld_part2B_hometerminal_20", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_20 {
        this, "fld_part2B_awayhometerminal_20", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_20 {
        this, "fld_part2B_servclass_20", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_20 {
        this, "fld_part2B_mealNo_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_20 {
        this, "fld_part2B_meal_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_20 {
        this, "fld_part2B_lodgeNo_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_20 {
        this, "fld_part2B_lodge_20", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_21 {
        this, "fld_part2B_day_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_21 {
        this, "fld_part2B_trip_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_21 {
        this, "fld_part2B_avghrs_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_21 {
        this, "fld_part2B_hometerminal_21", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_21 {
        this, "fld_part2B_awayhometerminal_21", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_21 {
        this, "fld_part2B_servclass_21", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_21 {
        this, "fld_part2B_mealNo_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_21 {
        this, "fld_part2B_meal_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_21 {
        this, "fld_part2B_lodgeNo_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_21 {
        this, "fld_part2B_lodge_21", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_22 {
        this, "fld_part2B_day_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_22 {
        this, "fld_part2B_trip_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_22 {
        this, "fld_part2B_avghrs_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_22 {
        this, "fld_part2B_hometerminal_22", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_22 {
        this, "fld_part2B_awayhometerminal_22", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_22 {
        this, "fld_part2B_servclass_22", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_22 {
        this, "fld_part2B_mealNo_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_22 {
        this, "fld_part2B_meal_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_22 {
        this, "fld_part2B_lodgeNo_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_22 {
        this, "fld_part2B_lodge_22", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_23 {
        this, "fld_part2B_day_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_23 {
        this, "fld_part2B_trip_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_23 {
        this, "fld_part2B_avghrs_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_23 {
        this, "fld_part2B_hometerminal_23", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_23 {
        this, "fld_part2B_awayhometerminal_23", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_23 {
        this, "fld_part2B_servclass_23", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_23 {
        this, "fld_part2B_mealNo_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_23 {
        this, "fld_part2B_meal_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_23 {
        this, "fld_part2B_lodgeNo_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_23 {
        this, "fld_part2B_lodge_23", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_24 {
        this, "fld_part2B_day_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_24 {
        this, "fld_part2B_trip_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_24 {
        this, "fld_part2B_avghrs_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_24 {
        this, "fld_part2B_hometerminal_24", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_24 {
        this, "fld_part2B_awayhometerminal_24", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_24 {
        this, "fld_part2B_servclass_24", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_24 {
        this, "fld_part2B_mealNo_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_24 {
        this, "fld_part2B_meal_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_24 {
        this, "fld_part2B_lodgeNo_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_24 {
        this, "fld_part2B_lodge_24", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_25 {
        this, "fld_part2B_day_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_25 {
        this, "fld_part2B_trip_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_25 {
        this, "fld_part2B_avghrs_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_25 {
        this, "fld_part2B_hometerminal_25", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_25 {
        this, "fld_part2B_awayhometerminal_25", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_25 {
        this, "fld_part2B_servclass_25", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_25 {
        this, "fld_part2B_mealNo_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_25 {
        this, "fld_part2B_meal_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_25 {
        this, "fld_part2B_lodgeNo_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_25 {
        this, "fld_part2B_lodge_25", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_26 {
        this, "fld_part2B_day_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_26 {
        this, "fld_part2B_trip_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_26 {
        this, "fld_part2B_avghrs_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_26 {
        this, "fld_part2B_hometerminal_26", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_26 {
        this, "fld_part2B_awayhometerminal_26", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_26 {
        this, "fld_part2B_servclass_26", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_26 {
        this, "fld_part2B_mealNo_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_26 {
        this, "fld_part2B_meal_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_26 {
        this, "fld_part2B_lodgeNo_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_26 {
        this, "fld_part2B_lodge_26", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_27 {
        this, "fld_part2B_day_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_27 {
        this, "fld_part2B_trip_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_27 {
        this, "fld_part2B_avghrs_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_27 {
        this, "fld_part2B_hometerminal_27", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_27 {
        this, "fld_part2B_awayhometerminal_27", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_27 {
        this, "fld_part2B_servclass_27", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_27 {
        this, "fld_part2B_mealNo_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_27 {
        this, "fld_part2B_meal_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_27 {
        this, "fld_part2B_lodgeNo_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_27 {
        this, "fld_part2B_lodge_27", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_28 {
        this, "fld_part2B_day_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_28 {
        this, "fld_part2B_trip_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_28 {
        this, "fld_part2B_avghrs_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_28 {
        this, "fld_part2B_hometerminal_28", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_28 {
        this, "fld_part2B_awayhometerminal_28", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_28 {
        this, "fld_part2B_servclass_28", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_28 {
        this, "fld_part2B_mealNo_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_28 {
        this, "fld_part2B_meal_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_28 {
        this, "fld_part2B_lodgeNo_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_28 {
        this, "fld_part2B_lodge_28", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_29 {
        this, "fld_part2B_day_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_29 {
        this, "fld_part2B_trip_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_29 {
        this, "fld_part2B_avghrs_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_29 {
        this, "fld_part2B_hometerminal_29", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_29 {
        this, "fld_part2B_awayhometerminal_29", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_29 {
        this, "fld_part2B_servclass_29", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_29 {
        this, "fld_part2B_mealNo_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_29 {
        this, "fld_part2B_meal_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_29 {
        this, "fld_part2B_lodgeNo_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_29 {
        this, "fld_part2B_lodge_29", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_30 {
        this, "fld_part2B_day_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_30 {
        this, "fld_part2B_trip_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_30 {
        this, "fld_part2B_avghrs_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_30 {
        this, "fld_part2B_hometerminal_30", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_30 {
        this, "fld_part2B_awayhometerminal_30", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_30 {
        this, "fld_part2B_servclass_30", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_30 {
        this, "fld_part2B_mealNo_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_30 {
        this, "fld_part2B_meal_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_30 {
        this, "fld_part2B_lodgeNo_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_30 {
        this, "fld_part2B_lodge_30", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_31 {
        this, "fld_part2B_day_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_31 {
        this, "fld_part2B_trip_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_31 {
        this, "fld_part2B_avghrs_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_31 {
        this, "fld_part2B_hometerminal_31", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_31 {
        this, "fld_part2B_awayhometerminal_31", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_31 {
        this, "fld_part2B_servclass_31", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_31 {
        this, "fld_part2B_mealNo_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_31 {
        this, "fld_part2B_meal_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_31 {
        this, "fld_part2B_lodgeNo_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_31 {
        this, "fld_part2B_lodge_31", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_32 {
        this, "fld_part2B_day_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_32 {
        this, "fld_part2B_trip_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_32 {
        this, "fld_part2B_avghrs_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_32 {
        this, "fld_part2B_hometerminal_32", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_32 {
        this, "fld_part2B_awayhometerminal_32", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_32 {
        this, "fld_part2B_servclass_32", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_32 {
        this, "fld_part2B_mealNo_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_32 {
        this, "fld_part2B_meal_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_32 {
        this, "fld_part2B_lodgeNo_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_32 {
        this, "fld_part2B_lodge_32", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_33 {
        this, "fld_part2B_day_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_33 {
        this, "fld_part2B_trip_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_33 {
        this, "fld_part2B_avghrs_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_33 {
        this, "fld_part2B_hometerminal_33", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_33 {
        this, "fld_part2B_awayhometerminal_33", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_33 {
        this, "fld_part2B_servclass_33", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_33 {
        this, "fld_part2B_mealNo_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_33 {
        this, "fld_part2B_meal_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_33 {
        this, "fld_part2B_lodgeNo_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_33 {
        this, "fld_part2B_lodge_33", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_34 {
        this, "fld_part2B_day_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_34 {
        this, "fld_part2B_trip_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_34 {
        this, "fld_part2B_avghrs_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_34 {
        this, "fld_part2B_hometerminal_34", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_34 {
        this, "fld_part2B_awayhometerminal_34", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_34 {
        this, "fld_part2B_servclass_34", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_34 {
        this, "fld_part2B_mealNo_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_34 {
        this, "fld_part2B_meal_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_34 {
        this, "fld_part2B_lodgeNo_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_34 {
        this, "fld_part2B_lodge_34", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_35 {
        this, "fld_part2B_day_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_35 {
        this, "fld_part2B_trip_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_35 {
        this, "fld_part2B_avghrs_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_35 {
        this, "fld_part2B_hometerminal_35", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_35 {
        this, "fld_part2B_awayhometerminal_35", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_35 {
        this, "fld_part2B_servclass_35", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_35 {
        this, "fld_part2B_mealNo_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_35 {
        this, "fld_part2B_meal_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_35 {
        this, "fld_part2B_lodgeNo_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_35 {
        this, "fld_part2B_lodge_35", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_day_36 {
        this, "fld_part2B_day_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_trip_36 {
        this, "fld_part2B_trip_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_avghrs_36 {
        this, "fld_part2B_avghrs_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CStringField fld_part2B_hometerminal_36 {
        this, "fld_part2B_hometerminal_36", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_awayhometerminal_36 {
        this, "fld_part2B_awayhometerminal_36", 0, "", 80, FileVersion::V66036};
    CStringField fld_part2B_servclass_36 {
        this, "fld_part2B_servclass_36", 0, "", 80, FileVersion::V66036};
    CFloatField fld_part2B_mealNo_36 {
        this, "fld_part2B_mealNo_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_meal_36 {
        this, "fld_part2B_meal_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodgeNo_36 {
        this, "fld_part2B_lodgeNo_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
    CFloatField fld_part2B_lodge_36 {
        this, "fld_part2B_lodge_36", true, 0.0, 0, false, 0, 0, FileVersion::V66036};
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
