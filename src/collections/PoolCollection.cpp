/*
 * Forwards each whole-collection question or order to the pools one by one, reaching them through
 * Pool(), which checks the slot first. A bad slot therefore throws out of the loop, and in
 * ReturnAll the pools before it have already been returned.
 */
#include "collections/PoolCollection.h"

namespace Zelkor::Collections {

void PoolCollection::ReturnAll() {
    for (int i = 0; i < static_cast<int>(pools.size()); ++i) Pool(i).ReturnAll();
}

bool PoolCollection::HasActiveObjects() const {
    for (int i = 0; i < static_cast<int>(pools.size()); ++i) {
        // Stops at the first busy pool, so later slots go unchecked; an empty list gives false.
        if (Pool(i).HasActiveObjects()) return true;
    }
    return false;
}

GameObjectPool& PoolCollection::Pool(int index) const {
    if (index < 0 || index >= static_cast<int>(pools.size())) {
        throw Platform::IndexOutOfRangeException("The pool index " + std::to_string(index) +
                                                 " is outside the " + std::to_string(pools.size()) +
                                                 " pools");
    }
    if (pools[static_cast<std::size_t>(index)] == nullptr) {
        throw Platform::NullValueException("The pool at index " + std::to_string(index) +
                                           " is missing");
    }
    return *pools[static_cast<std::size_t>(index)];
}

}  // namespace Zelkor::Collections
