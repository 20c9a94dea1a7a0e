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

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The amounts of the pages of a form (the T1 unless told) that take typing but come back changed
// after a calculation, as "<page>.<key>".
QStringList discardedAmounts(ENUMTYPE_PROVINCE jurisdiction,
    ENUMTYPE_FORM formId = Form::T1,
    const QString &typed = QStringLiteral("1.25"))
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, jurisdiction);
    family.Calculate(-1, nullptr);
    CTaxData_Form *form = filer->GetFormData(formId, false);
    if (!form)
        return {QStringLiteral("no form %1").arg(formId)};
    OfferedPages offered(*form);
    QStringList discarded;
    for (BaseTaxPage *page : offered.pages) {
        page->syncData();
        // One amount at a time, so that no typed amount caps another.
        for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
            if (!takesTyping(edit))
                continue;
            page->GetDataFromDoc();
            typeAndFinish(edit, typed);
            family.Calculate(-1, nullptr);
            page->GetDataFromDoc();
            // The amount kept, whatever its display ("2" shows as "2.00").
            double shown = 0.0;
            if (!edit->value(shown) || std::abs(shown - typed.toDouble()) > 0.001)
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

TEST(FormReturnTypedAmounts, no_amount_of_a_provincial_tax_form_takes_typing_it_would_lose)
{
    // Each library is the real one, from the program's folder as the program loads it.
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const struct
    {
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM taxForm;
    } jurisdictions[] = {{Province::AB, Form::AB428},
        {Province::BC, Form::BC428},
        {Province::MB, Form::MB428},
        {Province::NB, Form::NB428},
        {Province::NL, Form::NL428},
        {Province::NS, Form::NS428},
        {Province::NT, Form::NT428},
        {Province::NU, Form::NU428},
        {Province::ON, Form::ON428},
        {Province::PE, Form::PE428},
        {Province::SK, Form::SK428},
        {Province::YT, Form::YT428}};
    // Yukon's carry-back requests are typed and kept up to the unused credit of line 70, which
    // this return has none of.
    const QStringList cappedAtNothing {QStringLiteral("TaxForm_YT_Tax_tab3.fld_63811"),
        QStringLiteral("TaxForm_YT_Tax_tab3.fld_63812"),
        QStringLiteral("TaxForm_YT_Tax_tab3.fld_63813")};
    for (const auto &j : jurisdictions) {
        // A whole amount, which the counts of dependants and months take as typed.
        QStringList discarded = discardedAmounts(j.province, j.taxForm, QStringLiteral("2"));
        for (const QString &capped : cappedAtNothing)
            discarded.removeAll(capped);
        EXPECT_EQ(discarded.join(QLatin1Char(' ')).toStdString(), std::string())
            << "jurisdiction " << j.province;
    }
}
