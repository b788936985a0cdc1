#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/LevelsMenu", over the menu backdrop: the title "Title", the strip "Carousel" of
// recycled level cards dragged sideways ("Slot1" ... "Slot5", each holding a card with its
// number "Number", its start "Distance", the marker "Chosen" on the level the next run
// plays, and either the button that chooses it, named after its level ("Level1",
// "Level2", ...), or the lock "Locked"), the level map
// "Map" scrolling with the cards (the racers' pointers "FriendPointer0" ... and the
// player's "PlayerPointer", each with its "Picture" and "Name", along the "Road"), the
// "PlayButton" that starts a run at the chosen level and the "BackButton".
//
// "Gui/FriendPointer" is the template of one racer's pointer.
class LevelsMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/LevelsMenu";
    static constexpr const char* kPointerName = "FriendPointer";

    // Cards in the strip and the distance between two neighbours.
    static constexpr int kCards = 5;
    static constexpr float kSpacing = 200;
    static constexpr float kCardWidth = 150;

    static void Build(Platform::GameObject& root);
    // A racer's pointer (the template "Gui/FriendPointer").
    static void BuildPointer(Platform::GameObject& root);
};

}  // namespace Content::Menus
