/*
 * Keeps a chain of nodes in which each node owns its successor and refers only weakly to its
 * predecessor, so neighbours never keep each other alive in a cycle. Every node also points back
 * to its list, which is how operations at a given node reject foreign or removed ones. Adding,
 * removing, clearing and moving all advance a version number, which iterators compare with the one
 * they started from.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "collections/LinkedListNode.h"
#include "platform/core/Exceptions.h"

namespace Zelkor::Collections {

// A doubly linked list of shared nodes. Adding and removing at a known node is constant
// time. Iterating with begin()/end() fails with an invalid operation when the list is
// changed (a node added or removed) during the iteration; LinkedListTraversal walks a list
// that changes under it.
template <class T>
class LinkedList {
public:
    using Node = LinkedListNode<T>;
    using NodePtr = std::shared_ptr<Node>;

    // Holds a shared pointer to its node, so the current value stays readable after that node is
    // removed. Only advancing checks the version; changing a value in place does not count as a
    // modification.
    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        Iterator() = default;
        Iterator(const LinkedList* list, NodePtr node)
            : list_(list), node_(std::move(node)), version_(list ? list->version_ : 0) {}

        reference operator*() const { return node_->Value(); }
        pointer operator->() const { return &node_->Value(); }
        Iterator& operator++() {
            // Must come before Next(): a removed node has no successor, so the loop would
            // otherwise end early as if the list were finished.
            if (list_->version_ != version_) {
                throw Platform::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
            }
            node_ = node_->Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept {
            // The end iterator holds a null node, which is what stepping past the last node
            // yields.
            return a.node_ == b.node_;
        }

    private:
        const LinkedList* list_ = nullptr;
        NodePtr node_;
        std::uint64_t version_ = 0;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    LinkedList(LinkedList&& other) noexcept { TakeFrom(other); }
    LinkedList& operator=(LinkedList&& other) noexcept {
        if (this != &other) {
            // Detaches the old nodes first, so those still held elsewhere stop pointing to this
            // list.
            Clear();
            TakeFrom(other);
        }
        return *this;
    }
    ~LinkedList() { Clear(); }

    int Count() const noexcept { return count_; }
    NodePtr First() const noexcept { return head_; }
    NodePtr Last() const noexcept { return tail_; }

    NodePtr AddFirst(T value) {
        NodePtr node = std::make_shared<Node>(std::move(value));
        node->list_ = this;
        node->next_ = head_;
        if (head_) {
            head_->previous_ = node;
        } else {
            tail_ = node;
        }
        head_ = node;
        Changed(+1);
        return node;
    }

    NodePtr AddLast(T value) {
        // An empty list has no tail to add after; AddFirst sets both ends.
        if (!tail_) return AddFirst(std::move(value));
        return AddAfter(tail_, std::move(value));
    }

    // Adds `value` right after `node`, which must belong to this list.
    NodePtr AddAfter(const NodePtr& node, T value) {
        // The copy matters: AddLast passes tail_ itself by reference, and tail_ is reassigned
        // below. Reading `node` afterwards would give the new node and link it to itself.
        NodePtr before = Validate(node);
        // Allocated before any link changes, so a failure here leaves the list as it was.
        NodePtr added = std::make_shared<Node>(std::move(value));
        added->list_ = this;
        added->next_ = before->next_;
        added->previous_ = before;
        if (before->next_) {
            before->next_->previous_ = added;
        } else {
            tail_ = added;
        }
        before->next_ = added;
        Changed(+1);
        return added;
    }

    // Removes `node`, which must belong to this list.
    void Remove(const NodePtr& node) {
        // Holds the node until the end, even if unlinking drops the list's last reference to it or
        // `node` refers to a pointer changed here.
        NodePtr removed = Validate(node);
        NodePtr previous = removed->previous_.lock();
        NodePtr next = removed->next_;
        // A missing neighbour means the node was at that end, so head_ or tail_ moves instead.
        // Removing B from A, B, C links A and C; removing a sole node leaves both ends null.
        if (previous) {
            previous->next_ = next;
        } else {
            head_ = next;
        }
        if (next) {
            next->previous_ = previous;
        } else {
            tail_ = previous;
        }
        Detach(*removed);
        Changed(-1);
    }

    void Clear() noexcept {
        // Unlinks node by node, so a long list is not freed by deep recursion.
        NodePtr node = std::move(head_);
        tail_.reset();
        while (node) {
            // Taken out before Detach, which would otherwise release the rest of the chain.
            NodePtr next = std::move(node->next_);
            Detach(*node);
            node = std::move(next);
        }
        count_ = 0;
        ++version_;
    }

    iterator begin() { return iterator(this, head_); }
    iterator end() { return iterator(this, nullptr); }
    const_iterator begin() const { return const_iterator(this, head_); }
    const_iterator end() const { return const_iterator(this, nullptr); }

private:
    NodePtr Validate(const NodePtr& node) const {
        // Constant time, as only the back pointer is compared. Null and already removed nodes fail
        // too.
        if (!node || node->list_ != this) {
            throw Platform::InvalidOperationException(
                "The LinkedList node does not belong to current LinkedList.");
        }
        return node;
    }

    // Clearing next_ also keeps a removed node that is still held from keeping its former
    // successors alive.
    static void Detach(Node& node) noexcept {
        node.next_.reset();
        node.previous_.reset();
        node.list_ = nullptr;
    }

    void Changed(int delta) noexcept {
        count_ += delta;
        ++version_;
    }

    void TakeFrom(LinkedList& other) noexcept {
        head_ = std::move(other.head_);
        tail_ = std::move(other.tail_);
        count_ = other.count_;
        version_ = other.version_ + 1;
        other.count_ = 0;
        // Makes iterators begun on `other` throw at their next step.
        ++other.version_;
        // Nodes still name the old list, and Validate would reject them here; relabelling makes a
        // move cost time proportional to the length.
        for (Node* node = head_.get(); node != nullptr; node = node->next_.get()) {
            node->list_ = this;
        }
    }

    NodePtr head_;
    NodePtr tail_;
    int count_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace Zelkor::Collections
