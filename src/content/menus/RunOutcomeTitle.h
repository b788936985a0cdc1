#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"
#include "ui/MenuParameters.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Content::Menus {

// The game-over screen's title: each time the screen is drawn it says whether the last
// run reached the temple (the run controller's completedLevel) or ended in the sun. It
// writes to the text on its own object.
class RunOutcomeTitle : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    static constexpr const char* kDefeat = "Game over";
    static constexpr const char* kVictory = "Temple reached!";

    void Awake() override;
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;

    // The title for the last run: kVictory when the run controller says the level was
    // completed, else kDefeat.
    static std::string Title();

private:
    Platform::Text* text_ = nullptr;
};

}  // namespace Content::Menus
