#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/StatisticsMenu", over the menu backdrop: the panel "Panel" (title "Statistics")
// with a row per figure, each value on the row's child named here:
//   "BestScoreRow"/"BestScoreValue"       the best score
//   "GamesRow"/"GamesValue"               runs played
//   "LongestRunRow"/"LongestRunValue"     the longest run, as minutes:seconds
//   "MostGemsRow"/"MostGemsValue"         most gems in one run
//   "TotalGemsRow"/"TotalGemsValue"       gems earned in all
// and "BackButton" under it.
class StatisticsMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/StatisticsMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
