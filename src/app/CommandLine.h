#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    bool deliverDueNotifications = false;  // show what is due, then exit without playing
    bool frameStats = false;  // frame-time percentiles and peak memory at exit
    std::optional<int> untilLevel;  // quit once the player has reached this level
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::string> dataDir;
    std::optional<std::string> settingsFile;
    std::optional<std::string> inputFile;
    std::optional<std::string> assetsDir;
    std::optional<std::string> eventsOut;
    std::optional<std::string> recordFile;  // where the session's input is written
    std::optional<std::uint64_t> seed;
    std::optional<double> now;  // Unix seconds the wall clock starts at
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowGiven = false;  // --window was given (over the remembered size)
    bool fullscreen = false;
    std::optional<std::string> screenshot;
    std::optional<double> screenshotAt;
    std::optional<std::string> screenshotDir;  // where F12 saves screenshots
};

// A bad command line; the message names the bad argument.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the program's options ("--name value" or "--name=value").
class CommandLine {
public:
    static Options Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace App
