// Opening a return builds its window: the person switch, the folder tree and the pages of the T1,
// then shows it. The return is read from memory outside the timed part.
#include "BenchReturn.h"
#include "Form_Return.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

void BM_OpenReturn(benchmark::State &state)
{
    QByteArray saved;
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        buildBenchReturn(family);
        family.Calculate(-1, nullptr);
        saved = saveToBytes(family);
        family.FreeData();
    }
    QFileInfo file(QStringLiteral("/nonexistent/bench.r23"));
    for (auto _ : state) {
        state.PauseTiming();
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        if (loadFromBytes(*family, saved) != 0) {
            state.SkipWithError("the benchmark return did not load");
            delete family;
            break;
        }
        state.ResumeTiming();
        auto *window = new Form_Return(&file, family, nullptr, nullptr, 1, 0, 10);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenReturn)->Unit(benchmark::kMillisecond);

} // namespace
