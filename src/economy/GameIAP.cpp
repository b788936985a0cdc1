/*
 * Turns purchases into changes of the player state and announces them through static events. A
 * bought product enters at GrantProduct, waits in TryGrant until the player state and the shop
 * exist, and is handed out by Grant according to its kind. UpdatePurchasesInState works from the
 * store's receipts instead and adds what the state lacks, with IsReflectedInState telling what has
 * already taken effect. LoadStarterPack fills the pack contents that both paths read, so it has to
 * run before them.
 */
#include "economy/GameIAP.h"

#include <algorithm>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "economy/GameShop.h"
#include "economy/IAPConfig.h"
#include "gameplay/GameEngine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderJson.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "utils/CoroutineUtils.h"

namespace Product::InAppPurchase {

using Platform::RenderJson;
using Zelkor::GameState;

Platform::Event<> GameIAP::OnDoubleGemsPurchased;
Platform::Event<std::uint32_t> GameIAP::OnGemsPurchased;
Platform::Event<const std::string&> GameIAP::OnWeaponPurchased;
Platform::Event<const std::string&> GameIAP::OnSuitPurchased;
Platform::Event<> GameIAP::OnStarterPackPurchased;

namespace {

// The sound is passed as a pointer to member, so callers can name it without having an engine;
// with no engine or no clip nothing plays.
void PlayEngineSound(Zelkor::Audio::AdjustableAudioClip GameEngine::*sound) {
    const GameEngine* engine = GameEngine::instance;
    if (engine != nullptr && (engine->*sound).clip != nullptr) {
        Zelkor::Audio::AudioManager::PlayClip(engine->*sound);
    }
}

// A weapon or suit: owned and saved, then announced when the game engine exists.
void GrantItem(std::set<std::string>& owned, const std::string& productId,
               Zelkor::Audio::AdjustableAudioClip GameEngine::*sound,
               Platform::Event<const std::string&>& announce) {
    owned.insert(productId);
    // Saved before the sound and the event, so the purchase is already stored when listeners run.
    Zelkor::GameStateManager::Save();
    if (GameEngine::instance != nullptr) {
        PlayEngineSound(sound);
        announce.Raise(productId);
    }
}

// Reads a list of product suffixes, failing with the path of the offending entry. An empty list is
// accepted.
std::vector<std::string> SuffixList(const nlohmann::json& root, std::string_view key,
                                    const std::string& where) {
    const std::string listAt = RenderJson::Path(where, key);
    const nlohmann::json& list = RenderJson::Require(root, key, where);
    RenderJson::RequireArray(list, listAt);
    std::vector<std::string> suffixes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = RenderJson::Path(listAt, i);
        std::string suffix = RenderJson::String(list[i], at);
        if (suffix.empty()) RenderJson::Fail(at, "must not be empty");
        if (suffix.starts_with(Zelkor::InAppPurchase::IAPConfig::NAMESPACE_PREFIX)) {
            RenderJson::Fail(at, "\"" + suffix + "\" is a full product id; give only the suffix");
        }
        // A repeated suffix would be added once and then counted as already owned by
        // AddStarterPackItems, which would pay coins for it.
        if (std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end()) {
            RenderJson::Fail(at, "\"" + suffix + "\" is listed twice");
        }
        suffixes.push_back(std::move(suffix));
    }
    return suffixes;
}

}  // namespace

void GameIAP::LoadStarterPack(std::string_view text, const std::string& fileName) {
    const std::string where = fileName + ": ";
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    RenderJson::CheckKeys(root,
                          {"STARTER_PACK_COINS", "STARTER_PACK_GUNS_COMZELKORGAME",
                           "STARTER_PACK_SUITS_COMZELKORGAME"},
                          where);
    const std::string coinsAt = RenderJson::Path(where, "STARTER_PACK_COINS");
    const int coins = RenderJson::Integer(RenderJson::Require(root, "STARTER_PACK_COINS", where),
                                          coinsAt);
    if (coins < 0) RenderJson::Fail(coinsAt, "must not be negative");
    std::vector<std::string> guns = SuffixList(root, "STARTER_PACK_GUNS_COMZELKORGAME", where);
    std::vector<std::string> suits = SuffixList(root, "STARTER_PACK_SUITS_COMZELKORGAME", where);
    // Assigned only after all three values are read and checked, so a failure thrown on the way
    // leaves the previous pack whole.
    STARTER_PACK_COINS = static_cast<std::uint32_t>(coins);
    STARTER_PACK_GUNS_COMZELKORGAME = std::move(guns);
    STARTER_PACK_SUITS_COMZELKORGAME = std::move(suits);
}

