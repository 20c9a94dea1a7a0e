#pragma once

#include "CTaxData_T5013.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"

#include <initializer_list>

// One partnership of a partnership statement: its kind of income and its net income, which is
// also its gross.
struct PartnershipEntry
{
    int kind;
    double net;
};

// A partnership statement (form T5013) of the person's, its partnerships 1, 2, ... as given.
inline CTaxData_T5013 &addPartnershipStatement(
    IndividualTaxData &person, std::initializer_list<PartnershipEntry> entries)
{
    auto &form = dynamic_cast<CTaxData_T5013 &>(
        *person.NewFormDataItem(Form::T5013_PARTNERSHIP, 0, true, 0, true)->data);
    int number = 0;
    for (const PartnershipEntry &entry : entries) {
        CTaxData_T5013::PartnershipRow &row = form.fld_partnership_rows.row(++number);
        row.businesstype = entry.kind;
        row.grossincome = entry.net;
        form.netIncomeWorksheet(number).fld_ws_9946 = entry.net;
        form.netIncomeWorksheet(number).Calculate();
    }
    return form;
}
