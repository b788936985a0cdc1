/*
 * Builds the "Managers" object: it adds the table components, loads their files at once, checks
 * the tables against one another, and then adds the services and the game engine. The asset names
 * stay in the components until the cross-checks have used them and are then cleared. Pointers to
 * the levels, weapons and shop are left in the parts for later builders. parts.values must be
 * filled beforehand, since the engine's settings and sounds come from it.
 */
#include "content/ManagersBuilder.h"

#include "audio/GameAudio.h"
#include "content/AssetText.h"
#include "content/ContentCheck.h"
#include "content/DailyRewardsAsset.h"
#include "content/MainSceneParts.h"
#include "content/NotificationValues.h"
#include "content/SoundClips.h"
#include "economy/GameDailyChallenge.h"
#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/ObstaclesConfig.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/scene/GameObject.h"
#include "social/FakeChallengersManager.h"
#include "social/FacebookUserDetailsCache.h"

namespace Content {

void ManagersBuilder::Build(MainSceneParts& parts) {
    Platform::GameObject* managers = Platform::GameObject::Create(kName);
    parts.managers = managers;

    // The table is loaded here and not left to the component's own creation, because the main
    // scene compares parts.levels with the backdrops as soon as Build returns.
    auto& levels = managers->AddComponent<Product::LevelsConfig>();
    levels.LoadLevelsAsset(levels.levelsAsset);
    parts.levels = &levels;

    auto& difficulty = managers->AddComponent<Product::DifficultyConfig>();
    difficulty.LoadSettingsAsset(difficulty.settingsAsset);
    // Cleared straight after the load, unlike the other tables' names, because no check below
    // needs this file's name.
    difficulty.settingsAsset.clear();

    auto& obstacles = managers->AddComponent<Product::ObstaclesConfig>();
    obstacles.LoadObstaclesAsset(obstacles.obstaclesAsset);
    obstacles.LoadConstructsAsset(obstacles.constructsAsset);
    // Called once the obstacles and the constructs are both loaded.
    obstacles.CheckConstructTypes(AssetText::FileName(obstacles.constructsAsset));

    auto& weapons = managers->AddComponent<Product::WeaponsConfig>();
    weapons.LoadWeaponsAsset(weapons.weaponsAsset);
    parts.weapons = &weapons;
    auto& bullets = managers->AddComponent<Product::BulletsConfig>();
    bullets.LoadBulletsAsset(bullets.bulletsAsset);

    auto& shop = managers->AddComponent<Product::GameShop>();
    // The catalogue has to be in before the shop checks below and before the daily rewards, which
    // are loaded with the shop as an argument.
    shop.LoadCatalogueAssets();

    // What the files name in one another, before anything plays them.
    ContentCheck::LevelsHaveConstructs(levels, AssetText::FileName(levels.levelsAsset), obstacles,
                                       AssetText::FileName(obstacles.constructsAsset));
    ContentCheck::ShopWeaponsHaveSettings(shop, AssetText::FileName(shop.weaponsAsset), weapons,
                                          AssetText::FileName(weapons.weaponsAsset));
    ContentCheck::WeaponsFireKnownBullets(weapons, AssetText::FileName(weapons.weaponsAsset),
                                          bullets, AssetText::FileName(bullets.bulletsAsset));
    // The cast gives null when no store is set or when it is another kind than GameIAP. The
    // starter pack is then left unchecked and the build goes on.
    if (const auto* store = dynamic_cast<const Product::InAppPurchase::GameIAP*>(
            Zelkor::InAppPurchase::IAP::instance)) {
        ContentCheck::StarterPackItemsAreSold(
            *store, AssetText::FileName(Product::InAppPurchase::GameIAP::STARTER_PACK_ASSET), shop);
    }

    // Read once: the components' own creation keeps the lists as they are.
    levels.levelsAsset.clear();
    // These names are cleared only now because the checks above still take the file names for
    // their arguments from them.
    obstacles.obstaclesAsset.clear();
    obstacles.constructsAsset.clear();
    weapons.weaponsAsset.clear();
    bullets.bulletsAsset.clear();
    shop.weaponsAsset.clear();
    shop.suitsAsset.clear();
    shop.shopAsset.clear();
    parts.shop = &shop;

    // The daily rewards: read (a bad file stops the start) before the challenge is created.
    Platform::GameObject* daily = Platform::GameObject::Create("DailyChallenge", managers);
    // The object is inactive while the component is added and filled, and is switched on only
    // after Load returns. If Load throws, it stays off and the exception leaves Build.
    daily->SetActive(false);
    DailyRewardsAsset::Load(daily->AddComponent<Product::GameDailyChallenge>(), shop);
    daily->SetActive(true);

    // The names and pictures the leaderboard screens show, filled by the challengers' manager.
    managers->AddComponent<Zelkor::Social::FacebookUserDetailsCache>();
    managers->AddComponent<Product::FakeChallengersManager>();
    Product::Audio::GameAudio::CreateAudioManager(managers);

    auto& engine = managers->AddComponent<Product::GameEngine>();
    const SceneValues::Run& run = parts.values.run;
    engine.promptForExitOnBackButtonFromGame = run.promptForExitOnBackButtonFromGame;
    engine.facebookLoginReward = run.facebookLoginReward;
    engine.notificationTitles = run.notificationTitles;
    engine.notificationTexts = run.notificationTexts;
    // Only the two delays are copied to the engine; the hour ranges read with them are dropped
    // when this local goes out of scope. A bad file still stops the load here, even if the fault
    // is in the ranges.
    const NotificationValues notifications = NotificationValues::LoadAsset();
    engine.comeBackDayDelay = notifications.comeBackDayDelay;
    engine.comeBackWeekDelay = notifications.comeBackWeekDelay;
    const auto& sounds = parts.values.sounds.engine;
    // The clips are looked up by name with at(), which throws on a missing key, so an incomplete
    // sound list ends the load instead of leaving a purchase silent.
    engine.purchaseCoinsSound = SoundClips::Clip(sounds.at("purchaseCoinsSound"));
    engine.purchaseGunSound = SoundClips::Clip(sounds.at("purchaseGunSound"));
    engine.purchaseSuitSound = SoundClips::Clip(sounds.at("purchaseSuitSound"));
}

}  // namespace Content
