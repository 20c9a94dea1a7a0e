#pragma once

#include "CFloatField.h"

class TaxData_T2203;

// What a province's T2203 column takes besides its credit lines: the spouse's net income of its
// group, the medical expenses net of the floor, the two donation amounts, its own part 3 and,
// on part 5, its tax.
template <class Form>
struct ProvincialT2203Column
{
    CFloatField TaxData_T2203::*spouseIncome;
    CFloatField Form::*medicalExpenses;
    CFloatField TaxData_T2203::*medicalRow;
    CFloatField TaxData_T2203::*firstGifts;
    CFloatField TaxData_T2203::*otherGifts;
    int (TaxData_T2203::*part3)(double lowestRate, double highDonationRate);
    CFloatField Form::*tax;
    CFloatField TaxData_T2203::*taxRow;
    // A form that works out its donation credit in dollars hands that as the first gifts and no
    // other gifts; the others hand over Schedule 9's two amounts.
    CFloatField Form::*donationCredit = nullptr;
};
