#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "ui/Menu.h"
#include "ui/MenuParameters.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Zelkor::UI {

// The root of a menu screen: draws, moves in, moves out and hides the screen together
// with the shared screen parts it lists. A shared part is one object under the UI canvas,
// named after its template "Gui/<name>", made the first time a screen that lists it needs
// it and reused by every screen that lists the same name, so a part that two consecutive
// menus both list stays where it is during the change.
//
// Drawing one object: the object is activated and brought to the front; every widget with
// screen parameters (IUIScript) on the object and its active descendants gets Init with
// the parameters; then up to DRAWABLES_CAPACITY drawable objects (IDrawable) are
// collected depth-first over all descendants, active or not, the object itself last when
// a slot is left, and each is drawn if needed (DrawIfNeeded).
class ZelkorMenu : public Platform::Component {
public:
    // One entry of a shared-part list.
    struct KeyValuePair {
        std::string key;
        std::string value;
    };

    // A shared part: its template name in the folder "Gui" and its own parameters.
    class CommonPrefab {
    public:
        CommonPrefab() = default;
        CommonPrefab(std::string name, std::vector<KeyValuePair> parameters = {});

        std::string name;
        std::vector<KeyValuePair> parameters;

        // `parameters` as a map, built on first use and kept; a later duplicate key wins.
        const MenuParameters& parametersMap();

    private:
        std::optional<MenuParameters> parametersMap_;
    };

    // Slots of the scratch array that collects the drawables of one draw. A drawable past
    // the last slot is never refreshed, so every screen must fit: the busiest, the main
    // menu with the games service's buttons, has 17.
    static constexpr int DRAWABLES_CAPACITY = 24;
    // Resource folder of the shared parts.
    static constexpr std::string_view SHARED_PREFABS_FOLDER = "Gui";

    // Set in the template.
    std::vector<CommonPrefab> sharedPrefabsBehind;
    std::vector<CommonPrefab> sharedPrefabsAbove;

    // The shared parts behind, the menu's own object, then the shared parts above.
    void Draw(const std::optional<MenuParameters>& menuParameters);
    // Draws, then moves in every part (creating missing shared parts); true when anything
    // moves. A delayed hide still pending from an earlier move-out is dropped.
    bool MoveIn(const std::optional<MenuParameters>& menuParameters);
    // Moves out every part: the shared parts are hidden at the end of their own move, the
    // menu's own object by the delayed hide (at once when nothing moves). True when
    // anything moves.
    bool MoveOut();
    // Hides the loaded shared parts (forced or not) and the menu's own object (always
    // forced).
    void Hide(bool force);
    // Waits the menu manager's MOVE_OUT_TIME in real seconds, then Hide(false).
    Platform::Routine DelayHide();
    // Hides the menu's own object; shared parts still moving out stop where they are and
    // stay shown, the others are hidden. Creates missing shared parts.
    void HideExceptSharedPrefabs();
    // Brings the loaded shared parts behind, the own object, then the shared parts above
    // to the front, in that order.
    void MoveToFront();
    // Destroys the loaded shared parts and the menu's own object now (not from inside the
    // menu's own callbacks).
    void Destroy();

    // The menu a widget belongs to: the value named like the object of the nearest
    // ZelkorMenu at or above `object`; absent when there is none. A screen object whose
    // name is no menu's is a FormatException naming it.
    static std::optional<Menu> MenuAbove(const Platform::GameObject& object);

    // Draws each listed part (creating missing ones) with its own parameters, over which
    // `menuParameters` are written when given.
    static void DrawCommonPrefabs(std::vector<CommonPrefab>& parts,
                                  const std::optional<MenuParameters>& menuParameters);
    // Draws one object (see the class comment).
    static void DrawObject(Platform::GameObject& object,
                           const std::optional<MenuParameters>& parameters);
    // Asks every drawable of the object, in component order, whether it is shown; at the
    // first false the object is deactivated and false returned. Otherwise the object is
    // activated, every drawable's OnDraw runs in the same order, and true is returned.
    static bool DrawIfNeeded(Platform::GameObject& object);
    // MoveIn on every active movable in the object and its descendants; whether there
    // was one.
    static bool MoveObjectIn(Platform::GameObject& object);
    // MoveOut on every active movable in the object and its descendants, told to hide
    // only on the object itself; whether there was one.
    static bool MoveObjectOut(Platform::GameObject& object, bool hide);
    // The object's own movable decides (Hide(force)); without one the object is
    // deactivated.
    static void HideObject(Platform::GameObject& object, bool force);
    // Without a movable the object is deactivated; a moving one stops moving out and stays
    // shown; a resting one is hidden unforced.
    static void HideOrStopMovingOut(Platform::GameObject& object);

private:
    // The shared part's object under the menu manager's canvas, made when missing and
    // `create`; null without a manager or template.
    static Platform::GameObject* SharedPart(const CommonPrefab& part, bool create);
    static void BringToFront(Platform::GameObject& object);

    Platform::RoutineHandle delayedHide_;

    // Collects the drawables of one draw.
    static std::array<Platform::GameObject*, DRAWABLES_CAPACITY> drawables_;
};

}  // namespace Zelkor::UI
