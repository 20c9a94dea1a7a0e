#pragma once

// The lines of a T2209 that the slips' foreign boxes feed, by their numbers on the form.
enum class T2209Line {
    NonBusinessTaxPaid = 43100,
    NetForeignNonBusinessIncome = 43300,
    BusinessTaxPaid = 43400,
    NetForeignBusinessIncome = 43900
};
