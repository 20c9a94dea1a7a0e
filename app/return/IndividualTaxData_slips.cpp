// Slip totals before the calculation, and the slip summary.
#include "IndividualTaxData.h"

#include "DateUtils.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TaxData_T1New.h"

#include <QTextStream>

#include <algorithm>
#include <set>
#include <utility>

void IndividualTaxData::holdPreparedRecords(bool hold)
{
    m_holdPreparedRecords = hold;
    m_recordsPrepared = false;
    m_preparedSlipTotals.reset();
    m_employmentPrepared = false;
    // Nor does it write the answers the kind of return rests on.
    m_keepsKindThisStep = hold;
    m_kindThisStep.reset();
}

void IndividualTaxData::deferInterviewWrites(bool defer)
{
    m_interviewWritesDeferred = defer;
}

void IndividualTaxData::markRecordsForCorrection()
{
    m_recordsCorrected = false;
}

void IndividualTaxData::PrepareSlipsBeforeCalculate(
    STRUCT_SLIPDATA_CALCULATION &totals, std::set<ENUMTYPE_FORM> &formIds)
{
    if (m_slipList.empty())
        return;

    auto *t1 = recordCast<TaxData_T1New>(GetFormData(Form::T1, false));
    const bool is65OrOlder = t1 && t1->IsAgeNotUnder65();

    if (m_recordsPrepared && m_preparedSlipTotals) {
        totals = *m_preparedSlipTotals;
    } else {
        // Every slip brings its derived amounts up to date before any of them is added.
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
            if (entry->data)
                entry->data->Calculate02();
        }
        totals.slipsAtMost = m_slipList.size();
        totals.returnKind = returnKind();
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList)
            totals.addSlip(entry->type, entry->data, is65OrOlder);
        totals.completeTotals();
        if (m_holdPreparedRecords)
            m_preparedSlipTotals = std::make_unique<STRUCT_SLIPDATA_CALCULATION>(totals);
    }

    // The forms that the totals flow into, made when there is none: of a kind a return may hold
    // several of (the foreign tax credit's countries), any one will do.
    auto ensure = [&](Form::Kind kind) {
        callForForm(kind);
        formIds.insert(kind.id);
    };
    const STRUCT_SLIPDATA_CALCULATION &t = totals;
    const bool hasT4 = t.getT4Count() > 0;
    // The foreign tax credit forms are called for at the first slip total that asks for one.
    bool foreignTaxFormsCalled = false;
    auto ensureForeignTaxForm = [&] {
        formIds.insert(Form::Kind(Form::T2209).id);
        if (!std::exchange(foreignTaxFormsCalled, true))
            callForForeignTaxForms(t);
    };
    if (m_calculationAddsForms)
        m_foreignTaxFormsCalledFor.clear();

    if (isNonZeroAmount(t.T3_box21) || isNonZeroAmount(t.T3_box30) || isNonZeroAmount(t.T3_box37)) {
        ensure(Form::SCH3);
        // The capital gains of a trust may need the cumulative investment loss form as well.
        callForForm(Form::T936);
    }
    if (isNonZeroAmount(t.T3_box25) || isNonZeroAmount(t.T3_box32) || isNonZeroAmount(t.T3_box50))
        ensure(Form::SCH4);
    if (t.callsForForeignTaxForm(Slip::T3))
        ensureForeignTaxForm();
    const bool qppContributions = isPositiveAmount(t.T4_box17) || isPositiveAmount(t.T4_box26_QPP);
    if (hasT4 && qppContributions)
        ensure(Form::RC381);
    if (hasT4 && !qppContributions
        && (isPositiveAmount(t.T4_box16) || isPositiveAmount(t.T4_box26_CPP)))
        ensure(Form::SCH8_14);
    if (hasT4
        && (isPositiveAmount(t.T4_box18) || isPositiveAmount(t.T4_box24)
            || isPositiveAmount(t.T4_box55)))
        ensure(Form::T2204);
    if (isNonZeroAmount(t.T4_box46))
        ensure(Form::SCH9);
    if (isNonZeroAmount(t.T5_box13) || isNonZeroAmount(t.T5_box11) || isNonZeroAmount(t.T5_box25)
        || isNonZeroAmount(t.T5_box14) || isNonZeroAmount(t.T5_box15)
        || isNonZeroAmount(t.T5_box17_other) || isNonZeroAmount(t.T5_box19_other))
        ensure(Form::SCH4);
    if (isNonZeroAmount(t.T5_box18))
        ensure(Form::SCH3);
    if (isNonZeroAmount(t.T2202_feesPartTimeSessions) || isNonZeroAmount(t.T2202_feesOtherSessions)
        || isNonZeroAmount(t.T2202_partTimeMonths) || isNonZeroAmount(t.T2202_fullTimeMonths))
        ensure(Form::SCH11);
    if (t.callsForForeignTaxForm(Slip::T5))
        ensureForeignTaxForm();
    if (isNonZeroAmount(t.RC210_box10) || isNonZeroAmount(t.RC210_box11))
        ensure(Form::SCH6);
    if (isNonZeroAmount(t.T4RSP_box25) || isNonZeroAmount(t.T4RSP_box27))
        ensure(Form::SCH7);
    if (isNonZeroAmount(t.T4A_box40))
        ensure(Form::T1172);
    if (isNonZeroAmount(t.T4A_box46))
        ensure(Form::SCH9);
    if (isNonZeroAmount(t.T4FHSA_box18))
        ensure(Form::SCH15);
    if (isNonZeroAmount(t.T5013_box70))
        ensure(Form::SCH3);
    if (t.callsForForeignTaxForm(Slip::T5013))
        ensureForeignTaxForm();
    if (isNonZeroAmount(t.T5013_box101) || isNonZeroAmount(t.T5013_box103)
        || isNonZeroAmount(t.T5013_box23) || isNonZeroAmount(t.T5013_box50)
        || isNonZeroAmount(t.T5013_box51_1) || isNonZeroAmount(t.T5013_box52_1)
        || isNonZeroAmount(t.T5013_box55) || isNonZeroAmount(t.T5013_box57)
        || isNonZeroAmount(t.T5013_box146) || isNonZeroAmount(t.T5013_box146_foreign)
        || isNonZeroAmount(t.T5013_box210))
        ensure(Form::SCH4);
    if (isNonZeroAmount(t.T4PS_box30) || isNonZeroAmount(t.T4PS_box31)
        || isNonZeroAmount(t.T4PS_box32) || isNonZeroAmount(t.T4PS_box24)
        || isNonZeroAmount(t.T4PS_box25) || isNonZeroAmount(t.T4PS_box26))
        ensure(Form::SCH4);
    if (isNonZeroAmount(t.T4PS_box34))
        ensure(Form::SCH3);
    if (t.callsForForeignTaxForm(Slip::T4PS))
        ensureForeignTaxForm();
    if (t.hasIndianExemptIncome)
        ensure(Form::T90);
}

