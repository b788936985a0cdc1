/*
 * Chooses the game-over title from the run controller's state each time Init is called, so the
 * text found in Awake must be on the same object.
 */
#include "content/menus/RunOutcomeTitle.h"

#include "gameplay/GameImpl.h"
#include "platform/canvas/Text.h"

namespace Content::Menus {

void RunOutcomeTitle::Awake() {
    text_ = GetComponent<Platform::Text>();
}

std::string RunOutcomeTitle::Title() {
    const Product::GameImpl* run = Product::GameImpl::instance;
    // Without a run controller the title falls back to kDefeat.
    return run != nullptr && run->completedLevel ? kVictory : kDefeat;
}

void RunOutcomeTitle::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    (void)parameters;
    if (text_ != nullptr) text_->SetText(Title());
}

}  // namespace Content::Menus
