// What a new record of every federal form and slip kind starts its typable fields at: the
// field's declared default, or the form's fill from the return, so that a value equal to it in
// an older file counts as typed by nobody, and a field set back to its default holds what a new
// record holds.
#include "IndividualTaxData.h"

#include "CFamilyTaxData.h"
#include "CField.h"
#include "CFloatField.h"
#include "CMultiProvsTaxMgr.h"
#include "CPreparerSettings.h"
#include "FormRecord.h"
#include "GlobalTables.h"
#include "NewFormFills.h"
#include "OlderFileRecord.h"
#include "PageEntries.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SamplePreparerSettings.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "TaxData_T776New.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using NewRecordVisit = std::function<void(const std::string &kind, CTaxData_Form &record)>;

// Every federal form and slip kind the program makes, a new record of each.
void forEachNewRecord(const NewRecordVisit &visit)
{
    for (int id = 1; id < Global_Forms_Num; ++id) {
        std::unique_ptr<CTaxData_Form> record(IndividualTaxData::AllocFedFormData(id));
        if (record)
            visit(std::string("form ") + Global_Forms_Info[id].name, *record);
    }
    for (int id = 1; id < Global_Slips_Num; ++id) {
        std::unique_ptr<CTaxData_Form> record(IndividualTaxData::AllocSlipData(id));
        if (record)
            visit(std::string("slip ") + Global_Slips_Info[id].shortName, *record);
    }
}

// The typable fields of the person's records that hold a mark, each named by its kind.
std::string markedFields(IndividualTaxData &person)
{
    std::string marked;
    const auto walk = [&marked](const std::string &kind, const CTaxData_Form &record) {
        for (const std::string_view key : PageEntries::typableKeys(record)) {
            const CField *field = record.FindField(key);
            if (field && field->typedByPerson())
                marked += kind + ' ' + std::string(key) + '\n';
        }
    };
    for (const STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList())
        walk(std::string("form ") + Global_Forms_Info[entry->type].name, *entry->data);
    for (const STRUCT_SLIPDATA_ITEM_2004 *entry : person.getSlipList())
        walk(std::string("slip ") + Global_Slips_Info[entry->type].shortName, *entry->data);
    return marked;
}

// A return whose T1 and preparer settings give every fill something to take.
class NewRecordsOfAnOlderFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CPreparerSettings::instance().clear();
        giveSamplePreparerSettings();

        filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident, "Marie", QDate(1970, 3, 14));
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
        t1->fld_LastName = "Roy";
        t1->fld_SinNum = "046454286";
        t1->fld_Addr = "12 Elm St";
        t1->fld_LargerCity = "Paris";
        t1->fld_PostCode = "75001";
        t1->fld_Phone = "(613)-5551234";
        t1->fld_CountryCode3 = "FRA";
    }
    void TearDown() override { CPreparerSettings::instance().clear(); }

    // A new record of every federal form kind the return does not hold yet, and of every slip
    // kind, made as the person adds them, then held as an older file holds them.
    std::vector<CTaxData_Form *> addEveryKindAsAnOlderFileHoldsIt()
    {
        std::vector<CTaxData_Form *> added;
        for (int id = 1; id < Global_Forms_Num; ++id) {
            const STRUCT_FORM_INFO &info = Global_Forms_Info[id];
            if (info.province != Province::None || info.expired || filer->GetCountOfForm(id) > 0)
                continue;
            if (STRUCT_FORMDATA_ITEM_2004 *entry
                = filer->NewFormDataItem(Form::Kind(id), 0, true, 0, true))
                added.push_back(entry->data);
        }
        for (int id = 1; id < Global_Slips_Num; ++id) {
            if (STRUCT_SLIPDATA_ITEM_2004 *entry = filer->NewSlipData(id, 0, 0))
                added.push_back(entry->data);
        }
        for (CTaxData_Form *record : added)
            EXPECT_TRUE(holdAsOlderFileHoldsIt(*record));
        return added;
    }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = nullptr;
};

} // namespace

// Every fill names a field of its form: one that does not would fill nothing and tell nothing.
TEST(NewRecordStarts, every_fill_names_a_field_of_its_form)
{
    std::string unknown;
    for (const auto &[formId, key] : NewFormFills::declared()) {
        std::unique_ptr<CTaxData_Form> record(IndividualTaxData::AllocFedFormData(formId));
        if (!record || !record->FindField(key))
            unknown += std::string(Global_Forms_Info[formId].name) + ' ' + std::string(key) + '\n';
    }
    EXPECT_EQ(unknown, "");
}

