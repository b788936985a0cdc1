#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Zelkor::Advertising::UI {

// Waits for the static ad on screen to end: its close, or its failure to show, either of
// which calls the action once. Whoever waits for an ad must hear both, or a failed show
// would leave it waiting for ever.
class StaticAdWait {
public:
    StaticAdWait() = default;
    StaticAdWait(const StaticAdWait&) = delete;
    StaticAdWait& operator=(const StaticAdWait&) = delete;
    ~StaticAdWait() { Stop(); }

    // Starts waiting (a wait already running is replaced); `onEnd` runs after the wait
    // has stopped.
    void Start(std::function<void()> onEnd);
    void Stop();

private:
    Platform::EventToken closedToken_ = 0;
    Platform::EventToken failedToken_ = 0;
};

}  // namespace Zelkor::Advertising::UI
