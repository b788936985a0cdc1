#pragma once

namespace Content {

struct MainSceneParts;

// The main camera and what travels with it: the camera fitted to the screen (CameraResize)
// and following the player (SmoothCameraFollow), the sky behind everything, the sky sun,
// the zones that return pooled objects (a kill zone behind the view, an alive zone around
// it) and the effect shown when the best score is passed.
//
// The zones are triggers on dynamic bodies without gravity, so that they meet fixed
// (kinematic) obstacles too; moving with the camera teleports them every step.
class CameraRigBuilder {
public:
    static constexpr const char* kCameraName = "Main Camera";
    static constexpr const char* kSkyName = "Sky";
    static constexpr const char* kSkySunName = "Sky Sun";
    static constexpr const char* kSkySunPictureName = "Sky Sun Picture";
    static constexpr const char* kKillZoneName = "Kill Zone";
    static constexpr const char* kAliveZoneName = "Alive Zone";
    static constexpr const char* kHighscoreEffectName = "Highscore Effect";

    // Sets parts.camera, parts.cameraFollow and parts.highscoreEffect.
    static void Build(MainSceneParts& parts);
};

}  // namespace Content
