#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "utils/JsonValue.h"

namespace Zelkor::Utils {

// A JSON object: texts mapped to values. Entries are kept in the order their keys were
// first added; replacing the value of a present key keeps its place, so a document read
// and written again keeps its key order. Look-up by key is a hash look-up.
class JsonDictionary {
public:
    using Entry = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    JsonDictionary() = default;
    // The entries in the given order; a later duplicate key replaces the earlier value.
    JsonDictionary(std::initializer_list<Entry> entries);

    int Count() const noexcept { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const std::string& key) const;

    // The value under `key`, or a null pointer when the key is absent.
    const JsonValue* Find(const std::string& key) const;
    JsonValue* Find(const std::string& key);
    // The value under `key`; a key-not-found error when the key is absent.
    const JsonValue& Get(const std::string& key) const;

    // Adds the entry at the end, or replaces the value of the present key in place.
    void Set(const std::string& key, JsonValue value);
    // Removes the entry; false when the key was absent.
    bool Remove(const std::string& key);
    void Clear() noexcept;

    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

    // The same keys with equal values, whatever their order.
    friend bool operator==(const JsonDictionary& a, const JsonDictionary& b);

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Zelkor::Utils
