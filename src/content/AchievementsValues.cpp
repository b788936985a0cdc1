/*
 * Turns the achievements JSON into checked threshold lists and passes them on to the game and to
 * the local games service. Read goes through the score list, then the coins list, then the
 * leaderboard, joining each entry to an id held in the settings, and the first problem found ends
 * the read with an error. The finished values are plain data: ApplyTo and the two Service
 * functions copy out of them and change nothing in them.
 */
#include "content/AchievementsValues.h"

#include <set>

#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "platform/render/RenderJson.h"
#include "platform/settings/Settings.h"
#include "social/GameAchievements.h"

namespace Content {

namespace {

using Zelkor::Social::SocialConfig;

// One row joins the name used in the JSON, the enum value, the setting's name for error messages,
// and the getter that supplies the service id.
struct Known {
    const char* name;
    SocialConfig::Achievement achievement;
    const char* setting;
    // A pointer to a getter rather than the id itself, so the table stays constant and the id
    // comes from whichever Settings object is passed to Read.
    const std::string& (Platform::Settings::*id)() const;
};

// A new achievement needs a row here, and also its name in the list written out by hand in the
// "unknown achievement" message.
const Known kKnown[] = {
    {"Score100", SocialConfig::Achievement::Score100, "games_achievement_score100",
     &Platform::Settings::GamesAchievementScore100},
    {"Score500", SocialConfig::Achievement::Score500, "games_achievement_score500",
     &Platform::Settings::GamesAchievementScore500},
    {"Score1000", SocialConfig::Achievement::Score1000, "games_achievement_score1000",
     &Platform::Settings::GamesAchievementScore1000},
    {"Score5000", SocialConfig::Achievement::Score5000, "games_achievement_score5000",
     &Platform::Settings::GamesAchievementScore5000},
    {"Coins1000", SocialConfig::Achievement::Coins1000, "games_achievement_coins1000",
     &Platform::Settings::GamesAchievementCoins1000},
};

// Reads one threshold list. The two sets belong to the caller and carry over from list to list, so
// a name or id used under score is refused under coins, while the ascending rule applies within
// one list only.
std::vector<AchievementsValues::Entry> ReadList(JsonObjectReader& reader, std::string_view key,
                                                const Platform::Settings& settings,
                                                std::set<std::string>& named,
                                                std::set<std::string>& ids) {
    std::vector<AchievementsValues::Entry> entries;
    for (JsonObjectReader& item : reader.Objects(key)) {
        AchievementsValues::Entry entry;
        const std::string name = item.String("achievement");
        const Known* known = nullptr;
        for (const Known& candidate : kKnown) {
            if (name == candidate.name) known = &candidate;
        }
        if (known == nullptr) {
            Platform::RenderJson::Fail(item.PathOf("achievement"),
                                       "unknown achievement \"" + name +
                                           "\" (Score100, Score500, Score1000, Score5000, Coins1000)");
        }
        if (!named.insert(name).second) {
            Platform::RenderJson::Fail(item.PathOf("achievement"), "\"" + name + "\" is named twice");
        }
        entry.achievement.achievement = known->achievement;
        entry.achievement.id = (settings.*(known->id))();
        // Tested before the id joins the set, so two unset settings are reported as empty and not
        // as sharing an id.
        if (entry.achievement.id.empty()) {
            Platform::RenderJson::Fail(item.PathOf("achievement"),
                                       std::string("its id, the setting ") + known->setting +
                                           ", is empty");
        }
        if (!ids.insert(entry.achievement.id).second) {
            Platform::RenderJson::Fail(item.PathOf("achievement"),
                                       "its id \"" + entry.achievement.id +
                                           "\" (setting " + known->setting +
                                           ") is another achievement's too");
        }
        entry.achievement.value = item.Integer("value");
        if (entry.achievement.value <= 0) {
            Platform::RenderJson::Fail(item.PathOf("value"), "must be above 0");
        }
        // Strictly ascending: 100 then 500 passes, 500 then 500 fails on the second entry. The
        // first entry has nothing before it and needs only to be above 0.
        if (!entries.empty() && entry.achievement.value <= entries.back().achievement.value) {
            Platform::RenderJson::Fail(item.PathOf("value"),
                                       "must be above the value before it (the list ascends)");
        }
        entry.title = item.String("title");
        if (entry.title.empty()) Platform::RenderJson::Fail(item.PathOf("title"), "must not be empty");
        item.Finish();
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

AchievementsValues AchievementsValues::Read(std::string_view text, const std::string& fileName,
                                            const Platform::Settings& settings) {
    const nlohmann::json root = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader reader(root, fileName + ": ");
    AchievementsValues values;
    std::set<std::string> named;
    std::set<std::string> ids;
    // The score list fills the shared sets first, so a name found in both lists is reported at its
    // coins entry.
    values.score = ReadList(reader, "score", settings, named, ids);
    values.coins = ReadList(reader, "coins", settings, named, ids);
    JsonObjectReader leaderboard = reader.Object("leaderboard");
    values.leaderboardTitle = leaderboard.String("title");
    if (values.leaderboardTitle.empty()) {
        Platform::RenderJson::Fail(leaderboard.PathOf("title"), "must not be empty");
    }
    leaderboard.Finish();
    reader.Finish();
    values.leaderboardId = settings.GamesLeaderboardId();
    // The id comes from the settings and not from the JSON, so the place in the message is put
    // together by hand from the file name.
    if (values.leaderboardId.empty()) {
        Platform::RenderJson::Fail(fileName + ": leaderboard",
                                   "its id, the setting games_leaderboard_id, is empty");
    }
    return values;
}

AchievementsValues AchievementsValues::LoadAsset(const Platform::Settings& settings) {
    return Read(AssetText::Read(ASSET), AssetText::FileName(ASSET), settings);
}

// Both targets are reset first, so applying a second time replaces the lists instead of doubling
// them. Titles are left out, as only the achievement part of an entry is copied.
void AchievementsValues::ApplyTo(Product::Social::GameAchievements& achievements) const {
    achievements.scoreAchievements = {};
    achievements.coinsAchievements = {};
    for (const Entry& entry : score) achievements.scoreAchievements.achievements.push_back(entry.achievement);
    for (const Entry& entry : coins) achievements.coinsAchievements.achievements.push_back(entry.achievement);
}

// Lists the score entries and then the coins entries, with id and title. The threshold values are
// not passed to the service.
std::vector<Platform::LocalGamesService::AchievementInfo> AchievementsValues::ServiceAchievements() const {
    std::vector<Platform::LocalGamesService::AchievementInfo> infos;
    for (const auto* list : {&score, &coins}) {
        for (const Entry& entry : *list) infos.push_back({entry.achievement.id, entry.title, 0});
    }
    return infos;
}

std::vector<Platform::LocalGamesService::LeaderboardInfo> AchievementsValues::ServiceLeaderboards() const {
    return {{leaderboardId, leaderboardTitle}};
}

}  // namespace Content
