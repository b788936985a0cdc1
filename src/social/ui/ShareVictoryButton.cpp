/*
 * Fills in a share post addressed to the current challenger each time the button is enabled, and
 * hides the button when there is none. Awake keeps the scene's text as the format for OnEnable to
 * fill.
 */
#include "social/ui/ShareVictoryButton.h"

#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"

namespace Product::UI {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string ShareVictoryButton::BodyFor(const std::string& format, unsigned highscore,
                                        const std::string& weaponName) {
    std::string body = format;
    ReplaceAll(body, "{0}", std::to_string(highscore));
    // The name goes in last, so a "{0}" inside it stays as it is.
    ReplaceAll(body, "{1}", weaponName);
    return body;
}

void ShareVictoryButton::Awake() {
    FacebookShareButton::Awake();
    bodyFormat = postBody;
}

void ShareVictoryButton::OnEnable() {
    FacebookShareButton::OnEnable();
    if (!gameObject().activeSelf()) return;
    GameEngine* engine = GameEngine::instance;
    const Zelkor::GameState* state = Zelkor::GameState::instance.get();
    if (engine == nullptr || state == nullptr || engine->challengerId.empty()) {
        gameObject().SetActive(false);
        return;
    }
    toId = engine->challengerId;
    const GameShop::WeaponConfig* weapon =
        state->CurrentWeapon ? GameShop::FindWeapon(*state->CurrentWeapon) : nullptr;
    // Built from bodyFormat because postBody has lost its placeholders after the first fill. An
    // unknown weapon gives an empty name.
    postBody = BodyFor(bodyFormat, state->Highscore, weapon != nullptr ? weapon->displayName : "");
}

}  // namespace Product::UI
