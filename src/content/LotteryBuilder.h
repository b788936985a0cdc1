#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

struct MainSceneParts;

// The lottery in the world, under the stage and hidden until the lottery menu shows it:
// a stone pedestal behind the run's start (skeletons/lottery.json) that rises with the
// won weapon, the weapon's name and description over it, and the camera's target that
// centres the view on it. Its animator plays the figure's "Closed", "Rise", "Revealed"
// and "Clear" on real time; the end of "Rise" ends the reveal.
class LotteryBuilder {
public:
    static constexpr const char* kName = "Lottery";
    static constexpr const char* kCameraHolderName = "Lottery View";
    // World x of the lottery: behind the run's start, out of the menus' view.
    static constexpr float kX = -24;
    // How far right of the view's middle the lottery stands while shown.
    static constexpr float kViewShift = 1.1f;

    // Needs the camera rig, the stage and the run controller, which takes the object.
    static Platform::GameObject& Build(MainSceneParts& parts);
};

}  // namespace Content
