#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/FrameStats.h"

namespace App {

// The one JSON line a headless run prints when it ends. Values the game has no source
// for yet print as null; so does "popup" when no popup is open. Keys are only ever added.
struct RunSummary {
    long long frames = 0;
    double seconds = 0;
    std::optional<std::string> menu;
    std::optional<std::string> popup;  // the popup on top
    std::optional<long long> games;
    std::optional<long long> highscore;
    std::optional<long long> coins;
    std::optional<long long> level;
    std::optional<long long> lastLevel;
    std::optional<long long> xp;
    std::optional<long long> ownedWeapons;
    std::optional<long long> ownedSuits;
    std::optional<long long> events;
    // The player's shots of this session by the kind of bullet fired.
    std::map<std::string, long long> shotsByBullet;
    // The 99th percentile of whole frames in real microseconds, and peak memory.
    long long frameP99Us = 0;
    double peakRssMb = 0;
    // With --frame-stats: the full frame figures, as "frame_stats".
    std::optional<Platform::FrameStats::Summary> frameStats;
    // The engine's time scale at the end (0 while paused).
    double timeScale = 1;
    // The current challenger's id; null without one.
    std::optional<std::string> challenger;
    // The texts on the screen on top, and whose profile pictures it shows (ShownScreen).
    std::vector<std::string> texts;
    std::vector<std::string> profilePictures;
    // The games service's screen shown at the end and the rows of its list.
    std::optional<std::string> gamesScreen;
    std::vector<std::string> gamesScreenRows;

    std::string ToJsonLine() const;
};

}  // namespace App
