#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace Product {

// The game's conditions for the interstitial popup candidates: when it is created, and
// again when it starts (the list may have been set in between), it gives each candidate of the interstitial popups on its object the condition of its kind
// (rate us and like us after a finished level from level 3 on, the starter pack while its
// offer is open, the social offers by log-in state, ...). Candidates of other kinds keep
// none.
class GameInterstitialPopups : public Platform::Component {
public:
    // Whether the cross-promotion popup's picture is already downloaded; absent: never.
    static std::function<bool()> crossPromoImageReady;

    void Awake() override;
    void Start() override;

private:
    // Sets the conditions on the list of the interstitial popups found.
    void SetConditions();
};

}  // namespace Product
