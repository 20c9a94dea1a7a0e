// Charts A, B and C with the 2023 passenger vehicle limits ($42,353, $950 per 30 days, $36,000),
// worked by hand from the chart lines.
#include "StatementVehicles.h"

#include "EnumTypes.h"

#include <gtest/gtest.h>

namespace {

struct Vehicles : ::testing::Test
{
    StatementVehicles vehicles;
    StatementVehicles::Vehicle &car = vehicles.vehicle(1);

    void lease(double days, double charges, double listPrice)
    {
        car.salesTaxRate = 13;
        car.leaseDays = days;
        car.leaseCharges = charges;
        car.listPrice = listPrice;
    }
};

} // namespace

TEST_F(Vehicles, the_2023_limits_are_stored_in_every_vehicle)
{
    for (int v = 1; v <= StatementVehicles::kVehicles; ++v) {
        EXPECT_DOUBLE_EQ(vehicles.vehicle(v).priceBase.value, 42353);
        EXPECT_DOUBLE_EQ(vehicles.vehicle(v).monthlyBase.value, 950);
        EXPECT_DOUBLE_EQ(vehicles.vehicle(v).ceilingBase.value, 36000);
    }
    car.priceBase.value = 40000;
    vehicles.calculateVehicles(Province::ON);
    EXPECT_DOUBLE_EQ(car.priceBase.value, 42353);
}

TEST_F(Vehicles, line_24_takes_the_greater_of_the_list_price_and_the_threshold_with_tax)
{
    // 0.85 x 1.13 x 42353 = 40680.0565, entered as 40680.06; 0.85 x 60000 = 51000.
    const struct
    {
        double listPrice;
        double line24;
    } cases[] = {{30000, 40680.06}, {60000, 51000}};
    for (const auto &c : cases) {
        lease(365, 0, c.listPrice);
        vehicles.calculateVehicles(Province::ON);
        EXPECT_DOUBLE_EQ(car.line24.value, c.line24) << c.listPrice;
    }
}

TEST_F(Vehicles, the_eligible_leasing_cost_is_the_lesser_of_lines_26_and_27)
{
    // 25 = 1.13 x 950 x 365 / 30 = 13060.9166..., entered as 13060.92; 27 = 1.13 x 36000 x
    // 12000 / 40680.06 (line 24 in cents) = 11999.9823..., entered as 11999.98, which is less,
    // and goes to Chart A line 8.
    lease(365, 12000, 30000);
    vehicles.calculateVehicles(Province::ON);
    EXPECT_DOUBLE_EQ(car.line25.value, 13060.92);
    EXPECT_DOUBLE_EQ(car.line26.value, 13060.92);
    EXPECT_DOUBLE_EQ(car.line27.value, 11999.98);
    EXPECT_DOUBLE_EQ(car.line28.value, 11999.98);
    EXPECT_DOUBLE_EQ(car.leasing.value, car.line28.value);
}

TEST_F(Vehicles, a_lease_without_days_costs_nothing)
{
    lease(0, 12000, 30000);
    vehicles.calculateVehicles(Province::ON);
    EXPECT_DOUBLE_EQ(car.line24.value, 0);
    EXPECT_DOUBLE_EQ(car.line27.value, 0);
    EXPECT_DOUBLE_EQ(car.line28.value, 0);
}

TEST_F(Vehicles, interest_is_held_to_the_daily_limit_and_never_negative)
{
    car.interestPaid = 4000;
    car.interestPerDay = 10;
    car.interestDays = 365;
    vehicles.calculateVehicles(Province::ON);
    EXPECT_DOUBLE_EQ(car.interestLimit.value, 3650);
    EXPECT_DOUBLE_EQ(car.interest.value, 3650);
    car.interestPaid = -100;
    vehicles.calculateVehicles(Province::ON);
    EXPECT_DOUBLE_EQ(car.interest.value, 0);
}

TEST_F(Vehicles, the_business_part_follows_the_kilometres_up_to_the_whole_expense)
{
    car.fuel = 2000;
    const struct
    {
        double business;
        double total;
        double part;
    } cases[] = {{5000, 0, 0}, {5000, 10000, 1000}, {15000, 10000, 2000}, {-5, 10000, 0}};
    for (const auto &c : cases) {
        car.businessKm = c.business;
        car.totalKm = c.total;
        vehicles.calculateVehicles(Province::ON);
        EXPECT_DOUBLE_EQ(car.businessPart.value, c.part) << c.business << " of " << c.total;
    }
}

TEST_F(Vehicles, allowable_expenses_of_the_three_vehicles_add_up)
{
    vehicles.vehicle(1).parking = 1000;
    vehicles.vehicle(2).extraInsurance = 2000;
    EXPECT_DOUBLE_EQ(vehicles.calculateVehicles(Province::ON), 3000);
}

TEST_F(Vehicles, a_rate_not_typed_is_the_gst_and_pst_or_hst_of_the_business_province)
{
    // GST 5 % alone in AB and the territories, with PST 6 % in SK, 7 % in BC and MB, QST 9.975 %
    // in QC; HST 13 % in ON and 15 % in the Atlantic provinces. Each province re-defaults the
    // rates the one before gave.
    const struct
    {
        ENUMTYPE_PROVINCE province;
        double rate;
    } cases[] = {{Province::AB, 5},
        {Province::BC, 12},
        {Province::MB, 12},
        {Province::NB, 15},
        {Province::NL, 15},
        {Province::NS, 15},
        {Province::NT, 5},
        {Province::NU, 5},
        {Province::ON, 13},
        {Province::PE, 15},
        {Province::QC, 14.975},
        {Province::SK, 11},
        {Province::YT, 5}};
    for (const auto &c : cases) {
        vehicles.calculateVehicles(c.province);
        for (int v = 1; v <= StatementVehicles::kVehicles; ++v)
            EXPECT_DOUBLE_EQ(vehicles.vehicle(v).salesTaxRate.value, c.rate) << c.province;
    }
    // Without a province the rates stay as they were last given.
    for (ENUMTYPE_PROVINCE none : {Province::None, Province::NonResident}) {
        vehicles.calculateVehicles(none);
        EXPECT_DOUBLE_EQ(car.salesTaxRate.value, 5) << none;
    }
}

TEST_F(Vehicles, a_typed_rate_outlives_calculations_and_a_change_of_province)
{
    // The second car was leased in Ontario by an Alberta business.
    vehicles.calculateVehicles(Province::AB);
    // Typed as the page's edit stores it: the value, and the person's mark.
    vehicles.vehicle(2).salesTaxRate.value = 13;
    vehicles.vehicle(2).salesTaxRate.setTypedByPerson(true);
    vehicles.calculateVehicles(Province::AB);
    EXPECT_DOUBLE_EQ(vehicles.vehicle(2).salesTaxRate.value, 13);
    vehicles.calculateVehicles(Province::BC);
    EXPECT_DOUBLE_EQ(vehicles.vehicle(1).salesTaxRate.value, 12);
    EXPECT_DOUBLE_EQ(vehicles.vehicle(2).salesTaxRate.value, 13);
    EXPECT_DOUBLE_EQ(vehicles.vehicle(3).salesTaxRate.value, 12);
}
