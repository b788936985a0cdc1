#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "collections/LinkedList.h"
#include "platform/core/Exceptions.h"

namespace Zelkor::Collections {

// Recycles plain objects (event records) so play does not allocate them anew. Items are
// shared objects of type T made with T's default constructor; a borrowed item is handed
// out until it is returned, and the search for a free item starts after the one borrowed
// last. When every item is in use the pool grows by `increaseBy` items, or hands out
// nothing when `increaseBy` is 0 or less.
template <class T>
class ObjectPool {
public:
    using Item = std::shared_ptr<T>;

    // Creates `poolSize` new items. A negative size is an IndexOutOfRangeException.
    ObjectPool(int poolSize, int increaseBy) : increaseBy(increaseBy) {
        if (poolSize < 0) {
            throw Platform::IndexOutOfRangeException("The pool size " + std::to_string(poolSize) +
                                                     " is negative");
        }
        mapping.reserve(static_cast<std::size_t>(poolSize));
        AddNew(poolSize);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Appends `item`, unused. A null item is a NullValueException; an item already in the
    // pool an InvalidOperationException.
    void Add(Item item) {
        CheckNotDisposed();
        if (!item) throw Platform::NullValueException("A pooled item cannot be null");
        if (mapping.count(item.get()) != 0) {
            throw Platform::InvalidOperationException(
                "An item with the same key has already been added.");
        }
        T* key = item.get();
        mapping.emplace(key, pool.AddLast(PooledItem{std::move(item), false}));
    }

    // A free item, now in use; a null pointer when none is free and the pool does not grow.
    Item Borrow() {
        CheckNotDisposed();
        if (!lastBorrowed) lastBorrowed = pool.First();
        for (NodePtr node = lastBorrowed; node; node = node->Next()) {
            if (!node->Value().isUsed) return Take(node);
        }
        for (NodePtr node = pool.First(); node && node != lastBorrowed; node = node->Next()) {
            if (!node->Value().isUsed) return Take(node);
        }
        if (increaseBy <= 0) return nullptr;
        lastBorrowed = pool.Last();
        AddNew(increaseBy);
        return Take(lastBorrowed ? lastBorrowed->Next() : pool.First());
    }

    // Marks `item` unused; an item that did not come from this pool is a
    // KeyNotFoundException.
    void Return(const Item& item) {
        CheckNotDisposed();
        auto it = mapping.find(item.get());
        if (it == mapping.end()) {
            throw Platform::KeyNotFoundException(
                "The given key was not present in the dictionary.");
        }
        it->second->Value().isUsed = false;
    }

    // Marks `item` unused when it belongs to this pool; does nothing otherwise.
    void ReturnIfContains(const Item& item) {
        CheckNotDisposed();
        auto it = mapping.find(item.get());
        if (it != mapping.end()) it->second->Value().isUsed = false;
    }

    void ReturnAll() {
        CheckNotDisposed();
        for (PooledItem& pooled : pool) pooled.isUsed = false;
    }

    bool HasActiveObjects() const {
        CheckNotDisposed();
        for (const PooledItem& pooled : pool) {
            if (pooled.isUsed) return true;
        }
        return false;
    }

    // Drops every item; the pool cannot be used afterwards (an InvalidOperationException).
    void Dispose() {
        pool.Clear();
        mapping.clear();
        lastBorrowed.reset();
        disposed = true;
    }

    int Count() const { return pool.Count(); }

private:
    struct PooledItem {
        Item item;
        bool isUsed = false;
    };
    using NodePtr = typename LinkedList<PooledItem>::NodePtr;

    void AddNew(int count) {
        for (int i = 0; i < count; ++i) Add(std::make_shared<T>());
    }

    Item Take(const NodePtr& node) {
        node->Value().isUsed = true;
        lastBorrowed = node;
        return node->Value().item;
    }

    void CheckNotDisposed() const {
        if (disposed) throw Platform::InvalidOperationException("Cannot access a disposed pool.");
    }

    LinkedList<PooledItem> pool;
    std::unordered_map<const T*, NodePtr> mapping;
    NodePtr lastBorrowed;
    int increaseBy;
    bool disposed = false;
};

}  // namespace Zelkor::Collections
