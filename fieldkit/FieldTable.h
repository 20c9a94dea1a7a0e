#pragma once

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The keys of a record's fields in registration order, shared by every record that registers
// the same keys in the same order (in practice: every object of one class). Records of classes
// that extend a common base share the base's entries up to where they part. Tables live for the
// whole program; entries never move, so a field may hold the address of its key.
class FieldTable
{
public:
    FieldTable(const FieldTable &) = delete;
    FieldTable &operator=(const FieldTable &) = delete;

    // The table a record continues in after registering key as its field number count, having
    // registered its first count fields in table (none yet: nullptr).
    // staticKey: key lives in static storage (a literal), so its address alone can answer the
    // next objects' registrations at this place.
    static const FieldTable *next(
        const FieldTable *table, int count, const char *key, bool staticKey = false);

    int size() const { return m_count; }
    // The stored key at index when it is key, else nullptr: the next object of a known class
    // registers the same keys in the same places, so this answers almost every registration.
    const std::string *keyAt(int index, const char *key) const
    {
        if (index >= m_count)
            return nullptr;
        const std::string *held = m_flat[size_t(index)];
        return std::strcmp(held->c_str(), key) == 0 ? held : nullptr;
    }
    // The same for a key in static storage, by its address only: the first object of a class
    // left its literals' addresses here. nullptr means "not known", not "different".
    const std::string *staticKeyAt(int index, const char *key) const
    {
        return index < m_count && m_static[size_t(index)] == key ? m_flat[size_t(index)] : nullptr;
    }
    // Notes the literal's address at index once its text matched there and no address is held.
    void learnStaticKey(int index, const char *key) const
    {
        if (index < m_count && !m_static[size_t(index)])
            m_static[size_t(index)] = key;
    }
    // An unloaded library takes its literals with it, and another library may be loaded at
    // their addresses: every address is forgotten, and the next objects learn them by their text.
    static void forgetStaticKeys();
    const std::string &key(int index) const { return *m_flat[size_t(index)]; }
    // The index of key, or -1.
    int indexOf(std::string_view key) const;

private:
    FieldTable() = default;
    void append(const char *key, const char *staticKey);
    bool holds(int index, const char *key) const;

    std::deque<std::string> m_keys;
    // The keys' addresses side by side: the deque's own indexing costs more than the compare.
    std::vector<const std::string *> m_flat;
    // Side by side with them: the address of the literal the key was first registered from, or
    // nullptr when it came from a built text.
    mutable std::vector<const char *> m_static;
    int m_count = 0;
    std::unordered_map<std::string_view, int> m_index;
    // Tables that hold the first n keys of this one and then another key: (n, table).
    std::vector<std::pair<int, FieldTable *>> m_branches;
};
