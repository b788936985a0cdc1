#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "collections/KeyValue.h"
#include "collections/LinkedList.h"
#include "collections/LinkedListTraversal.h"
#include "platform/core/Exceptions.h"
#include "utils/ValueText.h"

namespace Zelkor::Collections {

// A dictionary that keeps its entries in an order of its own and can address them by
// position: a doubly linked list of KeyValue entries (`order`, first = index 0) plus a hash
// map from each key to its list node (`mapping`). Key operations are constant expected
// time; position operations walk the list from the front, so they cost time proportional
// to the index. Not safe for concurrent use.
//
// The map also presents itself as a list of its keys: GetAt(index) yields the key at a
// position, iteration yields the keys in order, and the list operations that would add or
// replace a bare key fail. Untyped() gives the non-generic list view, whose iteration
// yields the KeyValue entries.
template <class TKey, class TValue, class Hash = std::hash<TKey>,
          class KeyEqual = std::equal_to<TKey>>
class OrderedMap {
public:
    using Entry = std::shared_ptr<KeyValue<TKey, TValue>>;
    using Node = LinkedListNode<Entry>;
    using NodePtr = std::shared_ptr<Node>;

    // Yields an entry's key.
    struct KeyOf {
        const TKey& operator()(const Entry& entry) const noexcept { return entry->Key; }
    };
    using Keys = LinkedListTraversal<Entry, KeyOf>;

    // The non-generic list view: values are passed as std::any and must hold exactly TKey
    // (anything else is an invalid-cast error).
    class UntypedList {
    public:
        explicit UntypedList(OrderedMap& map) : map_(&map) {}

        // Not supported: a bare key cannot be added.
        int Add(const std::any&) { throw NotSupported(); }
        // Not supported: a bare key cannot be inserted.
        void Insert(int, const std::any&) { throw NotSupported(); }
        bool Contains(const std::any& value) const { return map_->Contains(Cast(value)); }
        int IndexOf(const std::any& value) const { return map_->IndexOf(Cast(value)); }
        void Remove(const std::any& value) { map_->Remove(Cast(value)); }

        // The KeyValue entries in order; fails if the map changes during the iteration.
        auto begin() const { return map_->order_.begin(); }
        auto end() const { return map_->order_.end(); }

    private:
        static const TKey& Cast(const std::any& value) {
            if (const TKey* key = std::any_cast<TKey>(&value)) return *key;
            throw Platform::InvalidCastException(
                "Unable to cast the value to the key type of the map.");
        }

        OrderedMap* map_;
    };

    OrderedMap() = default;
    // An empty map whose hash map is sized for `capacity` keys.
    explicit OrderedMap(int capacity) {
        if (capacity > 0) mapping_.reserve(static_cast<std::size_t>(capacity));
    }
    // The given entries, in the given order and as the same objects. When a key occurs more
    // than once, the later entry replaces the earlier one, which leaves the map.
    explicit OrderedMap(const std::vector<Entry>& entries) {
        mapping_.reserve(entries.size());
        for (const Entry& entry : entries) {
            if (!entry) throw Platform::NullValueException("An entry of the map is null.");
            auto found = mapping_.find(entry->Key);
            if (found != mapping_.end()) {
                order_.Remove(found->second);
                found->second = order_.AddLast(entry);
            } else {
                mapping_.emplace(entry->Key, order_.AddLast(entry));
            }
        }
    }

    OrderedMap(const OrderedMap&) = delete;
    OrderedMap& operator=(const OrderedMap&) = delete;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // The number of keys.
    int Count() const noexcept { return static_cast<int>(mapping_.size()); }

    // The key of the entry at `index`.
    const TKey& GetAt(int index) const {
        NodePtr node = GetNodeAt(index);
        if (index < 0 || !node) throw OutOfRange("Attempt to get index ", index);
        return node->Value()->Key;
    }
    // Replacing the key at a position is not implemented: always fails.
    void SetAt(int, const TKey&) { throw NotImplemented(); }

    // The value stored under `key`; a key-not-found error when the key is absent.
    TValue& Get(const TKey& key) { return Find(key)->Value()->Value; }
    const TValue& Get(const TKey& key) const { return Find(key)->Value()->Value; }

    // Replaces the value of a present key (the entry keeps its position), otherwise appends.
    // Setting a value by key is this same operation.
    void Add(const TKey& key, TValue value) {
        if (Contains(key)) {
            Set(key, std::move(value));
        } else {
            UnsafeAdd(key, std::move(value));
        }
    }
    // Appends and returns true when `key` is absent; otherwise changes nothing.
    bool AddIfNotContains(const TKey& key, TValue value) {
        if (Contains(key)) return false;
        UnsafeAdd(key, std::move(value));
        return true;
    }
    // Appends a new entry without looking for `key`: the caller guarantees it is absent.
    void UnsafeAdd(const TKey& key, TValue value) {
        NodePtr node =
            order_.AddLast(std::make_shared<KeyValue<TKey, TValue>>(key, std::move(value)));
        try {
            mapping_[key] = node;
        } catch (...) {
            order_.Remove(node);
            throw;
        }
    }
    // Replaces the value of the present entry for `key`; a key-not-found error when absent.
    void Set(const TKey& key, TValue value) { Find(key)->Value()->Value = std::move(value); }

