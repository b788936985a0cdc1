#pragma once

namespace Platform {
class GameObject;
}

namespace Content {

// The managers that live for the whole launch, on one object that survives scene loads:
// the event pipeline, the error reporter, the remote configuration, the saver of the
// player state, the local notifications and the store layer (GameIAP over the sandbox
// store, whose receipts are kReceiptsFile in the data folder), with the games service on
// its manager and the game's achievements, and with the social service on and
// `social_url` set the social network's manager (on a child object "Social"). Starting
// them loads the player state, which starts the configuration.
class GameServices {
public:
    static constexpr const char* kObjectName = "Game Services";
    static constexpr const char* kReceiptsFile = "purchases.json";
    // What the local games service keeps (sign-in, achievements, best scores).
    static constexpr const char* kGamesFile = "games.json";
    // The ads manager's own object, also kept across scene loads.
    static constexpr const char* kAdsObjectName = "Ads";
    // Creates the object in the current runtime and loads the player state. Returns false
    // when the state file could not be read: the failure is reported and the game quits.
    static bool Start();
};

}  // namespace Content
