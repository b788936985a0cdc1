#pragma once

// The base of the online integration tests: a player's folder as GameSession gives it
// and the social network's stand-in (scripts/social-server) on 127.0.0.1, with the
// settings that connect the game to it (ads off, so no game-over advert covers a screen).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "support/SocialServer.h"

class OnlineSession : public GameSession {
protected:
    void SetUp() override;

    // Starts the stand-in with `data` (its data file as JSON), else the sample data.
    void StartServer(const nlohmann::json& data = nullptr);
    // The extra arguments of a run against the stand-in.
    std::vector<std::string> Online() const;
    // The stand-in's data: the player Alice (1001) and the friends with these best scores
    // (Bob 1002, Carla 1003, Dev 1004), the player's own score on the network when given.
    static nlohmann::json Friends(unsigned bob, unsigned carla, unsigned dev, long long alice = -1);
    // A returning player on level 1 with `best`, `coins` gems and generated challengers far
    // ahead (so only friends race close by).
    void Player(unsigned best, unsigned coins, bool loggedInBefore = false) const;
    // The games service remembering a sign-in (its file in the data folder).
    void SignedInToGames() const;
    // The games service's file as JSON (an empty object without one).
    nlohmann::json GamesFile() const;
    // The stand-in's /_state.
    nlohmann::json ServerState() const;

    // The script that logs in from the settings: the settings, the friends' log-in, the
    // sheet's Continue (and the publish permission's, when asked), back to the main menu,
    // about 11 s from `start`.
    static std::vector<std::string> LogInFromSettings(double start);

    std::unique_ptr<TestSupport::SocialServer> server;
};

// Whether `texts` holds one that contains `part`.
bool HasText(const nlohmann::json& texts, const std::string& part);
