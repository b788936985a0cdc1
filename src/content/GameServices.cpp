#include "content/GameServices.h"

#include <filesystem>
#include <memory>

#include "advertising/GameAds.h"
#include "advertising/SupersonicAdsProvider.h"
#include "content/AdNetworkFactory.h"
#include "content/AchievementsValues.h"
#include "content/AdsValues.h"
#include "content/AssetText.h"
#include "content/NotificationValues.h"
#include "economy/GameIAP.h"
#include "economy/StorePrices.h"
#include "notifications/NotificationsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HttpSocialNetwork.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/SandboxBilling.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "reporting/ErrorReporter.h"
#include "social/FacebookManager.h"
#include "social/GameAchievements.h"
#include "social/GooglePlayManager.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"
#include "state/RemoteConfigManager.h"

namespace Content {

using namespace Platform;

namespace {

// The store layer: its prices and starter pack from the assets (a bad file stops the
// start), and the sandbox store unless billing is switched off.
void AddStore(GameObject& services) {
    auto& iap = services.AddComponent<Product::InAppPurchase::GameIAP>();
    const std::string pack = Product::InAppPurchase::GameIAP::STARTER_PACK_ASSET;
    iap.LoadStarterPack(AssetText::Read(pack), AssetText::FileName(pack));
    const std::string prices = Zelkor::InAppPurchase::StorePrices::ASSET;
    iap.prices.Load(AssetText::Read(prices), AssetText::FileName(prices));

    const Settings& settings = Settings::Current();
    if (!settings.ServiceEnabled("billing")) return;
    auto billing =
        std::make_unique<SandboxBilling>(Storage::DataDirectory() / GameServices::kReceiptsFile);
    if (settings.BillingSandboxFailure() == "declined") {
        billing->FailNextPurchase(BillingService::Outcome::Declined);
    } else if (settings.BillingSandboxFailure() == "unreachable") {
        billing->FailNextPurchase(BillingService::Outcome::Unreachable);
    }
    iap.SetBilling(std::move(billing));
}

// The games service's manager over the local service (its achievements and leaderboard
// from the assets, a bad file stops the start) and the game's achievements; nothing
// with the games service switched off.
void AddGames(GameObject& services) {
    const Settings& settings = Settings::Current();
    if (!settings.ServiceEnabled("games")) return;
    const AchievementsValues values = AchievementsValues::LoadAsset(settings);
    auto service = std::make_unique<LocalGamesService>(
        Storage::DataDirectory() / GameServices::kGamesFile, values.ServiceAchievements(),
        values.ServiceLeaderboards());
    service->SetUnreachable(settings.GamesSandboxFailure() == "unreachable");
    services.AddComponent<Zelkor::Social::GooglePlayManager>(std::move(service));
    values.ApplyTo(services.AddComponent<Product::Social::GameAchievements>());
}

// The ads manager on its own object kept across scene loads, with the scene's provider
// lists; the network behind it only when ads are switched on.
void AddAds() {
    const Settings& settings = Settings::Current();
    Zelkor::Advertising::SupersonicAdsProvider::Reset();
    if (settings.ServiceEnabled("ads")) {
        Zelkor::Advertising::SupersonicAdsProvider::SetNetwork(
            AdNetworkFactory::CreateAdNetwork(settings), settings.AdsAppKey());
    }
    GameObject* object = GameObject::Create(GameServices::kAdsObjectName);
    object->SetActive(false);
    AdsValues::LoadAsset().ApplyTo(object->AddComponent<Product::Advertising::GameAds>());
    Runtime::Current().DontDestroyOnLoad(object);
    object->SetActive(true);
}

// The social network's manager, only with the social service on and a server set; its
// Update drives the network.
void AddSocial(GameObject& services) {
    const Settings& settings = Settings::Current();
    if (!settings.ServiceEnabled("social") || settings.SocialUrl().empty()) return;
    GameObject* object = GameObject::Create("Social", &services);
    object->SetActive(false);
    object->AddComponent<Zelkor::Social::FacebookManager>().SetNetwork(
        HttpSocialNetwork::Create(settings));
    object->SetActive(true);
}

bool StateFileExists() {
    std::error_code error;
    for (const std::string& file :
         {Zelkor::GameStateManager::path(), Zelkor::GameStateManager::backupPath(),
          Zelkor::GameStateManager::oldPath()}) {
        if (std::filesystem::exists(file, error)) return true;
    }
    return false;
}

}  // namespace

bool GameServices::Start() {
    GameObject* services = GameObject::Create(kObjectName);
    Runtime::Current().DontDestroyOnLoad(services);
    // The order matters: the configuration must exist before the state loads, or no
    // download starts; configurable components register themselves before the load.
    services->AddComponent<Zelkor::Reporting::BI>();
    services->AddComponent<Zelkor::Reporting::ErrorReporter>();
    services->AddComponent<Zelkor::State::RemoteConfigManager>();
    services->AddComponent<Zelkor::GameStateSaver>();
    services->AddComponent<Zelkor::Engagement::NotificationsManager>().hourRanges =
        NotificationValues::LoadAsset().hourRanges;
    AddStore(*services);
    AddGames(*services);
    AddAds();
    AddSocial(*services);
    // Receipts a stored state misses are grants lost on the way; a new player restores.
    Zelkor::InAppPurchase::IAP::instance->grantReceiptsAtStart = StateFileExists();
    Zelkor::GameStateManager::Load();
    return Zelkor::GameState::instance != nullptr;
}

}  // namespace Content
