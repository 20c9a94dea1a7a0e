// The T1 lines filled from slips, statements, worksheets and forms are shown read-only: no amount
// of the T1 pages takes typing that the calculation then replaces.
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DoubleLineEdit.h"
#include "IndividualTaxData.h"
#include "PageHarness.h"
#include "PageInput.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The amounts of the T1 pages that take typing but come back changed after a calculation,
// as "<page>.<key>".
QStringList discardedAmounts(ENUMTYPE_PROVINCE jurisdiction)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, jurisdiction);
    family.Calculate(-1, nullptr);
    auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
    if (!t1)
        return {QStringLiteral("no T1")};
    OfferedPages offered(*t1);
    QStringList discarded;
    for (BaseTaxPage *page : offered.pages) {
        page->syncData();
        // One amount at a time, so that no typed amount caps another.
        for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
            if (!takesTyping(edit))
                continue;
            page->GetDataFromDoc();
            typeAndFinish(edit, QStringLiteral("1.25"));
            family.Calculate(-1, nullptr);
            page->GetDataFromDoc();
            if (edit->text() != QLatin1String("1.25"))
                discarded << QStringLiteral("%1.%2").arg(
                    QLatin1String(page->metaObject()->className()), edit->objectName());
            typeAndFinish(edit, QStringLiteral("0"));
            family.Calculate(-1, nullptr);
        }
    }
    return discarded;
}

} // namespace

TEST(FormReturnTypedAmounts, no_amount_of_a_non_resident_takes_typing_it_would_lose)
{
    EXPECT_EQ(discardedAmounts(Province::NonResident).join(QLatin1Char(' ')).toStdString(),
        std::string());
}

TEST(FormReturnTypedAmounts, no_amount_of_a_section_217_return_takes_typing_it_would_lose)
{
    EXPECT_EQ(
        discardedAmounts(Province::Section217).join(QLatin1Char(' ')).toStdString(), std::string());
}

TEST(FormReturnTypedAmounts, no_amount_of_a_resident_takes_typing_it_would_lose)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    EXPECT_EQ(discardedAmounts(Province::ON).join(QLatin1Char(' ')).toStdString(), std::string());
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}