int IndividualTaxData::getSlipSummary(QTextStream &out)
{
    out << "*this summary is only for purpose of return preparation check, not accurate/full*"
           "<br><br>"
        << "\n";
    out << "<b>There are totally " << int(m_slipList.size()) << " tax slip(s)</b><br><br>"
        << "\n";

    STRUCT_SLIPDATA_CALCULATION totals;
    std::set<ENUMTYPE_FORM> formIds;
    PrepareSlipsBeforeCalculate(totals, formIds);

    CString table;
    if (const int count = GetCountOfSlip(Slip::T3)) {
        out << "<br><br>T3 tax slip: " << count << " <br>";
        totals.getSlipSummary_T3(table);
        out << table.toQString();
    }
    if (const int count = GetCountOfSlip(Slip::T4)) {
        out << "<br><br>T4 tax slip: " << count << " <br>"
            << "\n";
        totals.getSlipSummary_T4(table);
        out << table.toQString();
    }
    if (const int count = GetCountOfSlip(Slip::T4A)) {
        out << "<br><br>T4A tax slip: " << count << " <br>";
        totals.getSlipSummary_T4A(table);
        out << table.toQString();
    }
    if (const int count = GetCountOfSlip(Slip::T5)) {
        out << "<br><br>T5 tax slip: " << count << " <br>"
            << "\n";
        totals.getSlipSummary_T5(table);
        out << table.toQString();
    }
    // Every other kind counted above is named with its count, so the list adds up to the total.
    for (int id = 1; id < Global_Slips_Num; ++id) {
        const STRUCT_SLIP_INFO &slip = Global_Slips_Info[id];
        if (slip.slipId != id || id == Slip::T3 || id == Slip::T4 || id == Slip::T4A
            || id == Slip::T5)
            continue;
        if (const int count = GetCountOfSlip(ENUMTYPE_SLIP(id))) {
            out << "<br><br>" << QString::fromUtf8(slip.shortName).toHtmlEscaped()
                << " tax slip: " << count << " <br>"
                << "\n";
        }
    }
    return 0;
}
