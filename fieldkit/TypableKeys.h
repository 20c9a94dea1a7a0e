#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The keys of the fields a record's pages let the person type into, as a view of keys held
// elsewhere for as long as the view is asked (the table built with the pages holds them for the
// program's life): a return of thousands of slips asks each slip by them, and no key is copied.
class TypableKeys
{
public:
    TypableKeys() = default;
    TypableKeys(const std::string_view *first, std::size_t count)
        : m_first(first)
        , m_count(count)
    { }
    // The keys a list holds, which outlives the view.
    TypableKeys(const std::vector<std::string_view> &keys)
        : m_first(keys.data())
        , m_count(keys.size())
    { }

    const std::string_view *begin() const { return m_first; }
    const std::string_view *end() const { return m_first + m_count; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    const std::string_view *m_first = nullptr;
    std::size_t m_count = 0;
};
