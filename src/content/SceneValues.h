#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Color.h"
#include "ui/Menu.h"

namespace Content {

// The tuning of the scenes, read from the files of assets/scene/ by strict readers: every
// field is required unless noted, unknown fields are errors, and every error is a
// FormatException naming the file and the field ("scene/sun.json: velocity: expected
// [x, y]"). World units are metres; times are game seconds.
class SceneValues {
public:
    static constexpr const char* WORLD_ASSET = "scene/world.json";
    static constexpr const char* PLAYER_ASSET = "scene/player.json";
    static constexpr const char* SUN_ASSET = "scene/sun.json";
    static constexpr const char* CINEMATIC_ASSET = "scene/cinematic.json";
    static constexpr const char* RUN_ASSET = "scene/run.json";
    static constexpr const char* LOADING_ASSET = "scene/loading.json";
    static constexpr const char* SOUNDS_ASSET = "scene/sounds.json";
    static constexpr const char* POOLED_ASSET = "scene/pooled.json";

    // A clip of assets/audio and the volume it plays at (0..1).
    struct Sound {
        std::string clip;
        float volume = 1;
    };

    struct Camera {
        float halfHeight = 5;
        Platform::Vector3 position;
        // SmoothCameraFollow: offset from the player, smoothing time, y damping, and the
        // look-ahead per unit of speed (x, rising y, falling y).
        Platform::Vector3 followOffset;
        float snapLooseness = 0.15f;
        float yDamping = 0;
        Platform::Vector3 velocityLookAhead;
        // CameraResize: the design aspect (width, height) and whether wider screens zoom in.
        Platform::Vector2 designAspect{16, 9};
        bool allowToZoomIn = false;
    };
    struct Ground {
        int chunks = 4;      // pictures in the ring
        int startIndex = 1;  // the chunk under the camera at the start
        // The one collider under the whole view follows the camera: width and depth.
        float colliderWidth = 240;
        float colliderDepth = 8;
    };
    struct Layer {
        Platform::Vector3 parallaxFactor;
        float y = 0;
        int tiles = 3;
    };
    struct Horizon {
        int count = 6;
        float spacing = 8;
        Platform::Vector3 parallaxFactor;
        float y = 0;
        float scale = 1;
        float slope = 0;
        float rotationSlope = 0;
    };
    struct Zones {
        // The kill zone's x and the alive zone's corners, relative to the camera.
        float killX = -15;
        Platform::Vector2 aliveMin, aliveMax;
    };
    struct Spawner {
        // How far ahead of the camera it stays, on the ground (constructs stand at y 0).
        float ahead = 10;
        // The clear check's corners relative to the spawner: it reaches ahead over the
        // widest construct (laid out ahead of the spawner), and its left edge moves to the
        // gap the difficulty asks for before the next construct, at least minimumGap.
        Platform::Vector2 clearMin, clearMax;
        float minimumGap = 1;
        Platform::Vector2 spacingTrigger;  // size
    };
    struct Sky {
        float height = 34;  // how far above the camera the camera rises at the end of a run
        int clouds = 9;
        Platform::Vector2 cloudSpread;
    };
    struct SkySunPoint {
        float time = 0;              // normalised, 0..1, increasing
        Platform::Vector2 position;  // relative to the camera
        float scale = 1;
    };
    struct SkySun {
        // AnimatedSun's offset; the distance of its object behind the camera.
        float offset = 0;
        float distance = 0;
        float radius = 0.75f;
        std::vector<SkySunPoint> path;  // at least two, from time 0 to time 1
        Platform::Color nearColor;
    };
    struct World {
        Camera camera;
        Ground ground;
        Layer far, middle;
        Horizon horizon;
        Zones zones;
        Spawner spawner;
        Sky sky;
        SkySun skySun;
    };

