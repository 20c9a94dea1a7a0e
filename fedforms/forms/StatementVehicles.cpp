#include "StatementVehicles.h"

#include "CTaxData_Form.h"
#include "FederalYear.h"
#include "FieldRow.h"
#include "MathUtils.h"

#include <algorithm>
#include <string>
#include <utility>

StatementVehicles::StatementVehicles()
    : StatementVehicles(0.0)
{ }

StatementVehicles::StatementVehicles(double startSalesTaxRate)
    : m_vehicles {
        {Vehicle(startSalesTaxRate), Vehicle(startSalesTaxRate), Vehicle(startSalesTaxRate)}}
{
    for (Vehicle &v : m_vehicles)
        storeBaseAmounts(v);
}

double StatementVehicles::listPriceThreshold()
{
    return CurrentFederalYear.passengerVehicle.listPriceThreshold;
}

double StatementVehicles::leaseLimitPer30Days()
{
    return CurrentFederalYear.passengerVehicle.leaseLimitPer30Days;
}

double StatementVehicles::ccaCeiling()
{
    return CurrentFederalYear.passengerVehicle.ccaCeiling;
}

std::optional<double> StatementVehicles::salesTaxRateIn(ENUMTYPE_PROVINCE province)
{
    if (province < Province::First || province > Province::Last)
        return std::nullopt;
    return CurrentFederalYear.vehicleSalesTaxRates[province - Province::First];
}

void StatementVehicles::takeStoredSalesTaxRates(ENUMTYPE_PROVINCE province)
{
    // The older releases gave a vehicle its province's rate, as this one does.
    if (const std::optional<double> rate = salesTaxRateIn(province)) {
        for (Vehicle &v : m_vehicles)
            v.salesTaxRate.tellFigure(*rate);
    }
}

void StatementVehicles::defaultSalesTaxRates(ENUMTYPE_PROVINCE province)
{
    const std::optional<double> rate = salesTaxRateIn(province);
    if (!rate)
        return;
    // A rate the person typed stays theirs, the province's own rate too.
    for (Vehicle &v : m_vehicles)
        v.salesTaxRate.writeFigure(*rate, true);
}

void StatementVehicles::storeBaseAmounts(Vehicle &v)
{
    v.priceBase.value = listPriceThreshold();
    v.monthlyBase.value = leaseLimitPer30Days();
    v.ceilingBase.value = ccaCeiling();
}

void StatementVehicles::registerVehicles(CTaxData_Form &form, FieldOrder order)
{
    for (int number = 1; number <= kVehicles; ++number) {
        Vehicle &v = vehicle(number);
        FieldRow keys {&form, "fld", number};
        auto reg = [&keys](auto &field, const char *column, auto &&...hold) {
            keys.registerField(field, column, std::forward<decltype(hold)>(hold)...);
        };
        // Kilometres, days and the sales tax rate, none below 0.
        reg(v.businessKm, "chartA_1", TypedHold::zeroOrMore(Counted::Kilometres));
        reg(v.totalKm, "chartA_2", TypedHold::zeroOrMore(Counted::Kilometres));
        reg(v.fuel, "chartA_3");
        reg(v.interest, "chartA_4");
        reg(v.insurance, "chartA_5");
        reg(v.licence, "chartA_6");
        reg(v.repairs, "chartA_7");
        reg(v.leasing, "chartA_8");
        reg(v.electricity, "chartA_eCar");
        reg(v.other1, "chartA_9");
        reg(v.other1Text, "chartA_9_desc");
        reg(v.other2, "chartA_10");
        reg(v.other2Text, "chartA_10_desc");
        reg(v.totalExpenses, "chartA_TotalExp");
        reg(v.businessPart, "chartA_BusiPart");
        reg(v.parking, "chartA_13");
        reg(v.extraInsurance, "chartA_14");
        reg(v.allowable, "chartA_AllowExp");
        reg(v.interestPaid, "chartB_a");
        reg(v.interestLimit, "chartB_b");
        reg(v.interestPerDay, "chartB_b_a");
        reg(v.interestDays, "chartB_b_b", TypedHold::zeroOrMore(Counted::Days));
        reg(v.interestAvailable, "chartB_c");
        reg(v.priceBase, "ws_chartC_baseamt5");
        reg(v.monthlyBase, "ws_chartC_baseamt6");
        reg(v.ceilingBase, "ws_chartC_baseamt7");
        reg(v.leaseCharges, "chartC_1");
        reg(v.leaseDeductedBefore, "chartC_2");
        reg(v.leaseDays, "chartC_3", TypedHold::zeroOrMore(Counted::Days));
        reg(v.listPrice, "chartC_4");
        reg(v.salesTaxRate, "GSTPSTHSTpercent", TypedHold::percentage());
        if (order == BusinessOrder) {
            reg(v.line23OrBase, "chartC_5_a");
            reg(v.line24, "chartC_5");
            reg(v.line25, "chartC_6_a");
            reg(v.line21Copy, "chartC_6_b");
            reg(v.line26, "chartC_6");
        } else {
            reg(v.line24, "chartC_5");
            reg(v.line23OrBase, "chartC_5_a");
            reg(v.line26, "chartC_6");
            reg(v.line25, "chartC_6_a");
            reg(v.line21Copy, "chartC_6_b");
        }
        reg(v.line27, "chartC_7");
        reg(v.line28, "chartC_8");
    }
    // Files of the one-vehicle years kept Chart A without a vehicle number.
    const char *const oldLines[] = {"fld_chartA_1",
        "fld_chartA_2",
        "fld_chartA_3",
        "fld_chartA_4",
        "fld_chartA_5",
        "fld_chartA_6",
        "fld_chartA_7",
        "fld_chartA_8",
        "fld_chartA_9",
        "fld_chartA_10",
        "fld_chartA_13",
        "fld_chartA_14"};
    for (const char *old : oldLines)
        form.addFieldOldName((std::string(old) + "_1").c_str(), old);
}

