// Writes the return-file fuzzer's seeds: real saved returns that together hold every form, every
// slip, notes, dependants, a coupled spouse and a read password, so the fuzzer starts from every
// record the reader knows rather than from what it can guess. Besides the whole returns, small
// ones (a single return with one form of a kind, or one slip) give it short inputs of each record
// to start from, which it mutates and crosses far more cheaply than 150 KB returns.
#include "CFamilyTaxData.h"
#include "CMessageHandler.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "ThrowAwayHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool writeSeed(const QDir &folder, const char *name, CFamilyTaxData &family)
{
    int result = -1;
    const QByteArray bytes = saveToBytes(family, &result);
    QFile file(folder.filePath(QString::fromLatin1(name)));
    if (result != 0 || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write the seed %s\n", name);
        return false;
    }
    return true;
}

// The print test return (one test-filled form of every id) with one filled slip of every kind.
void buildEveryFormReturn(CFamilyTaxData &family)
{
    family.CreateTestPrintFile();
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    for (ENUMTYPE_SLIP slipId = 1; slipId < Global_Slips_Num; ++slipId) {
        if (STRUCT_SLIPDATA_ITEM_2004 *slip = filer->NewSlipData(slipId, 0, 0))
            slip->data->FillTestPrintData();
    }
    STRUCT_NOTEDATA_ITEM_2004 *note = filer->NewNoteData(1);
    note->data->FillTestPrintData();
}

// A single return of the form's jurisdiction (a non-resident's for a federal form) holding that
// form, filled; false when no such return holds the form.
bool buildOneFormReturn(CFamilyTaxData &family, ENUMTYPE_FORM formId)
{
    const STRUCT_FORM_INFO &info = Global_Forms_Info[formId];
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, info.province ? info.province : Province::NonResident);
    CTaxData_Form *form = info.multiple ? nullptr : filer->GetFormData(formId, false);
    if (!form) {
        STRUCT_FORMDATA_ITEM_2004 *entry
            = filer->NewFormDataItem(formId, filer->GetNextUniqueID(), true, 0, true);
        form = entry ? entry->data : nullptr;
    }
    if (!form)
        return false;
    form->FillTestPrintData();
    return true;
}

// A single non-resident's return holding one filled slip of the kind; false for an id without one.
bool buildOneSlipReturn(CFamilyTaxData &family, ENUMTYPE_SLIP slipId)
{
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    STRUCT_SLIPDATA_ITEM_2004 *slip = filer->NewSlipData(slipId, 0, 0);
    if (!slip)
        return false;
    slip->data->FillTestPrintData();
    return true;
}

bool writeSmallSeeds(const QDir &folder)
{
    for (ENUMTYPE_FORM formId = 1; formId < Global_Forms_Num; ++formId) {
        if (Global_Forms_Info[formId].expired)
            continue;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        if (!buildOneFormReturn(family, formId))
            continue;
        const QByteArray name = QByteArray("form_") + QByteArray::number(formId) + ".r23";
        if (!writeSeed(folder, name.constData(), family))
            return false;
    }
    for (ENUMTYPE_SLIP slipId = 1; slipId < Global_Slips_Num; ++slipId) {
        if (!*Global_Slips_Info[slipId].shortName)
            continue;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        if (!buildOneSlipReturn(family, slipId))
            continue;
        const QByteArray name = QByteArray("slip_") + QByteArray::number(slipId) + ".r23";
        if (!writeSeed(folder, name.constData(), family))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const ThrowAwayHome home;
    QApplication app(argc, argv);
    CMessageHandler quiet;
    CMessageHandler::setCurrent(&quiet);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <seed folder> [<folder of the small seeds>]\n", argv[0]);
        return 2;
    }
    // The small seeds may go to a folder of their own, for a target that runs at their pace:
    // libFuzzer sizes its inputs, and so its speed, by the largest seed it is given.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDir smallFolder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.mkpath(QStringLiteral(".")) || !smallFolder.mkpath(QStringLiteral(".")))
        return 1;

    CFamilyTaxData everyForm(MultiProvsTaxMgrMode_File);
    buildEveryFormReturn(everyForm);
    CFamilyTaxData coupled(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(coupled, Province::NonResident);
    CFamilyTaxData withPassword(MultiProvsTaxMgrMode_File);
    startSingleReturn(
        *withPassword._getIndvTaxData(CFamilyTaxData::FilerIndex), Province::NonResident);
    withPassword._getIndvTaxData(CFamilyTaxData::FilerIndex)
        ->setReturnPassword(CString("open sesame"));
    // A filer whose barcode block holds the T1 record and two statement records.
    CFamilyTaxData withStatements(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = withStatements._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startEligibleReturn(*filer);
    filer->firstForm(Form::T776, true);
    filer->firstForm(Form::T2125, true);

    const bool written = writeSeed(folder, "every_form_and_slip.r23", everyForm)
        && writeSeed(folder, "coupled.r23", coupled)
        && writeSeed(folder, "password.r23", withPassword)
        && writeSeed(folder, "statements.r23", withStatements) && writeSmallSeeds(smallFolder);
    return written ? 0 : 1;
}
