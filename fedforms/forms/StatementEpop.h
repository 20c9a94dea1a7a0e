#pragma once

#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"

#include <array>
#include <cstddef>

class CTaxData_Form;

// The eligible persons or partnerships that share the immediate expensing limit, the same eight
// rows in every income statement.
class StatementEpop
{
public:
    static constexpr int kRows = 8;

    StatementEpop() = default;
    StatementEpop(const StatementEpop &) = delete;
    StatementEpop &operator=(const StatementEpop &) = delete;

    void registerEpop(CTaxData_Form &form);

    // fld_epop_pcnt_total = the sum of the eight percentages; the allocated limit stays an entry.
    void calculateEpop();

    // One person or partnership, stored as "fld_epop_<column>_<row>".
    struct Row
    {
        CStringField name {FieldOptions().maxLength(80)};
        CStringField id {FieldOptions().maxLength(20)};
        CPercentField pcnt {FieldOptions().noEntry()};
    };
    // 1 to kRows.
    Row &epopRow(int number) { return m_rows[std::size_t(number - 1)]; }

    CPercentField fld_epop_pcnt_total {FieldOptions().noEntry()};
    CFloatField fld_epop_limit {};

private:
    std::array<Row, kRows> m_rows;
};
