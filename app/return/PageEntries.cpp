#include "PageEntries.h"

#include "GlobalTables.h"
#include "PrintedLayout.h"
#include "TypableKeysTable.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QByteArray>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using Keys = CTaxData_Form::TypableKeys;

// A kind's keys are looked up by its layout name when a record of it is first asked of: a return
// holds few kinds, and thousands of slips of one.
class Entries
{
public:
    Keys of(int kind, int id)
    {
        std::vector<std::optional<Keys>> &found
            = kind == _STRUCT_FORM_VALIDATE_INFO::KindForm ? m_forms : m_slips;
        std::optional<Keys> &keys = found[size_t(id)];
        if (!keys) {
            const QByteArray name = PrintedLayout::nameOf(kind, id).toUtf8();
            keys = TypableKeysTable::of(std::string_view(name.constData(), size_t(name.size())));
        }
        return *keys;
    }

private:
    std::vector<std::optional<Keys>> m_forms = std::vector<std::optional<Keys>>(Global_Forms_Num);
    std::vector<std::optional<Keys>> m_slips = std::vector<std::optional<Keys>>(Global_Slips_Num);
};

} // namespace

CTaxData_Form::TypableKeys PageEntries::typableKeys(const CTaxData_Form &record)
{
    // Asked from the calculation, which runs on the program's one thread.
    static Entries entries;
    const int id = record.getTypeId();
    int kind = 0;
    std::size_t count = 0;
    if (record.getObjectKind() == CTaxData_Form::KindForm) {
        kind = _STRUCT_FORM_VALIDATE_INFO::KindForm;
        count = Global_Forms_Num;
    } else if (record.getObjectKind() == CTaxData_Form::KindSlip) {
        kind = _STRUCT_FORM_VALIDATE_INFO::KindSlip;
        count = Global_Slips_Num;
    }
    if (!kind || id <= 0 || size_t(id) >= count)
        return {};
    return entries.of(kind, id);
}
