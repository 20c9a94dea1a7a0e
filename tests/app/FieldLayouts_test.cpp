// Every federal form, slip and interview record's field layout: keys in registration order,
// former keys, each field's kind, code, flags, versions and default, the worksheets after them,
// and the digest of the default record. Moving declarations around must leave it as it is.
// QUILLORA_WRITE_FIELD_LAYOUTS=1 rewrites the file after a deliberate change of layout.
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "FieldLayoutDump.h"
#include "IndividualTaxData.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Wizard_General.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const goldenPath = TEST_DATA_DIR "/field_layouts.txt";

void dumpRecord(QTextStream &out, const char *kind, int id, std::unique_ptr<CTaxData_Form> form)
{
    dumpFieldLayout(out, QStringLiteral("%1 %2").arg(QString::fromUtf8(kind)).arg(id), form.get());
}

QString currentLayouts()
{
    QString text;
    QTextStream out(&text);
    for (int id = 0; id < 400; ++id)
        dumpRecord(out,
            "form",
            id,
            std::unique_ptr<CTaxData_Form>(IndividualTaxData::AllocFedFormData(id)));
    for (int id = 0; id < 100; ++id)
        dumpRecord(
            out, "slip", id, std::unique_ptr<CTaxData_Form>(IndividualTaxData::AllocSlipData(id)));
    dumpRecord(out, "interview", 1, std::make_unique<TaxData_Wizard_General>());
    dumpRecord(out, "interview", 2, std::make_unique<TaxData_LastYearAmounts>());
    dumpRecord(out, "interview", 3, std::make_unique<CWizData_Dependant>());
    dumpRecord(out, "interview", 4, std::make_unique<CWizData_MedExp>());
    dumpRecord(out, "interview", 5, std::make_unique<TaxData_RRSPContrib>());
    out.flush();
    return text;
}

} // namespace

TEST(FieldLayouts, every_record_keeps_its_registered_layout)
{
    expectFieldLayouts(currentLayouts(), goldenPath, "QUILLORA_WRITE_FIELD_LAYOUTS");
}
