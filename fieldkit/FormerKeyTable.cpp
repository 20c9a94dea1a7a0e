#include "FormerKeyTable.h"

#include <cstdint>
#include <mutex>

namespace {
std::mutex s_mutex;

// The entries last reached, by the address of the former key named and the entry left: a class
// names its former keys from literals, and the steps that are not the first taken from their
// entry (the first former key of every class but one) are found here without the lock. The text
// is still compared, so a slot outlives a library that was unloaded.
constexpr size_t kStepSlots = 1024;
std::atomic<const FormerKeyTable *> s_stepSlots[kStepSlots];

std::atomic<const FormerKeyTable *> &stepSlot(const FormerKeyTable *from, const char *oldKey)
{
    const auto bits
        = reinterpret_cast<std::uintptr_t>(oldKey) ^ reinterpret_cast<std::uintptr_t>(from);
    return s_stepSlots[((bits >> 3) ^ (bits >> 13)) % kStepSlots];
}
} // namespace

FormerKeyTable::FormerKeyTable(
    const FormerKeyTable *previous, const char *newKey, const char *oldKey)
    : m_previous(previous)
    , m_newKey(newKey)
    , m_oldKey(oldKey)
{ }

const FormerKeyTable *FormerKeyTable::next(
    const FormerKeyTable *from, const char *newKey, const char *oldKey)
{
    // The common case, the next object of a known class, reads without locking. Entries are made
    // only while the first objects of their classes are built; the program builds records on one
    // thread, the lock keeps the entries themselves whole.
    if (from) {
        const FormerKeyTable *first = from->m_firstNext.load(std::memory_order_acquire);
        if (first && first->names(newKey, oldKey))
            return first;
    }
    const FormerKeyTable *known = stepSlot(from, oldKey).load(std::memory_order_acquire);
    if (known && known->m_previous == from && known->names(newKey, oldKey))
        return known;

    std::lock_guard<std::mutex> lock(s_mutex);
    // Steps from no entry at all start at a root no record holds.
    static FormerKeyTable *const root = new FormerKeyTable(nullptr, "", "");
    auto *parent = const_cast<FormerKeyTable *>(from ? from : root);
    const FormerKeyTable *found = nullptr;
    if (const FormerKeyTable *first = parent->m_firstNext.load(std::memory_order_relaxed)) {
        if (first->names(newKey, oldKey))
            found = first;
    }
    for (size_t i = 0; !found && i < parent->m_otherNexts.size(); ++i) {
        if (parent->m_otherNexts[i]->names(newKey, oldKey))
            found = parent->m_otherNexts[i];
    }
    if (!found) {
        auto *made = new FormerKeyTable(from, newKey, oldKey);
        if (!parent->m_firstNext.load(std::memory_order_relaxed))
            parent->m_firstNext.store(made, std::memory_order_release);
        else
            parent->m_otherNexts.push_back(made);
        found = made;
    }
    stepSlot(from, oldKey).store(found, std::memory_order_release);
    return found;
}

const FormerKeyTable::Keys &FormerKeyTable::keys() const
{
    if (const Keys *made = m_keys.load(std::memory_order_acquire))
        return *made;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (const Keys *made = m_keys.load(std::memory_order_relaxed))
        return *made;
    std::vector<const FormerKeyTable *> path;
    for (const FormerKeyTable *entry = this; entry; entry = entry->m_previous)
        path.push_back(entry);
    auto *made = new Keys;
    for (auto entry = path.rbegin(); entry != path.rend(); ++entry)
        (*made)[(*entry)->m_oldKey] = (*entry)->m_newKey;
    m_keys.store(made, std::memory_order_release);
    return *made;
}
