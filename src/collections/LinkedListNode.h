#pragma once

#include <memory>
#include <utility>

namespace Zelkor::Collections {

template <class T>
class LinkedList;

// One node of a LinkedList. Nodes are shared: whoever holds a node keeps it alive, so a
// traversal can stand on a node that is removed meanwhile. A removed node belongs to no
// list and has neither successor nor predecessor.
template <class T>
class LinkedListNode {
public:
    explicit LinkedListNode(T value) : value_(std::move(value)) {}

    T& Value() noexcept { return value_; }
    const T& Value() const noexcept { return value_; }

    // The following node, or a null pointer for the last node.
    std::shared_ptr<LinkedListNode> Next() const noexcept { return next_; }
    // The preceding node, or a null pointer for the first node.
    std::shared_ptr<LinkedListNode> Previous() const noexcept { return previous_.lock(); }
    // The list holding the node, or a null pointer once it is removed.
    const LinkedList<T>* List() const noexcept { return list_; }

private:
    friend class LinkedList<T>;

    T value_;
    std::shared_ptr<LinkedListNode> next_;
    std::weak_ptr<LinkedListNode> previous_;
    LinkedList<T>* list_ = nullptr;
};

}  // namespace Zelkor::Collections
