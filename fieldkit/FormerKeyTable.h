#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The former keys a record names (a key older files stored a value under, and the key of the
// field that now holds it), shared by every record that names the same ones in the same order (in
// practice: every object of one class). Each naming steps from the entry reached so far to the
// next, so a record holds only where it got to, whatever its class names conditionally. Entries
// live for the whole program and hold copies of their text: a library that named them may be
// unloaded.
class FormerKeyTable
{
public:
    using Keys = std::map<std::string, std::string, std::less<>>;

    FormerKeyTable(const FormerKeyTable &) = delete;
    FormerKeyTable &operator=(const FormerKeyTable &) = delete;

    // The entry a record reaches by naming oldKey a former key of newKey after reaching from (none
    // named yet: nullptr).
    static const FormerKeyTable *next(
        const FormerKeyTable *from, const char *newKey, const char *oldKey);

    // Former key -> key, for every naming on the way here; a former key named again takes its
    // last key, as the record's constructor said last.
    const Keys &keys() const;
    // The key named for formerKey, or nullptr.
    const std::string *keyFor(std::string_view formerKey) const
    {
        const Keys &all = keys();
        auto it = all.find(formerKey);
        return it == all.end() ? nullptr : &it->second;
    }

private:
    FormerKeyTable(const FormerKeyTable *previous, const char *newKey, const char *oldKey);
    bool names(const char *newKey, const char *oldKey) const
    {
        return m_oldKey == oldKey && m_newKey == newKey;
    }

    const FormerKeyTable *m_previous;
    const std::string m_newKey;
    const std::string m_oldKey;
    // The entries records went on to from here: the first, read without the lock, then the rest.
    std::atomic<const FormerKeyTable *> m_firstNext {nullptr};
    std::vector<const FormerKeyTable *> m_otherNexts;
    // Made at the first ask: most entries are only passed through by the records of a class.
    mutable std::atomic<const Keys *> m_keys {nullptr};
};