std::string GameIAP::DisplayName(const std::string& productId) {
    if (productId == PrependGameNamespace(DOUBLE_COINS)) return "Double Gems";
    if (productId == PrependGameNamespace(STARTER_PACK)) return "Starter Pack";
    if (const GameShop::WeaponConfig* weapon = GameShop::FindWeapon(productId)) {
        return weapon->displayName;
    }
    if (const GameShop::SuitConfig* suit = GameShop::FindSuit(productId)) return suit->displayName;
    // An unknown product shows its id, so there is a text even for something the catalogue lacks.
    return productId;
}

void GameIAP::GrantCoins(std::uint32_t amount) {
    const std::shared_ptr<GameState> state = GameState::instance;
    if (state == nullptr) {
        Platform::Log::Warning("GameIAP: no player state to add " + std::to_string(amount) +
                               " coins to");
        return;
    }
    state->Coins += amount;
    Zelkor::GameStateManager::Save();
    // The coins are saved by now; without a game engine only the sound and the event are left out.
    if (GameEngine::instance != nullptr) {
        PlayEngineSound(&GameEngine::purchaseCoinsSound);
        OnGemsPurchased.Raise(amount);
    }
}

void GameIAP::GrantProduct(const std::string& productId) { TryGrant(productId, 1); }

// Attempts count from 1, so a GRANT_TRIES of 3 would mean three checks with two waits between
// them. Both the player state and the shop are needed, because Grant writes to the one and looks
// products up in the catalogue of the other.
void GameIAP::TryGrant(const std::string& productId, int attempt) {
    if (GameState::instance && Zelkor::InAppPurchase::Shop::initialized()) {
        Grant(productId);
        return;
    }
    if (attempt < GRANT_TRIES) {
        // The id and the attempt are captured by value, as the caller's string may be gone when
        // the delay ends.
        StartCoroutine(Zelkor::Utils::CoroutineUtils::DelayRealSeconds(
            *this, [this, productId, attempt] { TryGrant(productId, attempt + 1); },
            GRANT_RETRY_SECONDS));
        return;
    }
    // The receipt stays with the store, so the next start grants it.
    Platform::Log::Error("GameIAP: \"" + productId + "\" could not be granted: " +
                         (GameState::instance ? "there is no shop" : "there is no player state") +
                         " after " + std::to_string(GRANT_TRIES) + " tries");
    Zelkor::Reporting::BI::Error("GrantProduct", productId);
}

// The player state is used without a check, so callers make sure of it first, as TryGrant and
// UpdatePurchasesInState do. Each product kind saves on its own path.
void GameIAP::Grant(const std::string& productId) {
    GameState& state = *GameState::instance;
    if (productId == PrependGameNamespace(DOUBLE_COINS)) {
        state.DoubleCoins = true;
        Zelkor::GameStateManager::Save();
        if (GameEngine::instance != nullptr) {
            PlayEngineSound(&GameEngine::purchaseCoinsSound);
            OnDoubleGemsPurchased.Raise();
        }
        return;
    }
    if (productId == PrependGameNamespace(STARTER_PACK)) {
        // The value -1 marks the pack as bought; IsReflectedInState looks for it.
        state.StarterPackTimeout = -1;
        const std::uint32_t owned = AddStarterPackItems();
        // Items the player already had are paid in coins: with 1000 coins in the pack, 200 per
        // owned item and two of them owned, this grants 1400. GrantCoins also saves, which stores
        // the new items and the timeout set above.
        GrantCoins(STARTER_PACK_COINS + owned * STARTER_PACK_OWNED_ITEM_COINS);
        // Raised with or without a game engine, unlike the other purchase events.
        OnStarterPackPurchased.Raise();
        return;
    }
    if (GameShop::FindWeapon(productId) != nullptr) {
        GrantItem(GameState::OwnedWeapons, productId, &GameEngine::purchaseGunSound,
                  OnWeaponPurchased);
        return;
    }
    if (GameShop::FindSuit(productId) != nullptr) {
        GrantItem(GameState::OwnedSuits, productId, &GameEngine::purchaseSuitSound,
                  OnSuitPurchased);
        return;
    }
    Zelkor::Reporting::BI::Error("ProductNotFound", productId);
}

