#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace Platform {

// A handler chain whose handlers return a value, with the semantics of a multicast
// delegate that returns one: every handler runs in order over a snapshot, and the raise
// returns the last handler's result (absent when there are no handlers).
template <class Result, class... Args>
class EventChain {
public:
    using Handler = std::function<Result(Args...)>;

    EventChain() = default;
    EventChain(const EventChain&) = delete;
    EventChain& operator=(const EventChain&) = delete;

    EventToken Add(Handler handler) {
        return event_.Add([shared = std::make_shared<Handler>(std::move(handler)),
                           this](Args... args) { lastResult_ = (*shared)(args...); });
    }
    bool Remove(EventToken token) { return event_.Remove(token); }
    void Clear() { event_.Clear(); }
    std::size_t Count() const { return event_.Count(); }
    bool Empty() const { return event_.Empty(); }

    std::optional<Result> Invoke(Args... args) {
        std::optional<Result> previous = std::move(lastResult_);
        lastResult_.reset();
        event_.Raise(args...);
        std::optional<Result> result = std::move(lastResult_);
        lastResult_ = std::move(previous);
        return result;
    }

private:
    Event<Args...> event_;
    std::optional<Result> lastResult_;
};

}  // namespace Platform
