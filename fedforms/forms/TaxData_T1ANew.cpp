#include "TaxData_T1ANew.h"

#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_T1ANew_tab1.h"
#include "TaxForm_T1ANew_tab2.h"

#include <algorithm>

TaxData_T1ANew::TaxData_T1ANew()
    : CTaxData_Form(Form::T1A)
{ }

TaxData_T1ANew::~TaxData_T1ANew() = default;

// Each page is built when its tab is first shown.
int TaxData_T1ANew::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T1ANew_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1ANew_tab2>(2, this));
    return static_cast<int>(makers.size());
}

int TaxData_T1ANew::Calculate01()
{
    const auto sum = [](std::initializer_list<const CFloatField *> fields) {
        double total = 0.0;
        for (const CFloatField *field : fields)
            total += field->value;
        return total;
    };
    double incomes = 0.0;
    double losses = 0.0;
    for (const IncomeOrLossRow &row : fld_income_or_loss_rows) {
        incomes += row.income.value;
        losses += row.loss.value;
    }
    fld_h = std::max(0.0, fld_h1.value - fld_h2.value);
    fld_a = incomes + fld_income_10.value + fld_income_11.value + fld_income_19.value;
    fld_c = std::max(0.0, fld_a.value - fld_a1.value);
    fld_b = losses + fld_loss_12.value + fld_loss_13.value + fld_loss_14.value
        + fld_loss_fromF244.value + fld_loss_16.value + fld_loss_17.value + fld_loss_18.value;
    fld_d = std::max(0.0, fld_b.value - fld_c.value);

    // The farming or fishing part of the loss is carried back in Part 3.
    fld_e = std::min(fld_d.value, fld_h.value);
    fld_f = std::max(0.0, fld_d.value - fld_e.value);
    fld_g = sum({&fld_6625, &fld_6626, &fld_6627});
    fld_NonCapLossEnd = std::max(0.0, fld_f.value - fld_g.value);

    fld_i = fld_e.value;
    fld_j = sum({&fld_6630, &fld_6631, &fld_6632});
    fld_j1 = std::max(0.0, fld_i.value - fld_j.value);

    // The net capital loss goes to the earliest year first, as far as it reaches.
    double left = fld_k.value;
    for (CFloatField *applied : {&fld_l, &fld_m, &fld_n}) {
        if (applied->value > left)
            *applied = left;
        left -= applied->value;
    }
    fld_o = sum({&fld_l, &fld_m, &fld_n});
    fld_p = fld_k.value - fld_o.value;

    fld_area4_2 = sum({&fld_6642, &fld_6643, &fld_6644});
    fld_area4_3 = fld_area4_1.value - fld_area4_2.value;
    fld_area5_2 = sum({&fld_6648, &fld_6649, &fld_6650});
    fld_area5_3 = fld_area5_1.value - fld_area5_2.value;
    return 0;
}

int TaxData_T1ANew::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const auto notAbove = [&messages](const CFloatField &applied,
                              const CFloatField &available,
                              const char *what,
                              const char *limit) {
        if (amountExceeds(applied.value, available.value))
            messages.push_back(CString::asprintf("%s cannot be greater than %s.", what, limit));
    };
    notAbove(fld_g,
        fld_f,
        "The non-capital loss applied on lines 66250 to 66270",
        "the non-capital loss available for carryback");
    notAbove(fld_j,
        fld_i,
        "The farming or fishing loss applied on lines 66300 to 66320",
        "the farming or fishing loss available for carryback");
    notAbove(fld_area5_2,
        fld_area5_1,
        "The restricted farm loss applied on lines 66480 to 66500",
        "the restricted farm loss available for carryback");
    notAbove(fld_area4_2,
        fld_area4_1,
        "The listed personal property loss applied on lines 66420 to 66440",
        "the listed personal property loss available for carryback");
    return int(messages.size() - before);
}

void TaxData_T1ANew::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    const std::pair<int, CFloatField *> lines[] = {{66250, &fld_6625},
        {66260, &fld_6626},
        {66270, &fld_6627},
        {66300, &fld_6630},
        {66310, &fld_6631},
        {66320, &fld_6632},
        {66360, &fld_l},
        {66370, &fld_m},
        {66380, &fld_n},
        {66420, &fld_6642},
        {66430, &fld_6643},
        {66440, &fld_6644},
        {66480, &fld_6648},
        {66490, &fld_6649},
        {66500, &fld_6650}};
    for (const auto &[code, field] : lines)
        NETFILE_DOLLAR_FIELD_Func(code, *field, param);
}
