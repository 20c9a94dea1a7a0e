#pragma once

#include "../tests/support/SampleReturns.h"
#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"

// One calculation of the whole family, a function of its own so that an instruction counter can be
// told to count only the timed ones (valgrind --tool=callgrind
// --toggle-collect='*calculateTimed*').
__attribute__((noinline)) inline int calculateTimed(CFamilyTaxData &family)
{
    return family.Calculate(-1, nullptr);
}

// The benchmark return: a coupled non-resident return with T2203, two dependants, 48 slips and
// 28 forms. amountStep varies the slip amounts, so a folder of them holds different returns.
inline void buildBenchReturn(CFamilyTaxData &family, double amountStep = 0.0)
{
    buildCoupledReturn(family, Province::NonResident);
    IndividualTaxData *people[] = {family._getIndvTaxData(CFamilyTaxData::FilerIndex),
        family._getIndvTaxData(CFamilyTaxData::SpouseIndex)};
    for (IndividualTaxData *person : people) {
        person->GetFormData(Form::T2203, true);
        for (ENUMTYPE_FORM formId :
            {Form::SCH2, Form::SCH4, Form::SCH5, Form::SCH11, Form::T1DD, Form::T691})
            person->GetFormData(formId, true);
        for (int i = 0; i < 7; ++i) {
            setAmount(
                person->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 4000.0 + 100 * i + amountStep);
            setAmount(person->NewSlipData(Slip::T5, 0, 0)->data, "box_13", 150.0 + i);
            setAmount(person->NewSlipData(Slip::T3, 0, 0)->data, "box_26", 80.0 + i);
        }
        // fillPerson added two T4 and a T5 already: 3 + 21 slips each.
    }
}
