// The batch mode reports whole folders of returns: one return, loaded from its file, calculated,
// checked, reported and freed, has to take well under a millisecond. Each form and slip object is
// built on every load, so its construction cost and its size are measured too.
#include "../tests/support/OlderFileRecord.h"
#include "BatchMode.h"
#include "BenchReturn.h"
#include "CMultiProvsTaxMgr.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "TaxYear.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int ReturnsInFolder = 16;
constexpr int FootprintSlips = 200;

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// A folder of benchmark returns, written once through the return's own save.
class ReturnFolder
{
public:
    ReturnFolder()
    {
        for (int i = 0; i < ReturnsInFolder; ++i) {
            CFamilyTaxData family(MultiProvsTaxMgrMode_File);
            buildBenchReturn(family, 10.0 * i);
            const QString path = m_dir.filePath(
                QStringLiteral("return%1.%2").arg(i).arg(QLatin1String(TaxYear::ReturnSuffix)));
            if (family.saveToFile(CString(path)) == 0)
                m_paths.push_back(CString(path));
        }
    }
    const std::vector<CString> &paths() const { return m_paths; }

private:
    QTemporaryDir m_dir;
    std::vector<CString> m_paths;
};

// All the batch does for one listed return: the read, the calculation, the check of its amounts
// and the result line. A function of its own, so that an instruction counter can be told to count
// only the timed calls (valgrind --tool=callgrind --toggle-collect='*batchReturnTimed*').
__attribute__((noinline)) int batchReturnTimed(const QString &path, CString &text)
{
    return BatchMode::readTaxResult(path, text);
}

