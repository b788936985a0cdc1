#pragma once

namespace Content {

struct MainSceneParts;

// The world behind a run, under the stage: the far and middle layers (parallax layers, each
// a ring of tiles that scrolls endlessly), decorations on a curved horizon, the ring of
// ground chunks, the one ground collider that follows the camera (one flat box, so nothing
// catches on seams between chunks), the clouds of the high sky, and the component that
// shows the current level's graphics variant. Needs the camera.
class BackdropBuilder {
public:
    static constexpr const char* kScrollersName = "Scrollers";
    static constexpr const char* kFarName = "Far Layer";
    static constexpr const char* kMiddleName = "Middle Layer";
    static constexpr const char* kHorizonName = "Horizon";
    static constexpr const char* kGroundName = "Ground";
    static constexpr const char* kGroundColliderName = "Ground Collider";
    static constexpr const char* kSkyName = "High Sky";

    // Sets parts.stage (made when missing), parts.scrollers and parts.sky.
    static void Build(MainSceneParts& parts);
};

}  // namespace Content
