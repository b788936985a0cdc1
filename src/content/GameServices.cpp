#include "content/GameServices.h"

#include "content/NotificationValues.h"
#include "notifications/NotificationsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "reporting/ErrorReporter.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"
#include "state/RemoteConfigManager.h"

namespace Content {

using namespace Platform;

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
    Zelkor::GameStateManager::Load();
    return Zelkor::GameState::instance != nullptr;
}

}  // namespace Content
