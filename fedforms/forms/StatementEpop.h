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
        CStringField name {0, "", 80, FileVersion::First};
        CStringField id {0, "", 20, FileVersion::First};
        CPercentField pcnt {0.0, 0, false, FileVersion::First};
    };
    // 1 to kRows.
    Row &epopRow(int number) { return m_rows[std::size_t(number - 1)]; }

    CPercentField fld_epop_pcnt_total {0.0, 0, false, FileVersion::First};
    CFloatField fld_epop_limit {0.0, 0};

private:
    std::array<Row, kRows> m_rows;
};
