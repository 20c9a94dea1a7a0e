#pragma once

#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "EnumTypes.h"
#include "RuleFigure.h"

#include <array>
#include <optional>

class CTaxData_Form;

// The three motor vehicles (Charts A, B and C) of the business, fishing and farming statements.
class StatementVehicles
{
public:
    static constexpr int kVehicles = 3;

    // The business statement stores lines 24 and 26 of Chart C at other places in each vehicle.
    enum FieldOrder { FishingFarmingOrder, BusinessOrder };

    // One vehicle's fields, stored as "fld_<column>_<vehicle>".
    struct Vehicle
    {
        explicit Vehicle(double startSalesTaxRate)
            : salesTaxRate {FieldOptions().noEntry().defaultValue(startSalesTaxRate)}
        { }

        CFloatField businessKm, totalKm, fuel, interest, insurance, licence, repairs, leasing,
            electricity, other1;
        CStringField other1Text {FieldOptions().maxLength(80)};
        CFloatField other2;
        CStringField other2Text {FieldOptions().maxLength(80)};
        CFloatField totalExpenses, businessPart, parking, extraInsurance, allowable;
        CFloatField interestPaid, interestLimit, interestPerDay, interestDays, interestAvailable;
        CFloatField priceBase, monthlyBase, ceilingBase;
        CFloatField leaseCharges, leaseDeductedBefore, leaseDays, listPrice;
        // The rate the statement gave the vehicle (its province's) unless the person typed another.
        RuleFigure<CPercentField> salesTaxRate;
        CFloatField line24, line23OrBase, line26, line25, line21Copy, line27, line28;
    };

    // The 2023 passenger vehicle limits: the pages show them in the chart captions.
    // List price threshold: the CCA ceiling divided by 0.85.
    static double listPriceThreshold();
    // Leasing limit per 30 days.
    static double leaseLimitPer30Days();
    // Class 10.1 CCA ceiling.
    static double ccaCeiling();

    // Chart C's GST and PST, or HST, rate of a passenger vehicle in a province or territory, in
    // percent; none elsewhere.
    static std::optional<double> salesTaxRateIn(ENUMTYPE_PROVINCE province);

    // The vehicles of a statement whose chart starts with no rate.
    StatementVehicles();
    explicit StatementVehicles(double startSalesTaxRate);
    StatementVehicles(const StatementVehicles &) = delete;
    StatementVehicles &operator=(const StatementVehicles &) = delete;

    void registerVehicles(CTaxData_Form &form, FieldOrder order);

    // Once the statement is read or copied: a rate that is its province's follows the province
    // from then on, unless the person typed it; any other stays as typed.
    void takeStoredSalesTaxRates(ENUMTYPE_PROVINCE province);

    // Charts B, C and A of each vehicle, a rate that was not typed being that of the business's
    // province; returns the sum of the allowable expenses.
    double calculateVehicles(ENUMTYPE_PROVINCE businessProvince);
    static double calculateVehicle(Vehicle &vehicle);

    // 1 to 3.
    Vehicle &vehicle(int number) { return m_vehicles[number - 1]; }
    // The vehicle's own base amounts, set at construction and by every calculation.
    static void storeBaseAmounts(Vehicle &vehicle);

private:
    // A rate the statement gave a vehicle and the user has not typed over takes the province's.
    void defaultSalesTaxRates(ENUMTYPE_PROVINCE province);

    std::array<Vehicle, kVehicles> m_vehicles;
};
