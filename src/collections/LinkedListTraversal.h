#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "collections/LinkedListNode.h"

namespace Zelkor::Collections {

// Yields a node's value as it is.
struct NodeValue {
    template <class T>
    const T& operator()(const T& value) const noexcept {
        return value;
    }
};

// A walk over a linked list, forward or backward, that tolerates changes made while it is
// under way. Before a node is yielded its neighbour in the walking direction is
// remembered; the walk goes on with that neighbour, so the node just yielded may be
// removed. When there was no neighbour to remember (the node was at the end), the node's
// neighbour is read again, so a node added at the end during the walk is still visited.
// `Project` turns a node's value into what is yielded.
template <class T, class Project = NodeValue>
class LinkedListTraversal {
public:
    using NodePtr = std::shared_ptr<LinkedListNode<T>>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type =
            std::remove_cvref_t<decltype(std::declval<const Project&>()(std::declval<const T&>()))>;

        Iterator() = default;
        Iterator(NodePtr start, bool backward) : current_(std::move(start)), backward_(backward) {
            if (current_) remembered_ = Neighbour(*current_);
        }

        decltype(auto) operator*() const { return Project{}(current_->Value()); }
        Iterator& operator++() {
            NodePtr next = remembered_ ? std::move(remembered_) : Neighbour(*current_);
            current_ = std::move(next);
            remembered_ = current_ ? Neighbour(*current_) : nullptr;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) noexcept {
            return !it.current_;
        }

    private:
        NodePtr Neighbour(const LinkedListNode<T>& node) const {
            return backward_ ? node.Previous() : node.Next();
        }

        NodePtr current_;
        NodePtr remembered_;
        bool backward_ = false;
    };

    LinkedListTraversal(NodePtr start, bool backward)
        : start_(std::move(start)), backward_(backward) {}

    // From `first` towards the last node.
    static LinkedListTraversal Forward(NodePtr first) { return {std::move(first), false}; }
    // From `last` towards the first node.
    static LinkedListTraversal Backward(NodePtr last) { return {std::move(last), true}; }

    Iterator begin() const { return Iterator(start_, backward_); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    NodePtr start_;
    bool backward_;
};

}  // namespace Zelkor::Collections
