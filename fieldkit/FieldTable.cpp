#include "FieldTable.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace {
std::mutex s_mutex;
// Tables by their first key; no two have the same.
std::unordered_map<std::string_view, FieldTable *> s_roots;

// Every record starts by finding its root; a literal first key finds it here without the lock
// and the hash. Entries are never freed (a slot may be read while it is replaced) and at most
// one is made for each literal and root.
struct StaticRoot
{
    const char *key;
    const FieldTable *table;
};
std::deque<StaticRoot> s_rootEntries;
std::unordered_map<const char *, const StaticRoot *> s_staticRoots;
constexpr size_t kRootSlots = 512;
std::atomic<const StaticRoot *> s_rootSlots[kRootSlots];

std::atomic<const StaticRoot *> &rootSlot(const char *key)
{
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    return s_rootSlots[((bits >> 3) ^ (bits >> 12)) % kRootSlots];
}

void rememberStaticRoot(const char *key, const FieldTable *table)
{
    const StaticRoot *&entry = s_staticRoots[key];
    if (!entry || entry->table != table) {
        s_rootEntries.push_back(StaticRoot {key, table});
        entry = &s_rootEntries.back();
    }
    rootSlot(key).store(entry, std::memory_order_release);
}
} // namespace

const FieldTable *FieldTable::next(
    const FieldTable *table, int count, const char *key, bool staticKey)
{
    // The common case, the next object of a known class, reads without locking. A table grows
    // only while the first objects of its classes are built; the program builds records on one
    // thread, the lock keeps the tables themselves whole.
    if (table && count < table->size() && table->holds(count, key))
        return table;
    if (!table && staticKey) {
        // The text is still compared once: a slot outlives a library that was unloaded.
        const StaticRoot *known = rootSlot(key).load(std::memory_order_acquire);
        if (known && known->key == key && known->table->holds(0, key))
            return known->table;
    }

    std::lock_guard<std::mutex> lock(s_mutex);
    const std::vector<std::pair<int, FieldTable *>> *branches = nullptr;
    if (table) {
        if (count < table->size() && table->holds(count, key))
            return table;
        branches = &table->m_branches;
    }
    auto matches = [&](const FieldTable *t) {
        return count < t->size() && t->holds(count, key);
    };
    if (branches) {
        for (const auto &branch : *branches) {
            if (branch.first == count && matches(branch.second))
                return branch.second;
        }
    } else {
        auto root = s_roots.find(key);
        if (root != s_roots.end()) {
            if (staticKey)
                rememberStaticRoot(key, root->second);
            return root->second;
        }
    }

    auto *mutableTable = const_cast<FieldTable *>(table);
    if (table && count == table->size()) {
        mutableTable->append(key, staticKey ? key : nullptr);
        return table;
    }
    auto *made = new FieldTable;
    for (int i = 0; i < count; ++i)
        made->append(table->m_keys[size_t(i)].c_str(), table->m_static[size_t(i)]);
    made->append(key, staticKey ? key : nullptr);
    if (table) {
        mutableTable->m_branches.emplace_back(count, made);
    } else {
        s_roots.emplace(made->key(0), made);
        if (staticKey)
            rememberStaticRoot(key, made);
    }
    return made;
}

bool FieldTable::holds(int index, const char *key) const
{
    return std::strcmp(m_flat[size_t(index)]->c_str(), key) == 0;
}

void FieldTable::forgetStaticKeys()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    for (std::atomic<const StaticRoot *> &slot : s_rootSlots)
        slot.store(nullptr, std::memory_order_release);
    s_staticRoots.clear();
    std::vector<FieldTable *> pending;
    for (const auto &root : s_roots)
        pending.push_back(root.second);
    while (!pending.empty()) {
        FieldTable *table = pending.back();
        pending.pop_back();
        std::fill(table->m_static.begin(), table->m_static.end(), nullptr);
        for (const auto &branch : table->m_branches)
            pending.push_back(branch.second);
    }
}

int FieldTable::indexOf(std::string_view key) const
{
    auto it = m_index.find(key);
    return it == m_index.end() ? -1 : it->second;
}

void FieldTable::append(const char *key, const char *staticKey)
{
    m_keys.emplace_back(key);
    m_flat.push_back(&m_keys.back());
    m_static.push_back(staticKey);
    m_count = int(m_keys.size());
    const bool fresh = m_index.emplace(std::string_view(m_keys.back()), size() - 1).second;
    Q_ASSERT_X(fresh, "FieldTable", key);
    Q_UNUSED(fresh);
}
