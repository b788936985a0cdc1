#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "collections/LinkedList.h"
#include "collections/LinkedListTraversal.h"
#include "platform/core/Exceptions.h"
#include "utils/ValueText.h"

namespace Zelkor::Collections {

// A set that keeps its items in an order of its own and can address them by position: a
// doubly linked list of the items (`order`, first = index 0) plus a hash map from each item
// to its list node (`mapping`). Item look-ups are constant expected time; position
// operations walk the list from the front. Not safe for concurrent use.
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class OrderedSet {
public:
    using Node = LinkedListNode<T>;
    using NodePtr = std::shared_ptr<Node>;
    using Items = LinkedListTraversal<T>;

    // The non-generic list view: values are passed as std::any and must hold exactly T
    // (anything else is an invalid-cast error).
    class UntypedList {
    public:
        explicit UntypedList(OrderedSet& set) : set_(&set) {}

        // Adds the item (failing when present, as Add does) and returns the new Count.
        int Add(const std::any& value) {
            set_->Add(Cast(value));
            return set_->Count();
        }
        // Not implemented: always fails.
        void Insert(int, const std::any&) { throw NotImplemented(); }
        bool Contains(const std::any& value) const { return set_->Contains(Cast(value)); }
        int IndexOf(const std::any& value) const { return set_->IndexOf(Cast(value)); }
        void Remove(const std::any& value) { set_->Remove(Cast(value)); }

        // The items in order; fails if the set changes during the iteration.
        auto begin() const { return set_->order_.begin(); }
        auto end() const { return set_->order_.end(); }

    private:
        static const T& Cast(const std::any& value) {
            if (const T* item = std::any_cast<T>(&value)) return *item;
            throw Platform::InvalidCastException(
                "Unable to cast the value to the item type of the set.");
        }

        OrderedSet* set_;
    };

    OrderedSet() = default;
    // An empty set whose hash map is sized for `capacity` items.
    explicit OrderedSet(int capacity) {
        if (capacity > 0) mapping_.reserve(static_cast<std::size_t>(capacity));
    }
    // The given items in the given order. An item given more than once stays only at its
    // last place.
    explicit OrderedSet(const std::vector<T>& items) {
        mapping_.reserve(items.size());
        for (const T& item : items) {
            auto found = mapping_.find(item);
            if (found != mapping_.end()) {
                order_.Remove(found->second);
                found->second = order_.AddLast(item);
            } else {
                mapping_.emplace(item, order_.AddLast(item));
            }
        }
    }

    OrderedSet(const OrderedSet&) = delete;
    OrderedSet& operator=(const OrderedSet&) = delete;
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    int Count() const noexcept { return static_cast<int>(mapping_.size()); }

    // The item at `index`.
    const T& GetAt(int index) const {
        NodePtr node = GetNodeAt(index);
        if (index < 0 || !node) throw OutOfRange("Attempt to get index ", index);
        return node->Value();
    }
    // Replaces the item at `index`, keeping its position. Setting the item that is already
    // there changes nothing; an item present elsewhere in the set is an invalid operation,
    // as for Add.
    void SetAt(int index, const T& item) {
        NodePtr node = GetNodeAt(index);
        if (index < 0 || !node) throw OutOfRange("Attempt to set index ", index);
        if (KeyEqual{}(node->Value(), item)) return;
        if (Contains(item)) throw Duplicate(item);
        mapping_.emplace(item, node);
        mapping_.erase(node->Value());
        node->Value() = item;
    }
    // The position of `item` (as IndexOf).
    int operator[](const T& item) const { return IndexOf(item); }

    // Appends `item`; an invalid operation when it is already present.
    void Add(const T& item) {
        if (Contains(item)) throw Duplicate(item);
        UnsafeAdd(item);
    }
    // Appends and returns true when `item` is absent; otherwise changes nothing.
    bool AddIfNotContains(const T& item) {
        if (Contains(item)) return false;
        UnsafeAdd(item);
        return true;
    }
    // Appends without looking for `item`: the caller guarantees it is absent.
    void UnsafeAdd(const T& item) {
        NodePtr node = order_.AddLast(item);
        try {
            mapping_[item] = node;
        } catch (...) {
            order_.Remove(node);
            throw;
        }
    }

    // Removes the item at `index`.
    void RemoveAt(int index) { PopAt(index); }
    // Removes the item at `index` and returns it.
    T PopAt(int index) {
        NodePtr node = GetNodeAt(index);
        if (index < 0 || !node) throw OutOfRange("Attempt to remove at index ", index);
        mapping_.erase(node->Value());
        order_.Remove(node);
        return std::move(node->Value());
    }
    // Removes `item` and returns true; an invalid operation when it is absent.
    bool Remove(const T& item) {
        if (!RemoveIfContains(item)) {
            throw Platform::InvalidOperationException("Attempt to remove not existing value! " +
                                                      Utils::ValueText::Of(item));
        }
        return true;
    }
    // Removes `item` if present; returns whether it was.
    bool RemoveIfContains(const T& item) {
        auto found = mapping_.find(item);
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

    bool Contains(const T& item) const { return mapping_.contains(item); }
    // The position of `item`, found by walking the items from the front; -1 when absent.
    int IndexOf(const T& item) const {
        int index = 0;
        for (NodePtr node = order_.First(); node; node = node->Next(), ++index) {
            if (KeyEqual{}(node->Value(), item)) return index;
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

    // Not implemented: always fail.
    void Insert(int, const T&) { throw NotImplemented(); }
    void CopyTo(std::vector<T>&, int) const { throw NotImplemented(); }

    // The items in order. The item just yielded may be removed during the iteration, and
    // items appended meanwhile are visited.
    auto begin() const { return Items::Forward(order_.First()).begin(); }
    std::default_sentinel_t end() const noexcept { return {}; }
    // The items from last to first, with the same tolerance of removal.
    Items Reverse() const { return Items::Backward(order_.Last()); }

    bool IsReadOnly() const noexcept { return false; }
    bool IsFixedSize() const noexcept { return false; }
    bool IsSynchronized() const noexcept { return false; }
    // No synchronisation root: always absent.
    const void* SyncRoot() const noexcept { return nullptr; }

    UntypedList Untyped() { return UntypedList(*this); }

private:
    Platform::IndexOutOfRangeException OutOfRange(const char* what, int index) const {
        return Platform::IndexOutOfRangeException(what + std::to_string(index) + " when Count is " +
                                                  std::to_string(Count()));
    }
    static Platform::InvalidOperationException Duplicate(const T& item) {
        return Platform::InvalidOperationException("Attempt to add duplicate value! " +
                                                   Utils::ValueText::Of(item));
    }
    static Platform::NotImplementedException NotImplemented() {
        return Platform::NotImplementedException("The method or operation is not implemented.");
    }

    LinkedList<T> order_;
    std::unordered_map<T, NodePtr, Hash, KeyEqual> mapping_;
};

}  // namespace Zelkor::Collections
