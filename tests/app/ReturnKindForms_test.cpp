// The table of the forms each kind of return files, walked against a return of each kind.
#include "ReturnKindForms.h"

#include "CFamilyTaxData.h"
#include "CTaxData_Form.h"
#include "IndividualTaxData.h"
#include "KindsOfReturn.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <list>

#include <string>

namespace {

using Filing = ReturnKindForms::Filing;

const char *filingName(Filing filing)
{
    switch (filing) {
    case Filing::Files:
        return "files";
    case Filing::Refuses:
        return "refuses";
    case Filing::KeepsOff:
        return "keeps off";
    case Filing::Open:
        break;
    }
    return "leaves open";
}

IndividualTaxData &filerOf(CFamilyTaxData &family)
{
    return *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
}

// A form as the person adds it from the list of forms.
CTaxData_Form *addedByThePerson(IndividualTaxData &person, ENUMTYPE_FORM form)
{
    STRUCT_FORMDATA_ITEM_2004 *entry = person.NewFormDataItem(form, 0, true, 0, true);
    return entry ? entry->data : nullptr;
}

// Each form of the table on a return of each kind, calculated: a form the kind files is there
// without being asked for; one it refuses is gone, though the person added it; one whose amounts
// it keeps off stays as the person added it and says why.
TEST(ReturnKindForms, each_kind_of_return_holds_the_forms_the_table_says)
{
    for (const KindOfReturn &kind : kindsOfReturn) {
        for (const ReturnKindForms::Row &row : ReturnKindForms::rows()) {
            const Filing filing = row.of(kind.kind);
            if (filing == Filing::Open)
                continue;
            SCOPED_TRACE(std::string(kind.name) + " " + filingName(filing) + " form "
                + std::to_string(row.form));
            CFamilyTaxData family {MultiProvsTaxMgrMode_File};
            IndividualTaxData &person = filerOf(family);
            kind.start(person);
            ASSERT_EQ(person.returnKind(), kind.kind);
            if (filing != Filing::Files && !person.firstFormItem(row.form)) {
                ASSERT_TRUE(addedByThePerson(person, row.form));
            }
            family.Calculate(-1, nullptr);
            const STRUCT_FORMDATA_ITEM_2004 *entry = person.firstFormItem(row.form);
            switch (filing) {
            case Filing::Files:
                EXPECT_TRUE(entry);
                break;
            case Filing::Refuses:
                EXPECT_FALSE(entry);
                break;
            case Filing::KeepsOff:
                ASSERT_TRUE(entry);
                EXPECT_FALSE(entry->data->refusedLine().IsEmpty());
                break;
            case Filing::Open:
                break;
            }
        }
    }
}

// T1206 is for a person resident in Canada at the end of the year (s. 120.4(1), a specified
// individual). 1,000 of other split income (line 3): a resident's return deducts it on line 23200
// and taxes it at 33 % on line 40424, 330.00; one who left during the year, a non-resident's and
// a section 217 return take nothing of the form, and the checks say why.
TEST(ReturnKindForms, only_a_resident_at_the_end_of_the_year_takes_the_tax_on_split_income)
{
    const struct
    {
        ReturnKind kind;
        double line23200, line40424;
        const char *why;
    } rows[] = {
        {ReturnKind::ResidentAllYear, 1000.0, 330.0, nullptr},
        {ReturnKind::Immigrant, 1000.0, 330.0, nullptr},
        {ReturnKind::DeemedResident, 1000.0, 330.0, nullptr},
        {ReturnKind::Emigrant, 0.0, 0.0, "you left Canada during the year"},
        {ReturnKind::NonResident, 0.0, 0.0, "this is a non-resident's return"},
        {ReturnKind::Section217, 0.0, 0.0, "this is a non-resident's return under section 217"},
    };
    for (const auto &row : rows) {
        const KindOfReturn *kind = nullptr;
        for (const KindOfReturn &each : kindsOfReturn) {
            if (each.kind == row.kind)
                kind = &each;
        }
        ASSERT_TRUE(kind);
        SCOPED_TRACE(kind->name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        kind->start(person);
        auto *t1206 = dynamic_cast<TaxData_T1206New *>(addedByThePerson(person, Form::T1206));
        ASSERT_TRUE(t1206);
        t1206->fld_other_split_income = 1000.0;
        family.Calculate(-1, nullptr);
        const TaxData_T1New &t1 = KindOfReturn::t1Of(person);
        EXPECT_NEAR(t1.fld_ws_23200.fld_ws_232_6836.value, row.line23200, 0.005);
        EXPECT_NEAR(t1.fld_40424.value, row.line40424, 0.005);
        // What the person entered stays.
        ASSERT_EQ(person.GetFormData(Form::T1206, false), t1206);
        EXPECT_DOUBLE_EQ(t1206->fld_other_split_income.value, 1000.0);
        const QString message = QStringLiteral("You do not file Form T1206 (tax on split income): "
                                               "it is for a person resident in Canada at the end "
                                               "of the year, and %1, so the return takes none of "
                                               "its amounts.")
                                    .arg(QString::fromLatin1(row.why ? row.why : ""));
        std::list<CString> warnings;
        t1206->Warning(warnings);
        const QStringList expected = row.why ? QStringList {message} : QStringList {};
        QStringList said;
        for (const CString &warning : warnings)
            said << warning.toQString();
        EXPECT_EQ(said, expected);
        EXPECT_EQ(t1206->refusedLine().toQString(), row.why ? message : QString());
    }
}

} // namespace

// Told a kind that keeps T1206 off, then the kind again of a resident all year: a departure date
// typed and emptied again gives the return its tax on split income back, 33 % of 1,000 on line
// 40424.
TEST(ReturnKindForms, a_form_kept_off_counts_again_once_the_kind_takes_it)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &person = filerOf(family);
    startSingleReturn(person, Province::ON);
    TaxData_T1New &t1 = KindOfReturn::t1Of(person);
    t1.fld_DODepart = QDate(2023, 7, 1);
    auto *t1206 = dynamic_cast<TaxData_T1206New *>(addedByThePerson(person, Form::T1206));
    ASSERT_TRUE(t1206);
    t1206->fld_other_split_income = 1000.0;
    family.Calculate(-1, nullptr);
    EXPECT_NEAR(t1.fld_40424.value, 0.0, 0.005);
    t1.fld_DODepart = QDate();
    family.Calculate(-1, nullptr);
    EXPECT_NEAR(t1.fld_40424.value, 330.0, 0.005);
    EXPECT_TRUE(t1206->refusedLine().IsEmpty());
}
