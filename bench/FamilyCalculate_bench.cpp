// The whole calculation of a family return runs after every keystroke on a form page, so one run
// (both passes, both spouses) has to stay well under a millisecond.
#include "BenchReturn.h"
#include "CBoolField.h"
#include "CWSBaseData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T776New.h"
#include "TaxYear.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void countReturn(benchmark::State &state, CFamilyTaxData &family)
{
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    state.counters["slips"] = double(filer->getSlipList().size() + spouse->getSlipList().size());
    state.counters["forms"] = double(filer->getFormList().size() + spouse->getFormList().size());
    state.counters["coupled"] = family.IsCoupledReturn() ? 1 : 0;
}

void BM_FamilyCalculate(benchmark::State &state)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildBenchReturn(family);
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(family));
    countReturn(state, family);
}
BENCHMARK(BM_FamilyCalculate)->Unit(benchmark::kMicrosecond);

// A couple of one province who both claim the credits only one of a couple claims for both: the
// basic CWB on Schedule 6, and in Manitoba the personal tax credit and the education property
// tax credit on MB479, in British Columbia the sales tax and renter's tax credits on BC479. Each
// calculation exchanges the spouses' provincial Schedule 2 lines and their claims.
void BM_CoupleCalculate(benchmark::State &state)
{
    const auto province = static_cast<ENUMTYPE_PROVINCE>(state.range(0));
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, province);
    for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
        IndividualTaxData &person = *family._getIndvTaxData(index);
        constexpr int claimsBasic = 0;
        answerCoupleSchedule6(person, claimsBasic);
        if (province == Province::MB) {
            CTaxData_Form *mb479 = person.GetFormData(Form::MB479, true);
            dynamic_cast<CBoolField &>(*mb479->FindField("fld_bClaimPersonCredit")) = 1;
            dynamic_cast<CBoolField &>(*mb479->FindField("fld_bClaimEduCredit")) = 1;
            setAmount(mb479, "fld_SchoolTax_1", 1000.0);
            setAmount(mb479, "fld_days_1", 365.0);
        } else {
            CTaxData_Form *bc479 = person.GetFormData(Form::BC479, true);
            dynamic_cast<CBoolField &>(*bc479->FindField("fld_bClaimSaleTaxCredit")) = 1;
            setAmount(bc479, "fld_RentAmt_1", 12000.0);
            setAmount(bc479, "fld_RentMonth_1", 12.0);
        }
    }
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(family));
    countReturn(state, family);
}
BENCHMARK(BM_CoupleCalculate)
    ->Arg(Province::MB)
    ->Arg(Province::BC)
    ->ArgName("province")
    ->Unit(benchmark::kMicrosecond);

// What a keystroke on a slip page costs: one box changes, then the calculation runs named with
// that slip, as the return page calls it.
void BM_FamilyCalculateAfterSlipEdit(benchmark::State &state)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildBenchReturn(family);
    family.Calculate(-1, nullptr);
    CTaxData_Form *slip
        = family._getIndvTaxData(CFamilyTaxData::FilerIndex)->getSlipList().back()->data;
    double amount = 80.0;
    for (auto _ : state) {
        amount = amount == 80.0 ? 81.0 : 80.0;
        setAmount(slip, "box_26", amount);
        benchmark::DoNotOptimize(family.Calculate(slip->getObjectKind(), slip));
    }
    countReturn(state, family);
}
BENCHMARK(BM_FamilyCalculateAfterSlipEdit)->Unit(benchmark::kMicrosecond);

// The print test return: one test-filled form of every federal id on the filer, the heaviest
// calculation a return can ask for.
void BM_EveryFormCalculate(benchmark::State &state)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    family.CreateTestPrintFile();
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(family));
    countReturn(state, family);
}
BENCHMARK(BM_EveryFormCalculate)->Unit(benchmark::kMicrosecond);

