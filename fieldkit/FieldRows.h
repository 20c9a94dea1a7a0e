#pragma once

#include <array>
#include <cstddef>
#include <utility>

class CTaxData_Form;

// The numbered rows First..First+Count-1 of one table of a form, each a Row (a FieldRow)
// registered in turn under the table's key stem, so the stored order is the first row's cells,
// then the next row's, and so on. A table whose first line is declared apart starts at 2.
template <class Row, int Count, int First = 1>
class FieldRows
{
public:
    static constexpr int kRows = Count;
    static constexpr int kFirst = First;

    FieldRows(CTaxData_Form *owner, const char *stem)
        : FieldRows(owner, stem, std::make_integer_sequence<int, Count>())
    { }
    FieldRows(const FieldRows &) = delete;
    FieldRows &operator=(const FieldRows &) = delete;

    // First to First+Count-1.
    Row &row(int number) { return m_rows[std::size_t(number - First)]; }
    const Row &row(int number) const { return m_rows[std::size_t(number - First)]; }
    Row *begin() { return m_rows.data(); }
    Row *end() { return m_rows.data() + Count; }
    const Row *begin() const { return m_rows.data(); }
    const Row *end() const { return m_rows.data() + Count; }

private:
    template <int... Index>
    FieldRows(CTaxData_Form *owner, const char *stem, std::integer_sequence<int, Index...>)
        : m_rows {{Row {owner, stem, Index + First}...}}
    { }

    std::array<Row, Count> m_rows;
};
