// Fields registered where they are declared: plain members, numbered rows, field groups and a
// base's block placed among them keep the stored order of their declarations.
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldGroup.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "HeldFields.h"
#include "RegistrationPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A block held in a base and registered by the form where it chooses.
struct Block
{
    CFloatField total {};
    void registerBlock(CTaxData_Form &form) { form.registerField(total, "fld_total"); }
};

class RowsForm : public CTaxData_Form, public Block
{
public:
    RowsForm()
        : CTaxData_Form(Form::T1)
    { }

    // Columns several row types end with: keyed by the row.
    struct Columns : FieldGroup<FieldRow>
    {
        using FieldGroup::FieldGroup;
        CStringField note {this, "note", FieldOptions().maxLength(20)};
    };
    struct Row : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField name {this, "name", FieldOptions().maxLength(40)};
        Columns columns {this};
        CFloatField amount {this, "amount", FieldOptions().defaultValue(5.0)};
    };
    // Fields several forms declare alike: keyed as they stand.
    struct Header : FieldGroup<CTaxData_Form>
    {
        using FieldGroup::FieldGroup;
        CStringField title {this, "fld_title", FieldOptions().maxLength(20)};
    };

    CFloatField fld_first {this, "fld_first", FieldOptions().code(100)};
    Header fld_header {this};
    FieldRows<Row, 3> fld_item_rows {this, "fld_item"};
    RegistrationPoint m_blockHere {[this] {
        registerBlock(*this);
    }};
    CFloatField fld_last {this, "fld_last"};
};

// A block held in a base whose fields name their keys where they are declared.
struct HeldBlock
{
    HeldFields m_held;
    CFloatField first {&m_held, "fld_held_a"};
    CStringField second {&m_held, "fld_held_b", FieldOptions().maxLength(10)};
};

// The base is built before the form's own fields, yet its fields are stored where it is placed.
class HeldForm : public CTaxData_Form, public HeldBlock
{
public:
    HeldForm()
        : CTaxData_Form(Form::T1)
    { }

    CFloatField fld_before {this, "fld_before"};
    RegistrationPoint m_heldHere {[this] {
        m_held.registerWith(*this);
    }};
    CFloatField fld_after {this, "fld_after"};
};

// Rows whose amount is keyed by the stem and row number alone.
class BareForm : public CTaxData_Form
{
public:
    BareForm()
        : CTaxData_Form(Form::T1)
    { }

    struct Row : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField text {this, "text", FieldOptions().maxLength(20)};
        CFloatField amount {this, ""};
    };
    FieldRows<Row, 2> box_rows {this, "box"};
};

std::vector<std::string> keysOf(const CTaxData_Form &form)
{
    std::vector<std::string> keys;
    for (const CField *field : form.fields())
        keys.push_back(field->GetKey());
    return keys;
}

} // namespace

TEST(FieldRows, register_in_declaration_order_with_row_keys)
{
    RowsForm form;
    const std::vector<std::string> expected = {"fld_first",
        "fld_title",
        "fld_item_name_1",
        "fld_item_note_1",
        "fld_item_amount_1",
        "fld_item_name_2",
        "fld_item_note_2",
        "fld_item_amount_2",
        "fld_item_name_3",
        "fld_item_note_3",
        "fld_item_amount_3",
        "fld_total",
        "fld_last"};
    EXPECT_EQ(keysOf(form), expected);
    // A second object of the class keys its fields alike (the shared key table).
    RowsForm again;
    EXPECT_EQ(keysOf(again), expected);
}

TEST(FieldRows, row_numbers_reach_their_own_fields)
{
    RowsForm form;
    form.fld_item_rows.row(2).amount = 12.5;
    form.fld_item_rows.row(3).name = "third";
    EXPECT_EQ(form.FindField("fld_item_amount_2"), &form.fld_item_rows.row(2).amount);
    EXPECT_EQ(form.FindField("fld_item_note_2"), &form.fld_item_rows.row(2).columns.note);
    EXPECT_DOUBLE_EQ(form.fld_item_rows.row(1).amount.value, 5.0);
    EXPECT_EQ(form.fld_item_rows.row(3).number(), 3);
    int count = 0;
    for (const RowsForm::Row &row : form.fld_item_rows)
        count += row.number();
    EXPECT_EQ(count, 1 + 2 + 3);
    EXPECT_EQ(form.FindField("fld_item_name_3")->toString().toStdString(), "third");
}

TEST(FieldRows, a_base_held_block_is_stored_where_the_form_places_it)
{
    HeldForm form;
    const std::vector<std::string> expected
        = {"fld_before", "fld_held_a", "fld_held_b", "fld_after"};
    EXPECT_EQ(keysOf(form), expected);
    EXPECT_EQ(form.FindField("fld_held_b"), &form.second);
}

TEST(FieldRows, a_cell_of_empty_column_is_keyed_by_stem_and_row_number)
{
    BareForm form;
    const std::vector<std::string> expected = {"box_text_1", "box_1", "box_text_2", "box_2"};
    EXPECT_EQ(keysOf(form), expected);
    EXPECT_EQ(form.FindField("box_2"), &form.box_rows.row(2).amount);
}
