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

// Selecting a business statement in the folder view: its tabs appear and the first page shows.
// The T1 is shown again between runs outside the timed part.
void BM_SelectT2125(benchmark::State &state)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    buildBenchReturn(*family);
    CTaxData_Form *t2125
        = family->_getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T2125, true);
    CTaxData_Form *t1 = family->GetFormData(Form::T1, false);
    family->Calculate(-1, nullptr);
    QFileInfo file(QStringLiteral("/nonexistent/bench.r23"));
    Form_Return window(&file, family, nullptr, nullptr, 1, 0, 10);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.showTaxForm(0, t2125);
        QApplication::processEvents();
        state.PauseTiming();
        window.showTaxForm(0, t1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectT2125)->Unit(benchmark::kMillisecond);

} // namespace
