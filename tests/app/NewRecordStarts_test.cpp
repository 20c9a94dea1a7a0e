// What a new record of every federal form and slip kind starts its typable fields at: the
// field's declared default, so that a value equal to it in an older file counts as typed by
// nobody, and a field set back to its default holds what a new record holds.
#include "IndividualTaxData.h"

#include "CField.h"
#include "CFloatField.h"
#include "FormRecord.h"
#include "GlobalTables.h"
#include "PageEntries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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

} // namespace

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
