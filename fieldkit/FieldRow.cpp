#include "FieldRow.h"

#include "CTaxData_Form.h"

#include <cstdio>
#include <string>

void FieldRow::registerField(CField &field, const char *column)
{
    // On the stack: a form builds hundreds of row keys each time it is made.
    char key[128];
    const bool bare = *column == '\0';
    const int length = bare ? std::snprintf(key, sizeof key, "%s_%d", m_stem, m_number)
                            : std::snprintf(key, sizeof key, "%s_%s_%d", m_stem, column, m_number);
    if (length > 0 && size_t(length) < sizeof key) {
        m_owner->registerField(field, key);
        return;
    }
    const std::string middle = bare ? std::string("_") : '_' + std::string(column) + '_';
    m_owner->registerField(field, (m_stem + middle + std::to_string(m_number)).c_str());
}
