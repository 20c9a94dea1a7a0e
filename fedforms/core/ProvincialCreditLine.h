#pragma once

#include "CFloatField.h"

class TaxData_T1KSNew;
class TaxData_T2203;

// A credit line of a province's 428 form by its code: the form's field, where the tax result
// form shows it and its row of the province's T2203 part 3 column. A line the province does not
// have (no field) shows as 0 wherever it goes.
template <class Form>
struct ProvincialCreditLine
{
    // Whether the return model may ask for the line by its code (getProvAmountClaimed).
    enum Claim : bool { Shown, Claimed };

    int code;
    CFloatField Form::*field;
    CFloatField TaxData_T1KSNew::*summary = nullptr;
    CFloatField TaxData_T2203::*column = nullptr;
    Claim claim = Shown;
};