    struct PlayerBody {
        float mass = 1, gravityScale = 1, linearDrag = 0, friction = 0;
        Platform::Vector2 size, center;
    };
    struct PlayerWheel {
        float radius = 0.3f, mass = 0.3f, friction = 1;
        Platform::Vector2 anchor;
        float motorSpeed = 0, motorTorque = 0;
        float suspensionFrequency = 10, suspensionDamping = 0.9f;
    };
    struct Player {
        // The figure's size: the skeleton (about 2 tall) and every length below but the
        // starting position are multiplied by it.
        float scale = 1;
        Platform::Vector3 PLAYER_STARTING_POSITION;
        Platform::Vector2 JUMP_IMPULSE, JUMP_VELOCITY, JUMP_FORCE, ACTIVE_JUMP_FORCE;
        Platform::Vector2 CLIMB_IMPULSE, CLIMB_VELOCITY, CLIMB_FORCE, AFTER_CLIMB_FORCE,
            ACTIVE_CLIMB_FORCE;
        float MAX_ACTIVE_JUMP_TIME = 0;
        Platform::Vector2 FALLING_FORCE;
        float MAX_JUMPING_SPEED = 0;
        float MAX_RUNNING_SPEED = 0;
        PlayerBody body;
        PlayerWheel wheel;
        // The checkers' probes (on the figure) and their radii (world units).
        Platform::Vector2 groundCheckPosition;
        float groundCheckRadius = 0.1f;
        Platform::Vector2 pushCheckPosition;
        float pushCheckRadius = 0.1f;
        Platform::Vector2 bulletsSpawn;
    };

    struct Sun {
        Platform::Vector2 velocity;
        float y = 0;
        float radius = 3;
        float mass = 10;
    };

    struct CinematicCreature {
        float x = 0;
        float runTime = 0;
        float dieTime = 0;
    };
    struct Cinematic {
        Platform::Vector2 RUN_VELOCITY;
        float wakeUpDelay = 0;
        float templeX = 0;
        Platform::Vector2 distanceTextPosition;  // relative to the temple
        float distanceTextSize = 0.4f;
        Platform::Color distanceTextColor;
        std::vector<CinematicCreature> creatures;
    };

    struct Pools {
        int obstacles = 60, creatures = 20, sunstones = 30, bullets = 40, explosions = 20;
    };
    struct Run {
        float DISTANCE_TO_SCORE_FACTOR = 1;
        bool areCoinsAddedAfterGame = false;
        unsigned BEAT_CHALLENGER_REWARD = 25;
        float timeToPlayerAnimation = 0.5f;
        float timeToGameOver = 2.5f;
        int maxFriendsToShow = 10;
        bool promptForExitOnBackButtonFromGame = false;
        // The menu shown after launch from the second visit on (written as its name).
        Zelkor::UI::Menu startMenu = Zelkor::UI::Menu::MainMenu;
        unsigned facebookLoginReward = 0;
        Pools pools;
        std::vector<std::string> notificationTitles, notificationTexts;
    };

    // Scene values of the pooled creatures and sunstones.
    struct Pooled {
        Platform::Vector2 START_RUNNING_IMPULSE, FALLING_FORCE, SITTING_FORCE;
        Platform::Vector2 COLLECTED_IMPULSE;
    };

    struct Loading {
        std::string loadedScene;
        std::vector<std::string> tips;
    };

    struct Sounds {
        // By the run controller's field name: every name of RUN_SOUNDS and RUN_SOUND_LISTS.
        std::map<std::string, Sound, std::less<>> run;
        std::map<std::string, std::vector<Sound>, std::less<>> runLists;
        // By the game engine's field name: every name of ENGINE_SOUNDS.
        std::map<std::string, Sound, std::less<>> engine;
        Sound friendTaken;
    };

    static const std::vector<std::string_view>& RUN_SOUNDS();
    static const std::vector<std::string_view>& RUN_SOUND_LISTS();
    static const std::vector<std::string_view>& ENGINE_SOUNDS();

    World world;
    Player player;
    Sun sun;
    Cinematic cinematic;
    Run run;
    Loading loading;
    Sounds sounds;
    Pooled pooled;

    // Readers of one file each; `fileName` names the file in the errors.
    static World ReadWorld(std::string_view text, const std::string& fileName);
    static Player ReadPlayer(std::string_view text, const std::string& fileName);
    static Sun ReadSun(std::string_view text, const std::string& fileName);
    static Cinematic ReadCinematic(std::string_view text, const std::string& fileName);
    static Run ReadRun(std::string_view text, const std::string& fileName);
    static Loading ReadLoading(std::string_view text, const std::string& fileName);
    // Clips must be among the assets (audio/<clip>.json).
    static Sounds ReadSounds(std::string_view text, const std::string& fileName);
    static Pooled ReadPooled(std::string_view text, const std::string& fileName);

    // Every file from the assets.
    static SceneValues LoadAssets();
    static Loading LoadLoadingAsset();
};

}  // namespace Content
