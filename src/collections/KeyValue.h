#pragma once

#include <utility>

namespace Zelkor::Collections {

// One entry of an OrderedMap. Entries are shared objects: the map hands out the same
// entry it holds, so a caller may change `Value` in place. `Key` must not change while
// the entry is in a map.
template <class TKey, class TValue>
class KeyValue {
public:
    KeyValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    TKey Key;
    TValue Value;
};

}  // namespace Zelkor::Collections
