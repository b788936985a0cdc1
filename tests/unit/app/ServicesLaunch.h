#pragma once

#include <string>

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

namespace AppTest {

// One start of the game's services as a case of settings wants it: a fresh data folder,
// `settings` over the settings found, the log quiet; all of it put back afterwards.
class ServicesLaunch {
public:
    explicit ServicesLaunch(const std::string& settings)
        : saved_(Platform::Settings::Current()), echo_(Platform::Log::Echo()) {
        Platform::Log::SetEcho(false);
        Platform::Storage::SetDataDirectory(data.Path());
        Zelkor::GameStateManager::Reset();
        Platform::Settings::Current().LoadText(settings);
    }
    ~ServicesLaunch() {
        Zelkor::GameStateManager::Reset();
        Zelkor::Reporting::BI::Reset();
        Zelkor::GameState::instance.reset();
        Platform::Settings::Current() = saved_;
        Platform::Storage::SetDataDirectory({});
        Platform::Log::SetEcho(echo_);
    }
    ServicesLaunch(const ServicesLaunch&) = delete;
    ServicesLaunch& operator=(const ServicesLaunch&) = delete;

    TestSupport::TempDir data;

private:
    Platform::Settings saved_;
    bool echo_;
};

}  // namespace AppTest
