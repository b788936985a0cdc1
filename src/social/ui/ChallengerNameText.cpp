/*
 * Resolves an id to a short name by trying the sources in a fixed order, where one without a name
 * passes to the next, and sets the result into the format text.
 */
#include "social/ui/ChallengerNameText.h"

#include "gameplay/GameEngine.h"
#include "social/FacebookUserDetails.h"
#include "social/FakeChallengersManager.h"
#include "social/IUserDetailsStore.h"

namespace Product::UI {

std::string ChallengerNameText::NameOf(const std::string& id, const std::string& fallback) {
    if (auto details = Zelkor::Social::FacebookUserDetails::Get(id); details && !details->firstName.empty())
        return details->firstName;
    // Without a space `find` gives npos and `substr` keeps the whole name: "Ann Lee" becomes
    // "Ann", and "Ann" stays.
    if (std::string cached = Zelkor::Social::IUserDetailsStore::CachedName(id); !cached.empty())
        return cached.substr(0, cached.find(' '));
    const FakeChallenger* challenger = FakeChallengersManager::Find(id);
    return challenger != nullptr && !challenger->name.empty() ? challenger->name : fallback;
}

std::string ChallengerNameText::GetText() {
    const GameEngine* engine = GameEngine::instance;
    const std::string name = NameOf(engine != nullptr ? engine->challengerId : "", defaultName);
    std::string text = format;
    const std::size_t at = text.find("{0}");
    // A format without the placeholder is ignored and the bare name is shown.
    if (at == std::string::npos) return name;
    // Replaces the first placeholder only, 3 being its length: "Beat {0}!" becomes "Beat Ann!".
    return text.replace(at, 3, name);
}

bool ChallengerNameText::ShouldDraw() {
    return isEnabled && GameEngine::instance != nullptr &&
           !GameEngine::instance->challengerId.empty();
}

void ChallengerNameText::OnDraw() {
    RefreshValue();
}

void ChallengerNameText::Awake() {
    StaticText::Awake();
    isEnabled = true;
}

}  // namespace Product::UI
