/*
 * Turns the collected figures of a run into one compact JSON object. The ordered JSON type keeps
 * keys in the order they are assigned, so the order of the statements in ToJsonLine is the order
 * of the output.
 */
#include "app/RunSummary.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace App {

namespace {
template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    // Both branches build a JSON value because the conditional operator needs a common type.
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
}  // namespace

std::string RunSummary::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["frames"] = frames;
    line["seconds"] = seconds;
    line["menu"] = OrNull(menu);
    line["popup"] = OrNull(popup);
    line["games"] = OrNull(games);
    line["highscore"] = OrNull(highscore);
    line["coins"] = OrNull(coins);
    line["level"] = OrNull(level);
    line["last_level"] = OrNull(lastLevel);
    line["xp"] = OrNull(xp);
    line["owned_weapons"] = OrNull(ownedWeapons);
    line["owned_suits"] = OrNull(ownedSuits);
    line["events"] = OrNull(events);
    // Created as an object first, so that a run without shots prints {} and not null.
    line["shots_by_bullet"] = nlohmann::ordered_json::object();
    for (const auto& [bullet, shots] : shotsByBullet) line["shots_by_bullet"][bullet] = shots;
    line["frame_p99_us"] = frameP99Us;
    // Tenths of a MB, as a number.
    line["peak_rss_mb"] = std::round(peakRssMb * 10.0) / 10.0;
    // Without these figures the key is left out altogether, unlike the optional values that print
    // as null.
    if (frameStats) {
        const auto& s = *frameStats;
        line["frame_stats"] = {{"work_p50_us", s.workP50},   {"work_p99_us", s.workP99},
                               {"work_max_us", s.workMax},   {"frame_p50_us", s.frameP50},
                               {"frame_p99_us", s.frameP99}, {"frame_max_us", s.frameMax},
                               {"over_16_7ms", s.slowFrames}};
    }
    line["time_scale"] = timeScale;
    line["challenger"] = OrNull(challenger);
    line["texts"] = texts;
    line["profile_pictures"] = profilePictures;
    if (gamesScreen) {
        line["games_screen"] = {{"name", *gamesScreen}, {"rows", gamesScreenRows}};
    } else {
        line["games_screen"] = nullptr;
    }
    // Dumping without an indent adds no line breaks, and those inside texts are escaped, so the
    // result stays on one line.
    return line.dump();
}

}  // namespace App
