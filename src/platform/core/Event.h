#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Identifies one added handler so it can be removed later. Zero is never handed out.
using EventToken = std::uint64_t;

// A list of handlers with the semantics of a multicast delegate: raising calls the
// handlers in the order they were added, over a snapshot taken when the raise starts, so
// a handler that removes itself or adds another does not change the current raise.
// The list is copy-on-write, so raising never allocates.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        auto next = std::make_shared<List>(*handlers_);
        EventToken token = ++lastToken_;
        next->push_back({token, std::make_shared<Handler>(std::move(handler))});
        handlers_ = std::move(next);
        return token;
    }

    // Removes the handler added with `token`; false when it is not (or no longer) here.
    bool Remove(EventToken token) {
        for (std::size_t i = 0; i < handlers_->size(); ++i) {
            if ((*handlers_)[i].token == token) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                handlers_ = std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() { handlers_ = std::make_shared<List>(); }
    std::size_t Count() const { return handlers_->size(); }
    bool Empty() const { return handlers_->empty(); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        for (const Entry& entry : *snapshot) (*entry.handler)(args...);
    }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<List> handlers_ = std::make_shared<List>();
    EventToken lastToken_ = 0;
};

}  // namespace Platform
