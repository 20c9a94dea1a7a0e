// Storing and loading form records: a return holds a few hundred of them and is saved on every
// print, so a record must stay cheap.
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "MyDataStream.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <deque>
#include <string>

namespace {

class WideForm : public CTaxData_Form
{
public:
    WideForm()
        : CTaxData_Form(Form::T1)
    {
        for (int i = 0; i < 400; ++i) {
            amounts.emplace_back(FieldOptions().code(10000 + i).defaultValue(i * 1.25));
            keys.push_back("fld_" + std::to_string(10000 + i));
            registerField(amounts.back(), keys.back().c_str());
        }
        registerField(name, "fld_name");
    }

    std::deque<CFloatField> amounts;
    std::deque<std::string> keys;
    CStringField name {FieldOptions().defaultText("Jean-Francois Tremblay").maxLength(60)};
};

void storeRecord(benchmark::State &state)
{
    WideForm form;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        form.Serialize(FileVersion::Current, CString("x"), ar);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(storeRecord);

void loadRecord(benchmark::State &state)
{
    WideForm form;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        form.Serialize(FileVersion::Current, CString("x"), ar);
    }
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        benchmark::DoNotOptimize(form.Serialize(FileVersion::Current, CString("x"), ar));
    }
}
BENCHMARK(loadRecord);

} // namespace

BENCHMARK_MAIN();
