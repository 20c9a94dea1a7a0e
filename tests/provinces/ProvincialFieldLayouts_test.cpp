// Every record the twelve provincial libraries make (each form id a manager hands out, and its
// interview record): keys in registration order, former keys, each field's kind, code, flags,
// versions and default, the worksheets, and the digest of the default record. The declarations
// may be reshaped freely as long as this stays as it is.
// QUILLORA_WRITE_FIELD_LAYOUTS=1 rewrites the file after a deliberate change of layout.
#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "DependantInfoStruct.h"
#include "FieldLayoutDump.h"
#include "ProvincialLibraries.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

const char *const recordingPath = PROVINCIAL_LAYOUT_FILE;

QString currentLayouts()
{
    QString text;
    QTextStream out(&text);
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    for (ENUMTYPE_PROVINCE province : kProvincialLibraries) {
        DependantInfoStruct deps;
        CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &deps);
        CProvincialTaxManager *manager = managers.getProvMgr(province, false);
        // A library that does not load must show, not leave its records out.
        out << "province " << province << (manager ? "" : " missing") << '\n';
        if (!manager)
            continue;
        for (int id = 1; id <= kLastProvincialFormId; ++id) {
            CTaxData_Form *form = manager->NewFormData(id, false);
            if (!form)
                continue;
            dumpFieldLayout(out, QStringLiteral("form %1").arg(id), form);
            if (!manager->FreeFormData(form, false))
                delete form;
        }
        dumpFieldLayout(out, QStringLiteral("interview"), manager->NewWizardData());
        manager->FreeWizardData();
        managers.killAll();
    }
    out.flush();
    return text;
}

} // namespace

TEST(ProvincialFieldLayouts, every_provincial_record_keeps_its_registered_layout)
{
    expectFieldLayouts(currentLayouts(), recordingPath, "QUILLORA_WRITE_FIELD_LAYOUTS");
}