// Adds the pack's missing items and returns how many were owned before. It does not save, so the
// caller has to.
std::uint32_t GameIAP::AddStarterPackItems() {
    GameState& state = *GameState::instance;
    std::uint32_t owned = 0;
    for (const std::string& suffix : STARTER_PACK_GUNS_COMZELKORGAME) {
        const std::string id = PrependGameNamespace(suffix);
        if (GameState::OwnedWeapons.contains(id)) {
            ++owned;
            continue;
        }
        GameState::OwnedWeapons.insert(id);
        // Each newly added weapon becomes the current one, so the last new one in the list stays
        // equipped. Weapons already owned are skipped and change nothing; the suits below work the
        // same way.
        state.CurrentWeapon = id;
    }
    for (const std::string& suffix : STARTER_PACK_SUITS_COMZELKORGAME) {
        const std::string id = PrependGameNamespace(suffix);
        if (GameState::OwnedSuits.contains(id)) {
            ++owned;
            continue;
        }
        GameState::OwnedSuits.insert(id);
        state.CurrentSuit = id;
    }
    return owned;
}

// Brings the state in line with the receipts. It can be called repeatedly, since each addition is
// made only where the state does not show the purchase yet.
void GameIAP::UpdatePurchasesInState() {
    const std::shared_ptr<GameState> state = GameState::instance;
    if (state == nullptr) return;
    bool changed = false;
    // Only ever adds: a store that cannot be asked (or forgot a receipt) takes nothing
    // back that the player has.
    if (IsOwned(PrependGameNamespace(DOUBLE_COINS)) && !state->DoubleCoins) {
        state->DoubleCoins = true;
        changed = true;
    }
    if (IsOwned(PrependGameNamespace(STARTER_PACK)) && !IsReflectedInState(PrependGameNamespace(STARTER_PACK))) {
        state->StarterPackTimeout = -1;
        // The count of owned items is dropped on purpose of the rule that restoring pays no coins:
        // neither the pack's coins nor those for owned items are given here.
        AddStarterPackItems();
        changed = true;
    }
    // One save covers both upgrades; the items below are saved one by one through Grant.
    if (changed) Zelkor::GameStateManager::Save();
    // Weapons and suits bought and not in the state are granted as bought (announced, so
    // open screens show them); that needs the catalogue.
    if (!IsAvailable() || !Zelkor::InAppPurchase::Shop::initialized()) return;
    for (const std::string& receipt : billing_->Receipts()) {
        const bool item = GameShop::FindWeapon(receipt) != nullptr || GameShop::FindSuit(receipt) != nullptr;
        // Receipts the state already shows are passed over, otherwise each call would play the
        // sound and announce the item again.
        if (item && !IsReflectedInState(receipt)) Grant(receipt);
    }
}

bool GameIAP::IsConsumable(const std::string& productId) const {
    // Only the shop's further products (coin packs) besides the two upgrades; anything
    // the shop does not list keeps its receipt, so a paid item is never lost.
    return productId != PrependGameNamespace(DOUBLE_COINS) &&
           productId != PrependGameNamespace(STARTER_PACK) &&
           Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD.contains(productId);
}

// Tells whether the player state already shows what a receipt paid for. Without a player state the
// answer is no, as nothing can have been recorded.
bool GameIAP::IsReflectedInState(const std::string& productId) const {
    const std::shared_ptr<GameState> state = GameState::instance;
    if (state == nullptr) return false;
    if (productId == PrependGameNamespace(DOUBLE_COINS)) return state->DoubleCoins;
    if (productId == PrependGameNamespace(STARTER_PACK)) {
        // The mark alone is not enough, every item of the pack must be owned too. If a weapon is
        // added to the pack's list later, this turns false for earlier buyers, and
        // UpdatePurchasesInState gives them the missing weapon.
        if (state->StarterPackTimeout != -1) return false;
        for (const std::string& suffix : STARTER_PACK_GUNS_COMZELKORGAME) {
            if (!GameState::OwnedWeapons.contains(PrependGameNamespace(suffix))) return false;
        }
        for (const std::string& suffix : STARTER_PACK_SUITS_COMZELKORGAME) {
            if (!GameState::OwnedSuits.contains(PrependGameNamespace(suffix))) return false;
        }
        return true;
    }
    if (GameShop::FindWeapon(productId) != nullptr) return GameState::OwnedWeapons.contains(productId);
    if (GameShop::FindSuit(productId) != nullptr) return GameState::OwnedSuits.contains(productId);
    // A receipt of a product the catalogue no longer has: nothing the state could show.
    return true;
}

}  // namespace Product::InAppPurchase
