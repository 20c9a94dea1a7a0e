#include "formDisplayName.h"

#include "CTaxData_Form.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"

#include <gtest/gtest.h>

namespace {

// A form that names itself, as statements do after their business name.
class NamedForm : public CTaxData_Form
{
public:
    NamedForm(ENUMTYPE_FORM formId, const char *name)
        : CTaxData_Form(formId)
        , m_name(name)
    { }
    void GetDisplayName(CString &name) override { name = m_name; }

private:
    CString m_name;
};

} // namespace

TEST(formDisplayName, names_entries_by_table_name_own_name_and_id)
{
    NamedForm t1(1, "ignored for a single form");
    NamedForm store(125, "Corner store");
    NamedForm unnamed(125, "");
    const struct
    {
        bool markShared;
        STRUCT_FORMDATA_ITEM_2004 entry;
        const char *expected;
    } cases[] = {
        {true, {1, 100, 7, &t1}, "S-T1"},
        {true, {1, 100, 0, &t1}, "T1"},
        {false, {1, 100, 7, &t1}, "T1"},
        {false, {125, 107, 0, &store}, "T2125 - Corner store (107)"},
        {true, {125, 107, 3, &store}, "S-T2125 - Corner store (107)"},
        {false, {125, 108, 0, &unnamed}, "T2125"},
    };
    for (const auto &c : cases) {
        STRUCT_FORMDATA_ITEM_2004 entry = c.entry;
        CString text;
        formDisplayName(c.markShared, &entry, text);
        EXPECT_EQ(text, c.expected);
    }
}
