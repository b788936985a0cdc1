/*
 * Attaches to each popup candidate of certain kinds a condition computed from the current game,
 * saved state, login and friend data. The conditions capture nothing and look up the shared
 * objects whenever they are called, so they follow later changes and yield false while an object
 * they need is null. The same setup pass runs from both Awake and Start; repeating it just assigns
 * equivalent conditions again. It also hides the ad banner when the list holds a social or rating
 * offer.
 */
#include "gameplay/GameInterstitialPopups.h"

#include "advertising/SupersonicAdsProvider.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "platform/services/AdNetwork.h"
#include "platform/settings/Settings.h"
#include "social/FacebookManager.h"
#include "state/GameState.h"
#include "ui/InterstitialPopups.h"
#include "utils/TimeUtils.h"

namespace Product {

std::function<bool()> GameInterstitialPopups::crossPromoImageReady;

namespace {

using Zelkor::GameState;
using Zelkor::UI::InterstitialPopups;
using Zelkor::UI::Menu;

bool LoggedIn() {
    return Zelkor::Social::FacebookManager::LoggedIn();
}

// The last run reached its level's end, from level 3 on, and the player is still on the
// newest level.
bool FinishedALaterLevel(const GameState& state) {
    // The run result comes from the live controller, the levels from the saved state. With
    // LastLevel 3 and CurrentLevel 3 a completed run passes; with CurrentLevel 4 it fails, as a
    // replay of an older level does.
    return GameImpl::instance != nullptr && GameImpl::instance->completedLevel &&
           state.LastLevel >= 3 && state.LastLevel == state.CurrentLevel;
}

// An empty result means this kind has no rule here, and SetConditions then leaves the candidate's
// own condition untouched.
std::function<bool()> ConditionOf(Menu popup) {
    switch (popup) {
        case Menu::CrossPromoVideoPopup:
            // A real function returning false, not an empty one: an empty one would keep whatever
            // condition the candidate already had.
            return [] { return false; };
        // Both also need the address their button opens: without it the request is empty.
        case Menu::RateUsPopup:
            return [] {
                const GameState* state = GameState::instance.get();
                return state != nullptr && !state->RatedGame && FinishedALaterLevel(*state) &&
                       !Platform::Settings::Current().StoreUrl().empty();
            };
        case Menu::FacebookLikeUsPopup:
            return [] {
                const GameState* state = GameState::instance.get();
                return state != nullptr && !state->OpenedFacebook && FinishedALaterLevel(*state) &&
                       !Platform::Settings::Current().SocialPageUrl().empty();
            };
        case Menu::FacebookLoginGiftPopup:
            return [] {
                const GameState* state = GameState::instance.get();
                // Only with a network to log in to.
                return state != nullptr && Zelkor::Social::FacebookManager::instance != nullptr &&
                       !LoggedIn() && !state->LoggedInToFacebook;
            };
        case Menu::StarterPackPopup:
            return [] {
                const GameState* state = GameState::instance.get();
                // Strictly greater, so the offer ends in the very second the timeout is reached.
                return state != nullptr &&
                       state->StarterPackTimeout > Zelkor::Utils::TimeUtils::NowUnixTimestamp();
            };
        case Menu::InviteFriendPopup:
            return [] {
                return LoggedIn() && GameEngine::instance != nullptr &&
                       GameEngine::instance->challengerId.empty();
            };
        case Menu::JoinedFriendsRewardPopup:
            return [] {
                const GameState* state = GameState::instance.get();
                const GameEngine* engine = GameEngine::instance;
                // With a stored maximum of 2, 3 playing friends pass and 2 do not.
                return state != nullptr && engine != nullptr && engine->friendsPlaying > 0 &&
                       engine->friendsPlaying > state->MaxFriendsPlaying;
            };
        case Menu::CrossPromoImagePopup:
            return [] {
                // Tested before the call because calling an empty std::function throws; unset
                // therefore counts as not ready.
                return GameInterstitialPopups::crossPromoImageReady &&
                       GameInterstitialPopups::crossPromoImageReady();
            };
        default:
            return {};
    }
}

}  // namespace

void GameInterstitialPopups::Awake() {
    // The first menu may choose its popup before this component starts.
    SetConditions();
}

void GameInterstitialPopups::Start() {
    SetConditions();
}

void GameInterstitialPopups::SetConditions() {
    auto* popups = GetComponent<InterstitialPopups>();
    // The component on this object wins over the shared instance. With neither, nothing is set,
    // and a call from Awake gets its second chance in Start.
    if (popups == nullptr) popups = InterstitialPopups::instance;
    if (popups == nullptr) return;
    // The social and rating offers cover the banner's place: the banner is hidden.
    for (const InterstitialPopups::Popup& candidate : popups->popups) {
        switch (candidate.popup) {
            case Menu::FacebookLoginGiftPopup:
            case Menu::InviteFriendPopup:
            case Menu::JoinedFriendsRewardPopup:
            case Menu::RateUsPopup:
            case Menu::FacebookLikeUsPopup:
                if (Platform::AdNetwork* network = Zelkor::Advertising::SupersonicAdsProvider::network())
                    network->HideBanner();
                break;
            default:
                // Moves on to the next candidate, while the break after the switch ends the loop
                // at the first match, so one pass hides the banner at most once.
                continue;
        }
        break;
    }
    // Every candidate of a kind gets its condition, later rate-us and like-us ones too.
    for (InterstitialPopups::Popup& candidate : popups->popups) {
        if (auto condition = ConditionOf(candidate.popup)) candidate.additionalConditions = condition;
    }
}

}  // namespace Product
