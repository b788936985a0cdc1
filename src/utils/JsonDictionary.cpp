/*
 * Keeps a vector of entries for order and a hash index from key to vector position for look-up.
 * Set, Remove and Clear change both together, because each index value must stay the position of
 * its key's entry.
 */
#include "utils/JsonDictionary.h"

#include "platform/core/Exceptions.h"

namespace Zelkor::Utils {

JsonDictionary::JsonDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

bool JsonDictionary::ContainsKey(const std::string& key) const {
    return index_.contains(key);
}

const JsonValue* JsonDictionary::Find(const std::string& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

// The pointer goes into the vector: adding a key may reallocate it and removing one shifts
// entries, so don't hold it across either.
JsonValue* JsonDictionary::Find(const std::string& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

const JsonValue& JsonDictionary::Get(const std::string& key) const {
    if (const JsonValue* value = Find(key)) return *value;
    throw Platform::KeyNotFoundException("The given key '" + key +
                                         "' was not present in the dictionary.");
}

void JsonDictionary::Set(const std::string& key, JsonValue value) {
    auto [slot, added] = index_.try_emplace(key, entries_.size());
    if (added) {
        // The index already has the key; if appending throws, it is taken out again, or it would
        // point past the last entry.
        try {
            entries_.emplace_back(key, std::move(value));
        } catch (...) {
            index_.erase(slot);
            throw;
        }
    } else {
        entries_[slot->second].second = std::move(value);
    }
}

bool JsonDictionary::Remove(const std::string& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    // Read before the erase, which invalidates the iterator.
    const std::size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Later entries moved down one: removing a from a, b, c turns b from 1 to 0 and c from 2 to 1.
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
}

void JsonDictionary::Clear() noexcept {
    entries_.clear();
    index_.clear();
}

bool operator==(const JsonDictionary& a, const JsonDictionary& b) {
    if (a.Count() != b.Count()) return false;
    // With equal counts and unique keys, checking one direction is enough.
    for (const auto& [key, value] : a) {
        const JsonValue* other = b.Find(key);
        if (other == nullptr || !(*other == value)) return false;
    }
    return true;
}

}  // namespace Zelkor::Utils
