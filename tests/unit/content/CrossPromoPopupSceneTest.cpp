#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ContentSceneSupport.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/Settings.h"
#include "support/LocalHttpServer.h"
#include "ui/InterstitialPopups.h"

namespace CrossPromoPopupScene {

// The main scene with its web client polled at every frame, as the program does.
class CrossPromoPopup : public ContentScenes::MainSceneWorld {
protected:
    CrossPromoPopup() {
        runtime.onFrameStart().Add([this] { web.Poll(); });
    }
    ~CrossPromoPopup() override { Platform::Settings::Current() = Platform::Settings(); }

    // The condition of the scene's cross-promotion picture popup candidate.
    std::function<bool()> Condition() const {
        auto* popups = Zelkor::UI::InterstitialPopups::instance;
        if (popups == nullptr) return {};
        for (const auto& candidate : popups->popups) {
            if (candidate.popup == Zelkor::UI::Menu::CrossPromoImagePopup) {
                return candidate.additionalConditions;
            }
        }
        return {};
    }
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    Platform::HttpClient& web = runtime.GetService<Platform::HttpClient>();
};

TEST_F(CrossPromoPopup, IsOfferedOnlyOnceItsPictureIsDownloaded) {
    Frames(2);
    std::function<bool()> ready = Condition();
    ASSERT_TRUE(ready);
    // Without a host there is nothing to download and nothing to offer.
    EXPECT_FALSE(ready());
    Frames(10);
    EXPECT_FALSE(ready());

    TestSupport::LocalHttpServer server;
    Platform::Settings::Current().LoadText(
        R"({"cross_promotion_host": ")" + server.Url("") + "\"}", "test settings");
    // The first chance starts the download; a later one offers the popup.
    EXPECT_FALSE(ready());
    EXPECT_TRUE(RunUntil(ready));
}

}  // namespace CrossPromoPopupScene
