#include "app/RunSummary.h"

#include <nlohmann/json.hpp>

namespace App {

namespace {
template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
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
    line["shots_by_bullet"] = nlohmann::ordered_json::object();
    for (const auto& [bullet, shots] : shotsByBullet) line["shots_by_bullet"][bullet] = shots;
    line["time_scale"] = timeScale;
    line["challenger"] = OrNull(challenger);
    line["texts"] = texts;
    line["profile_pictures"] = profilePictures;
    if (gamesScreen) {
        line["games_screen"] = {{"name", *gamesScreen}, {"rows", gamesScreenRows}};
    } else {
        line["games_screen"] = nullptr;
    }
    return line.dump();
}

}  // namespace App
