/*
 * Fills a list panel with the player's records, one row per figure, over the shared backdrop. Four
 * of the figures are plain numbers that differ only in the text component on their value, so a
 * template builds those rows. The longest run is put together by hand because its component takes
 * time formats instead of a number format.
 */
#include "content/menus/StatisticsMenuTemplate.h"

#include "content/menus/ListPanel.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/HighScoreText.h"
#include "economy/ui/MaxCoinsInGame.h"
#include "economy/ui/MaxGameTime.h"
#include "economy/ui/TotalCoinsEarned.h"
#include "economy/ui/TotalGamesPlayed.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Resolution = Zelkor::UI::TimeText::TimeResolution;
using W = MenuWidgets;

namespace {

// A number row whose value is shown by the static number text T, with thousands groups.
template <class T>
void NumberRow(GameObject& panel, const char* name, int index, const char* caption) {
    // Both child names derive from `name`: "Games" gives "GamesRow" and "GamesValue". The header
    // lists the results, so a new name must be added there too.
    GameObject& row = ListPanel::Row(panel, std::string(name) + "Row", index, caption);
    GameObject& value = ListPanel::Value(row, std::string(name) + "Value", "0");
    value.AddComponent<T>().format = "#,0";
}

}  // namespace

void StatisticsMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);
    GameObject& panel = ListPanel::Build(root, "Statistics", {600, 420});

    NumberRow<Product::UI::HighScoreText>(panel, "BestScore", 0, "Best score");
    NumberRow<Product::UI::TotalGamesPlayed>(panel, "Games", 1, "Runs played");
    GameObject& longest = ListPanel::Row(panel, "LongestRunRow", 2, "Longest run");
    auto& time = ListPanel::Value(longest, "LongestRunValue", "0:00")
                     .AddComponent<Product::UI::MaxGameTime>();
    // Arguments count up from the smallest unit: {0} seconds, {1} minutes, {2} hours. Padding with
    // 00 makes 1 minute 5 seconds read "1:05", and one hour more "1:01:05".
    time._formats = {{Resolution::SecondsMinutes, "{1}:{0:00}"},
                     {Resolution::MinutesHours, "{2}:{1:00}:{0:00}"}};
    NumberRow<Product::UI::MaxCoinsInGame>(panel, "MostGems", 3, "Most gems in a run");
    NumberRow<Product::UI::TotalCoinsEarned>(panel, "TotalGems", 4, "Gems earned in all");
}

}  // namespace Content::Menus
