// The check of a return's amounts against the range a return file holds (less than 1e12 in size):
// it reads every amount of every form and slip, whatever its kind, and a total the calculation
// writes past the bound stops the save as a stored one does.
#include "CFamilyTaxData.h"

#include "CFloatField.h"
#include "CMultiProvsTaxMgr.h"
#include "GlobalTables.h"
#include "SampleReturns.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Every field of every federal form and slip that is an amount is told as one without a cast,
// and no other field is: the check reads them all and nothing else.
TEST(CFamilyTaxDataAmountRange, every_amount_of_every_form_and_slip_is_told_by_its_kind)
{
    QTemporaryDir noLibraries;
    CMultiProvsTaxMgr::setLibraryFolder(noLibraries.path());
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        family.CreateTestPrintFile();
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        for (ENUMTYPE_SLIP slipId = 1; slipId < Global_Slips_Num; ++slipId)
            filer->NewSlipData(slipId, 0, 0);
        ASSERT_GT(filer->getFormList().size(), 50u);
        ASSERT_GT(filer->getSlipList().size(), 20u);
        size_t amounts = 0;
        const auto expectTold = [&amounts](const CTaxData_Form &record, const std::string &name) {
            for (const CField *field : record.fields()) {
                const bool amount = dynamic_cast<const CFloatField *>(field) != nullptr;
                EXPECT_EQ(field->holdsAmount(), amount) << name << " " << field->GetKey();
                amounts += amount;
            }
        };
        for (STRUCT_FORMDATA_ITEM_2004 *entry : filer->getFormList())
            expectTold(*entry->data, "form " + std::to_string(entry->type));
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : filer->getSlipList())
            expectTold(*entry->data, "slip " + std::to_string(entry->type));
        EXPECT_GT(amounts, 1000u);
    }
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

// Two T4s of employment income (box 14) on a non-resident's return: the calculation's T1 line
// 10100 and the tax result's employment income are their sum. A sum at the bound is refused and
// named, and the file is left as it was; a sum two cents under it is saved.
TEST(CFamilyTaxDataAmountRange, a_total_the_calculation_writes_at_the_bound_stops_the_save)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ann.r23"));
    const struct
    {
        const char *name;
        double box14;
        // Empty: saved.
        std::string refusal;
    } rows[] = {
        // 500,000,000,000 + 500,000,000,000 = 1,000,000,000,000: line 10100 at the bound.
        {"at the bound",
            500000000000.0,
            "The return was not saved: The amount 1e+12 of Tax Result \"Employment Income\" is "
            "out of range. An amount must be less than 1,000,000,000,000 in size. The return "
            "file is unchanged."},
        // 499,999,999,999.99 x 2 = 999,999,999,999.98: the largest line 10100 a file holds.
        {"two cents under it", 499999999999.99, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            earlier.write("earlier save");
        }
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        for (int i = 0; i < 2; ++i)
            setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", row.box14);
        family.Calculate(-1, nullptr);
        ASSERT_DOUBLE_EQ(amountOf(filer->GetFormData(Form::T1, false), "fld_101"), 2 * row.box14);

        QString why;
        const int result = family.saveToFile(CString(path), Purpose::Netfile, &why);
        EXPECT_EQ(why.toStdString(), row.refusal);
        if (row.refusal.empty()) {
            EXPECT_EQ(result, 0);
            EXPECT_NE(readFile(path), QByteArray("earlier save"));
        } else {
            EXPECT_EQ(result, CFamilyTaxData::FileDamaged);
            EXPECT_EQ(readFile(path), QByteArray("earlier save"));
        }
    }
}