// Each return of paths in turn, as the batch reports it. The first is reported once before the
// timing, so that loading the provincial libraries is not counted.
void runBatch(benchmark::State &state, const std::vector<QString> &paths)
{
    // As the batch keeps them for its run.
    const CMultiProvsTaxMgr::LibrariesKept kept;
    CString text;
    if (paths.empty() || BatchMode::readTaxResult(paths.front(), text) != BatchMode::BatchOk) {
        state.SkipWithError("a return could not be reported");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        if (batchReturnTimed(paths[next], text) != BatchMode::BatchOk) {
            state.SkipWithError("a return could not be reported");
            return;
        }
        next = (next + 1) % paths.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// A stored coupled Ontario return.
void BM_BatchReturn(benchmark::State &state)
{
    runBatch(state,
        {QStringLiteral(STORED_RETURNS_DIR "/coupled_provon.")
            + QLatin1String(TaxYear::ReturnSuffix)});
}
BENCHMARK(BM_BatchReturn)->Unit(benchmark::kMicrosecond);

// A true non-resident's return as a previous release saved it (66086): its T5 and T3 income no
// longer call for the Schedule 4 it holds, which the batch's calculation takes back.
const QString PreviousReleaseReturn
    = QStringLiteral(STORED_RETURNS_DIR "/foreign_nonresident_with_pension_66086.")
    + QLatin1String(TaxYear::ReturnSuffix);

// The same return opened, calculated and saved by this edition, once for the run.
class SavedNow
{
public:
    SavedNow()
    {
        int code = 0;
        std::unique_ptr<CFamilyTaxData> family(
            CFamilyTaxData::serializeFromFile(CString(PreviousReleaseReturn), code));
        if (code != 0 || !family)
            return;
        family->Calculate(-1, nullptr);
        const QString path
            = m_dir.filePath(QStringLiteral("saved_now.") + QLatin1String(TaxYear::ReturnSuffix));
        if (family->saveToFile(CString(path)) == 0)
            m_path = path;
    }
    const QString &path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void BM_BatchPreviousReleaseReturn(benchmark::State &state)
{
    runBatch(state, {PreviousReleaseReturn});
}
BENCHMARK(BM_BatchPreviousReleaseReturn)->Unit(benchmark::kMicrosecond);

void BM_BatchPreviousReleaseReturnSavedNow(benchmark::State &state)
{
    static const SavedNow saved;
    if (saved.path().isEmpty()) {
        state.SkipWithError("the return could not be saved again");
        return;
    }
    runBatch(state, {saved.path()});
}
BENCHMARK(BM_BatchPreviousReleaseReturnSavedNow)->Unit(benchmark::kMicrosecond);

// The folder of benchmark returns.
void BM_BatchBenchReturn(benchmark::State &state)
{
    static const ReturnFolder folder;
    if (folder.paths().size() != size_t(ReturnsInFolder)) {
        state.SkipWithError("the returns could not be written");
        return;
    }
    std::vector<QString> paths;
    for (const CString &path : folder.paths())
        paths.push_back(path.toQString());
    runBatch(state, paths);
}
BENCHMARK(BM_BatchBenchReturn)->Unit(benchmark::kMicrosecond);

// Loading and freeing alone, one return of the folder per iteration.
void BM_LoadReturn(benchmark::State &state)
{
    static const ReturnFolder folder;
    if (folder.paths().size() != size_t(ReturnsInFolder)) {
        state.SkipWithError("the returns could not be written");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        int code = 0;
        std::unique_ptr<CFamilyTaxData> family(
            CFamilyTaxData::serializeFromFile(folder.paths()[next], code));
        if (code != 0 || !family) {
            state.SkipWithError("a return could not be read");
            return;
        }
        next = (next + 1) % folder.paths().size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadReturn)->Unit(benchmark::kMicrosecond);

// Heap bytes per T4 slip object (its form object and list entry).
void BM_SlipFootprint(benchmark::State &state)
{
    double bytesPerSlip = 0;
    for (auto _ : state) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(family, Province::NonResident);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        const size_t before = heapInUse();
        for (int i = 0; i < FootprintSlips; ++i)
            filer->NewSlipData(Slip::T4, 0, 0);
        bytesPerSlip = double(heapInUse() - before) / FootprintSlips;
    }
    state.counters["bytes_per_slip"] = bytesPerSlip;
}
BENCHMARK(BM_SlipFootprint)->Unit(benchmark::kMillisecond);

// Heap bytes per form object, over the forms the benchmark return adds to a person.
void BM_FormFootprint(benchmark::State &state)
{
    const ENUMTYPE_FORM forms[]
        = {Form::T2203, Form::SCH2, Form::SCH4, Form::SCH5, Form::SCH11, Form::T1DD, Form::T691};
    double bytesPerForm = 0;
    for (auto _ : state) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(family, Province::NonResident);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        const size_t before = heapInUse();
        for (ENUMTYPE_FORM formId : forms)
            filer->GetFormData(formId, true);
        bytesPerForm = double(heapInUse() - before) / std::size(forms);
    }
    state.counters["bytes_per_form"] = bytesPerForm;
}
BENCHMARK(BM_FormFootprint)->Unit(benchmark::kMillisecond);

// The save timed below, a function of its own so that an instruction counter can be told to count
// only it (valgrind --tool=callgrind --toggle-collect='*saveOlderReturn*').
__attribute__((noinline)) int saveOlderReturn(CFamilyTaxData &family, const QString &path)
{
    return family.saveToFile(CString(path));
}

// Each iteration opens a return as open gives it (null where it cannot), saves it once first
// for save:2, then saves it as the person saves it; only that save is timed.
void timeOlderReturnSaves(
    benchmark::State &state, const std::function<std::unique_ptr<CFamilyTaxData>()> &open)
{
    QTemporaryDir folder;
    const QString path
        = folder.filePath(QStringLiteral("saved.") + QLatin1String(TaxYear::ReturnSuffix));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CFamilyTaxData> family = open();
        if (!family || (state.range(0) == 2 && family->saveToFile(CString(path)) != 0)) {
            state.SkipWithError("the older return did not open and save");
            break;
        }
        state.ResumeTiming();
        const int saved = saveOlderReturn(*family, path);
        state.PauseTiming();
        family.reset();
        state.ResumeTiming();
        if (saved != 0) {
            state.SkipWithError("the older return was not saved");
            break;
        }
    }
}

// A file of the previous release (66087) that holds every form and slip, opened and saved as the
// person saves it: the first save after the open (save:1), which also records who typed each
// value the file holds without a mark, or the second (save:2).
void BM_SaveOlderReturn(benchmark::State &state)
{
    const CString older(QStringLiteral(STORED_RETURNS_DIR "/every_form_66087.")
        + QLatin1String(TaxYear::ReturnSuffix));
    timeOlderReturnSaves(state, [&older]() {
        int code = -1;
        std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(older, code));
        return code == 0 ? std::move(family) : nullptr;
    });
}
BENCHMARK(BM_SaveOlderReturn)->ArgName("save")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The benchmark return with T4 slips added to the filer's until it holds 10,000 slips, saved
// once; each iteration opens it and holds every record as a file of the previous release holds
// it, then saves it: the first save (save:1) or the second (save:2).
void BM_SaveOlderLargeReturn(benchmark::State &state)
{
    QTemporaryDir folder;
    const CString large(
        folder.filePath(QStringLiteral("large.") + QLatin1String(TaxYear::ReturnSuffix)));
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        buildBenchReturn(family);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
        for (size_t i = filer->getSlipList().size() + spouse->getSlipList().size(); i < 10000; ++i)
            setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 100.0 + double(i % 500));
        family.Calculate(-1, nullptr);
        if (family.saveToFile(large) != 0) {
            state.SkipWithError("the large return was not saved");
            return;
        }
    }
    timeOlderReturnSaves(state, [&large]() -> std::unique_ptr<CFamilyTaxData> {
        int code = -1;
        std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(large, code));
        if (!family || code != 0)
            return nullptr;
        for (const int person : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
            IndividualTaxData *individual = family->_getIndvTaxData(person);
            if (!individual)
                continue;
            for (STRUCT_FORMDATA_ITEM_2004 *entry : individual->getFormList()) {
                if (!holdAsOlderFileHoldsIt(*entry->data))
                    return nullptr;
            }
            for (STRUCT_SLIPDATA_ITEM_2004 *entry : individual->getSlipList()) {
                if (!holdAsOlderFileHoldsIt(*entry->data))
                    return nullptr;
            }
        }
        return family;
    });
}
BENCHMARK(BM_SaveOlderLargeReturn)->ArgName("save")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
