#pragma once

#include <string>

#include "social/ui/FacebookShareButton.h"

namespace Product::UI {

// Shares a victory over the challenger on the challenger's wall: the post's body is
// `bodyFormat` with {0} the best score and {1} the current weapon's name. Hidden without
// a challenger.
class ShareVictoryButton : public Zelkor::Social::UI::FacebookShareButton {
public:
    // The post body as the scene set it, kept when created.
    std::string bodyFormat;

    // bodyFormat with {0} = `highscore` and {1} = `weaponName`.
    static std::string BodyFor(const std::string& format, unsigned highscore,
                               const std::string& weaponName);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Product::UI