// A record of every kind holding only what a new one starts with, its defaults and its fills
// from the return (the statements' name and SIN, the T1135's address, the T183's preparer),
// holds nothing the person typed: the take-back may remove it, and the first save marks
// nothing. A filled field the person changed is theirs.
TEST_F(NewRecordsOfAnOlderFile, a_new_record_of_every_kind_holds_nothing_the_person_typed)
{
    const std::vector<CTaxData_Form *> added = addEveryKindAsAnOlderFileHoldsIt();
    ASSERT_FALSE(added.empty());
    std::string typed;
    for (CTaxData_Form *record : added) {
        ASSERT_FALSE(record->typedMarksRecorded());
        if (filer->holdsTypedValue(*record))
            typed
                += (record->getObjectKind() == CTaxData_Form::KindSlip
                           ? std::string("slip ") + Global_Slips_Info[record->getTypeId()].shortName
                           : std::string("form ") + Global_Forms_Info[record->getTypeId()].name)
                + '\n';
    }
    EXPECT_EQ(typed, "");

    auto *t776 = dynamic_cast<TaxData_T776New *>(filer->firstForm(Form::T776));
    ASSERT_NE(t776, nullptr);
    EXPECT_EQ(t776->fld_name.value, "Marie Roy");
    EXPECT_FALSE(filer->holdsTypedValue(*t776));
    t776->fld_SIN = "130692544";
    EXPECT_TRUE(filer->holdsTypedValue(*t776));

    CFamilyTaxData opened(MultiProvsTaxMgrMode_File);
    ASSERT_EQ(loadFromBytes(opened, saveToBytes(family)), 0);
    EXPECT_EQ(
        markedFields(*opened._getIndvTaxData(CFamilyTaxData::FilerIndex)), "form T776 fld_SIN\n");
}

TEST(NewRecordStarts, every_typable_field_of_a_new_record_holds_its_declared_default)
{
    int typableFields = 0;
    std::string away;
    forEachNewRecord([&](const std::string &kind, CTaxData_Form &record) {
        for (const std::string_view key : PageEntries::typableKeys(record)) {
            const CField *field = record.FindField(key);
            if (!field)
                continue;
            ++typableFields;
            if (!field->holdsDefault())
                away += kind + ' ' + std::string(key) + " starts at ["
                    + field->toString().toStdString() + "]\n";
        }
    });
    EXPECT_GT(typableFields, 0) << "the layout named no typable field";
    EXPECT_EQ(away, "");
}

TEST(NewRecordStarts, a_record_whose_typable_fields_are_set_back_to_their_defaults_is_a_new_one)
{
    std::string differing;
    forEachNewRecord([&](const std::string &kind, CTaxData_Form &record) {
        const QByteArray start = writeFormRecord(record, FileVersion::Current);
        for (const std::string_view key : PageEntries::typableKeys(record))
            if (CField *field = record.FindField(key))
                field->ResetToDefault();
        if (writeFormRecord(record, FileVersion::Current) != start)
            differing += kind + '\n';
    });
    EXPECT_EQ(differing, "");
}

// The roll-over sets a carried form's amounts back to their defaults, but the months a new form
// starts at the whole year come back unanswered, as they always have: kept only where the person
// asked to keep everything.
TEST(NewRecordStarts, the_roll_over_leaves_the_months_of_a_carried_form_unanswered)
{
    struct Case
    {
        const char *kind;
        ENUMTYPE_FORM formId;
        const char *key;
    };
    const Case cases[] = {
        {"T1032 line 68030", Form::T1032, "fld_68030"},
        {"RC269 line A", Form::RC269, "fld_cpp_months"},
    };
    for (const Case &c : cases) {
        for (const bool keepAll : {false, true}) {
            std::unique_ptr<CTaxData_Form> record(IndividualTaxData::AllocFedFormData(c.formId));
            ASSERT_TRUE(record) << c.kind;
            auto *months = dynamic_cast<CFloatField *>(record->FindField(c.key));
            ASSERT_TRUE(months) << c.kind;
            ASSERT_TRUE(months->readFromString("7"));
            record->ChangeToNewYearData(keepAll);
            EXPECT_EQ(months->value, keepAll ? 7.0 : 0.0)
                << c.kind << (keepAll ? ", everything kept" : "");
        }
    }
}