double StatementVehicles::calculateVehicle(Vehicle &v)
{
    // Chart B: available interest.
    v.interestLimit = v.interestPerDay.value * v.interestDays.value;
    v.interestAvailable.value
        = std::max(0.0, std::min(v.interestPaid.value, v.interestLimit.value));
    v.interest.value = v.interestAvailable.value;

    // Chart C: eligible leasing cost.
    const double withTax = 1.0 + v.salesTaxRate.value / 100.0;
    storeBaseAmounts(v);
    if (isZeroAmount(v.leaseDays.value)) {
        v.line23OrBase.value = 0.0;
        v.line24 = 0.0;
    } else {
        v.line23OrBase.value = std::max(v.listPrice.value, withTax * listPriceThreshold());
        v.line24 = v.line23OrBase.value * 0.85;
    }
    v.line25 = withTax * leaseLimitPer30Days() * v.leaseDays.value / 30.0;
    v.line21Copy.value = v.leaseDeductedBefore.value;
    v.line26 = v.line25.value - v.line21Copy.value;
    v.line27 = div(withTax * ccaCeiling() * v.leaseCharges.value, v.line24.value, 0.0);
    v.line28.value = std::max(0.0, std::min(v.line26.value, v.line27.value));
    v.leasing.value = v.line28.value;

    // Chart A: the business part never exceeds the expenses.
    v.totalExpenses = v.fuel.value + v.interest.value + v.insurance.value + v.licence.value
        + v.repairs.value + v.leasing.value + v.electricity.value + v.other1.value + v.other2.value;
    if (v.businessKm.value < 0.0)
        v.businessKm.value = 0.0;
    if (v.totalKm.value < 0.0) {
        v.totalKm.value = 0.0;
        v.businessPart.value = 0.0;
    } else if (v.totalKm.value > 0.0) {
        const double ratio = std::min(1.0, v.businessKm.value / v.totalKm.value);
        v.businessPart = ratio * v.totalExpenses.value;
    } else {
        v.businessPart.value = 0.0;
    }
    v.allowable = v.businessPart.value + v.parking.value + v.extraInsurance.value;
    return v.allowable.value;
}

double StatementVehicles::calculateVehicles(ENUMTYPE_PROVINCE businessProvince)
{
    defaultSalesTaxRates(businessProvince);
    double total = 0.0;
    for (Vehicle &v : m_vehicles)
        total += calculateVehicle(v);
    return total;
}
