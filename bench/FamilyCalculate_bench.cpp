// The whole calculation of a family return runs after every keystroke on a form page, so one run
// (both passes, both spouses) has to stay well under a millisecond.
#include "BenchReturn.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_FamilyCalculate(benchmark::State &state)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildBenchReturn(family);
    family.Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(family.Calculate(-1, nullptr));
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    state.counters["slips"] = double(filer->getSlipList().size() + spouse->getSlipList().size());
    state.counters["forms"] = double(filer->getFormList().size() + spouse->getFormList().size());
    state.counters["coupled"] = family.IsCoupledReturn() ? 1 : 0;
}
BENCHMARK(BM_FamilyCalculate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
