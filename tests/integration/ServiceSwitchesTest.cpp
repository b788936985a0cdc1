// The switches of the services without a desktop counterpart: a new player's id is asked
// of the install-attribution service only while services.attribution is on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

class ServiceSwitches : public GameSession {};

}  // namespace

TEST_F(ServiceSwitches, ANewPlayersIdIsAskedOfTheAttributionServiceOnlyWhileItIsOn) {
    const std::string asked = "install attribution: none on this platform";
    struct Case {
        const char* settings;
        bool asks;
    };
    for (const Case& c : {Case{R"({})", true}, Case{R"({"services": {"attribution": false}})", false}}) {
        SCOPED_TRACE(c.settings);
        std::filesystem::remove_all(data);
        const auto file = dir / "settings.json";
        std::ofstream(file) << c.settings;
        const nlohmann::json summary = Run(1, {}, {"--settings", file.string()});
        EXPECT_FALSE(summary.is_null());
        EXPECT_EQ(err.find(asked) != std::string::npos, c.asks) << err;
        // Either way the new player has an id of its own.
        const nlohmann::json state = Saved();
        ASSERT_TRUE(state["UserId"].is_string());
        EXPECT_EQ(state["UserId"].get<std::string>().size(), 36u);
    }
}