    // Puts a new entry at `index`. A present entry for `key` is removed first (so later
    // positions shift down); `index` may then be anything from 0 to Count. Out of range is
    // an index-out-of-range error, raised after that removal.
    void Insert(int index, const TKey& key, TValue value) {
        RemoveIfContains(key);
        auto entry = std::make_shared<KeyValue<TKey, TValue>>(key, std::move(value));
        NodePtr node;
        if (index == 0) {
            node = order_.AddFirst(std::move(entry));
        } else {
            NodePtr before = GetNodeAt(index - 1);
            if (!before || index < 0) throw OutOfRange("Attempt to insert at index ", index);
            node = order_.AddAfter(before, std::move(entry));
        }
        try {
            mapping_[key] = node;
        } catch (...) {
            order_.Remove(node);
            throw;
        }
    }

    // Removes the entry at `index`.
    void RemoveAt(int index) { PopAt(index); }
    // Removes the entry at `index` and returns it.
    Entry PopAt(int index) {
        NodePtr node = GetNodeAt(index);
        if (index < 0 || !node) throw OutOfRange("Attempt to remove at index ", index);
        Entry entry = node->Value();
        mapping_.erase(entry->Key);
        order_.Remove(node);
        return entry;
    }
    // Removes the entry for `key` and returns true; an invalid operation when it is absent.
    bool Remove(const TKey& key) {
        if (!RemoveIfContains(key)) {
            throw Platform::InvalidOperationException("Attempt to remove not existing value! " +
                                                      Utils::ValueText::Of(key));
        }
        return true;
    }
    // Removes the entry for `key` if present; returns whether it was.
    bool RemoveIfContains(const TKey& key) {
        auto found = mapping_.find(key);
        if (found == mapping_.end()) return false;
        NodePtr node = std::move(found->second);
        mapping_.erase(found);
        order_.Remove(node);
        return true;
    }
    void Clear() noexcept {
        mapping_.clear();
        order_.Clear();
    }

    bool Contains(const TKey& key) const { return mapping_.contains(key); }
    // The position of `key`, found by walking the entries from the front; -1 when absent.
    int IndexOf(const TKey& key) const {
        int index = 0;
        for (NodePtr node = order_.First(); node; node = node->Next(), ++index) {
            if (KeyEqual{}(node->Value()->Key, key)) return index;
        }
        return -1;
    }
    // The node at `index`: a negative index gives the first node, an index of Count or
    // more gives a null pointer.
    NodePtr GetNodeAt(int index) const {
        if (index >= Count()) return nullptr;
        NodePtr node = order_.First();
        for (int i = 0; i < index && node; ++i) node = node->Next();
        return node;
    }

    // The keys in order. The entry just yielded may be removed during the iteration, and
    // entries appended meanwhile are visited.
    auto begin() const { return Keys::Forward(order_.First()).begin(); }
    std::default_sentinel_t end() const noexcept { return {}; }

    // The list-of-keys operations that would add a bare key: not supported.
    void Add(const TKey&) { throw NotSupported(); }
    void Insert(int, const TKey&) { throw NotSupported(); }
    void CopyTo(std::vector<TKey>&, int) const { throw NotSupported(); }

    bool IsReadOnly() const noexcept { return false; }
    bool IsFixedSize() const noexcept { return false; }
    bool IsSynchronized() const noexcept { return false; }
    // No synchronisation root: always absent.
    const void* SyncRoot() const noexcept { return nullptr; }

    UntypedList Untyped() { return UntypedList(*this); }

private:
    const NodePtr& Find(const TKey& key) const {
        auto found = mapping_.find(key);
        if (found == mapping_.end()) {
            throw Platform::KeyNotFoundException("The given key '" + Utils::ValueText::Of(key) +
                                                 "' was not present in the dictionary.");
        }
        return found->second;
    }

    Platform::IndexOutOfRangeException OutOfRange(const char* what, int index) const {
        return Platform::IndexOutOfRangeException(what + std::to_string(index) + " when Count is " +
                                                  std::to_string(Count()));
    }
    static Platform::NotSupportedException NotSupported() {
        return Platform::NotSupportedException("Specified method is not supported.");
    }
    static Platform::NotImplementedException NotImplemented() {
        return Platform::NotImplementedException("The method or operation is not implemented.");
    }

    LinkedList<Entry> order_;
    std::unordered_map<TKey, NodePtr, Hash, KeyEqual> mapping_;
};

}  // namespace Zelkor::Collections