// The same return protected by a password typed on the Tax Result page before the first run.
void BM_EveryFormCalculateWithPassword(benchmark::State &state)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    family.CreateTestPrintFile();
    auto *t1ks = dynamic_cast<TaxData_T1KSNew *>(
        family._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T1KS, true));
    if (!t1ks) {
        state.SkipWithError("the return has no Tax Result form");
        return;
    }
    t1ks->fld_ws_savePassword = "MapleLeaf";
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(family));
    countReturn(state, family);
}
BENCHMARK(BM_EveryFormCalculateWithPassword)->Unit(benchmark::kMicrosecond);

// A section 216 landlord with n rental statements, each of one property with a building in
// class 1: most of Area A's eighteen rows stay empty, as on most statements.
void BM_Section216LandlordCalculate(benchmark::State &state)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::Section216);
    for (int i = 0; i < int(state.range(0)); ++i) {
        auto &statement = dynamic_cast<TaxData_T776New &>(
            *filer->NewFormDataItem(Form::T776, 0, true, 0, true)->data);
        statement.fld_property_rows.row(1).income = 12000.0 + 1000.0 * i;
        statement.expenseRow(9).expense = 5000.0;
        statement.row(1).classNumber = 1;
        statement.row(1).uccStart = 100000.0;
    }
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(family));
    state.counters["statements"] = double(state.range(0));
}
BENCHMARK(BM_Section216LandlordCalculate)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One filer with n slips of three kinds: the time per slip should stay flat as n grows.
void BM_CalculateSlipScaling(benchmark::State &state)
{
    const int slipCount = int(state.range(0));
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    const struct
    {
        ENUMTYPE_SLIP slipId;
        const char *box;
        double amount;
    } kinds[]
        = {{Slip::T4, "box_14", 4000.0}, {Slip::T5, "box_13", 150.0}, {Slip::T3, "box_26", 80.0}};
    for (int i = 0; i < slipCount; ++i) {
        const auto &kind = kinds[i % 3];
        setAmount(filer->NewSlipData(kind.slipId, 0, 0)->data, kind.box, kind.amount + i);
    }
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(family));
    countReturn(state, family);
    state.counters["per_slip"] = benchmark::Counter(double(state.iterations()) * slipCount,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalculateSlipScaling)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// Takes the person's marks off every field of the person's records and their worksheets.
void takeMarksOff(IndividualTaxData &person)
{
    const auto each = [](const auto &list) {
        for (const auto *entry : list) {
            if (!entry || !entry->data)
                continue;
            for (CField *field : entry->data->fields())
                field->setTypedByPerson(false);
            for (const CWSBaseData *ws : entry->data->worksheets()) {
                for (CField *field : ws->registry().fields())
                    field->setTypedByPerson(false);
            }
        }
    };
    each(person.getFormList());
    each(person.getSlipList());
    each(person.getNoteList());
}

// A return as a person has it: the every-form file of the previous release, opened, calculated
// and saved by this edition, which records who typed each value, then read back from that save
// (marked:1); or the same return read back with its marks taken off (marked:0). A marked return
// should cost no more to calculate than the same return unmarked.
void BM_SavedReturnCalculate(benchmark::State &state)
{
    QTemporaryDir folder;
    const CString saved(
        folder.filePath(QStringLiteral("saved.") + QLatin1String(TaxYear::ReturnSuffix)));
    int code = -1;
    std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(
        CString(QStringLiteral(STORED_RETURNS_DIR "/every_form_66087.")
            + QLatin1String(TaxYear::ReturnSuffix)),
        code));
    if (code != 0 || !family) {
        state.SkipWithError("the older return did not open");
        return;
    }
    family->Calculate(-1, nullptr);
    if (family->saveToFile(saved) != 0) {
        state.SkipWithError("the older return was not saved");
        return;
    }
    family.reset(CFamilyTaxData::serializeFromFile(saved, code));
    if (code != 0 || !family) {
        state.SkipWithError("the saved return did not open");
        return;
    }
    if (state.range(0) == 0) {
        for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
            if (IndividualTaxData *person = family->_getIndvTaxData(index))
                takeMarksOff(*person);
        }
    }
    family->Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateTimed(*family));
    countReturn(state, *family);
}
BENCHMARK(BM_SavedReturnCalculate)
    ->ArgName("marked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
