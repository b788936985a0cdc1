/*
 * Plays the start cinematic in simulated time and checks the temple, the distance text and the
 * creatures at chosen moments. ResetCinematic builds the opening picture from the current level;
 * Play, or StartNewGame on the run controller, sets the timed events going. Tests then advance the
 * clock with Seconds and read animation tracks, positions and velocities. The fixture wires
 * components together while their objects are inactive and activates them afterwards: the
 * cinematic, its creatures, then the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameImplTestSupport.h"
#include "audio/GameAudio.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/StartCinematic.h"
#include "gameplay/world/StartCinematicCreature.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrackEntry.h"
#include "platform/scene/Transform.h"

using Product::GameImpl;
using Product::StartCinematic;
using Product::StartCinematicCreature;

namespace {

// The skins carry the names given to Levels in the fixture, since the temple wears the skin of the
// current level. "WakingUp" lasts 0.5 s, so with a wakeUpDelay of 1 it runs from 1 s to 1.5 s.
constexpr const char* kTempleSkeleton = R"({
  "bones": [{"name": "root"}],
  "skins": {"sand": {}, "moss": {}, "ice": {}},
  "animations": {"Stand": {"duration": 1}, "WakingUp": {"duration": 0.5}}
})";
// "PrayToWalk" lasts 0.3 s, which sets the gap between a creature getting up and walking off: the
// first one rises at 0.5 s and walks from 0.8 s.
constexpr const char* kCreatureSkeleton = R"({
  "bones": [{"name": "root"}],
  "animations": {"Pray": {"duration": 1}, "PrayToWalk": {"duration": 0.3},
                 "Walk": {"duration": 0.6}, "HandsPanic": {"duration": 0.4},
                 "SunDie": {"duration": 0.5}}
})";

// A cinematic at the level start: its temple and distance text under it, and three
// creatures beside it, the third without times. A run controller (holding nothing but
// the cinematic and the creature's sun sound) runs the cinematic as a run does.
class StartCinematicTest : public RunTesting::RunWorld {
protected:
    StartCinematicTest() {
        Levels({{1500, "sand"}, {700, "moss"}, {900, "ice"}});

        cinematic = &Inactive<StartCinematic>("Cinematic");
        Platform::GameObject* templeObject =
            Platform::GameObject::Create("Temple", &cinematic->gameObject());
        templeSkeleton = &templeObject->AddComponent<Platform::SkeletonAnimation>();
        templeSkeleton->SetSkeletonData(
            Platform::SkeletonLoader::FromText(kTempleSkeleton, "temple"));
        cinematic->temple = &templeObject->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
        Platform::GameObject* textObject =
            Platform::GameObject::Create("Distance", &cinematic->gameObject());
        text = &textObject->AddComponent<Platform::TextMesh>();
        cinematic->distanceText = text;
        cinematic->RUN_VELOCITY = {3, 0};
        cinematic->wakeUpDelay = 1;
        // Both lists are indexed by creature: the first rises at 0.5 s and dies at 2 s, the second
        // rises at 0.8 s and dies at 2.5 s. Two entries for three creatures leave the last one
        // out.
        cinematic->runTimes = {0.5f, 0.8f};
        cinematic->dieTimes = {2, 2.5f};
        for (int i = 0; i < 3; ++i) {
            StartCinematicCreature& creature = MakeCreature(i, 5.0f + static_cast<float>(i));
            cinematic->creatures.push_back(&creature);
            creatures.push_back(&creature);
        }
        cinematic->gameObject().SetActive(true);
        // Creatures are objects of their own, not children of the cinematic, so they need
        // activating separately and stay active when the cinematic switches itself off.
        for (StartCinematicCreature* creature : creatures) creature->gameObject().SetActive(true);

        run = &Inactive<GameImpl>("Run");
        run->cinematic = cinematic;
        run->creatureLaserSound =
            Product::Audio::GameAudio::Sound(Product::Audio::GameAudio::kCreatureLaser);
        run->gameObject().SetActive(true);
        Frames(1);
    }

    // Returns a creature that is still inactive, for the caller to activate. The cinematic must
    // exist already, because its pointer is copied into the creature here. Without gravity the
    // body moves only by the velocity it is given.
    StartCinematicCreature& MakeCreature(int index, float x) {
        auto& creature = Inactive<StartCinematicCreature>("Creature" + std::to_string(index));
        Platform::GameObject& object = creature.gameObject();
        object.transform().SetPosition({x, 0, 0});
        object.AddComponent<Platform::SkeletonAnimation>().SetSkeletonData(
            Platform::SkeletonLoader::FromText(kCreatureSkeleton, "creature"));
        object.AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
        object.AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
        creature.cinematic = cinematic;
        return creature;
    }

    // Name of the animation on a track, or an empty string when the track has no entry, so that a
    // free track can be compared with "".
    static std::string On(const Platform::SkeletonAnimation& skeleton, int track) {
        const Platform::TrackEntry* entry = skeleton.state().GetCurrent(track);
        return entry != nullptr ? entry->animationName() : std::string();
    }
    // The dereference relies on MakeCreature having added the component, as does Velocity below.
    static const Platform::SkeletonAnimation& SkeletonOf(const StartCinematicCreature* c) {
        return *c->gameObject().GetComponent<Platform::SkeletonAnimation>();
    }
    static float X(const StartCinematicCreature* c) { return c->transform().position().x; }
    static Platform::Vector2 Velocity(const StartCinematicCreature* c) {
        return c->gameObject().GetComponent<Platform::Rigidbody2D>()->velocity();
    }

    // Every creature praying at its place, standing still, hands free; the temple standing.
    void ExpectOpeningPicture() {
        EXPECT_TRUE(cinematic->gameObject().activeSelf());
        EXPECT_EQ(On(*templeSkeleton, 0), "Stand");
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            // Adds the creature's index to the message of a failed check in this loop.
            SCOPED_TRACE(i);
            EXPECT_EQ(On(SkeletonOf(creatures[i]), 0), "Pray");
            // Track 1 is the one that plays "HandsPanic" while a creature flees.
            EXPECT_EQ(On(SkeletonOf(creatures[i]), 1), "");
            EXPECT_FLOAT_EQ(X(creatures[i]), 5.0f + static_cast<float>(i));
            EXPECT_FLOAT_EQ(Velocity(creatures[i]).x, 0);
        }
    }

    StartCinematic* cinematic = nullptr;
    Platform::SkeletonAnimation* templeSkeleton = nullptr;
    Platform::TextMesh* text = nullptr;
    std::vector<StartCinematicCreature*> creatures;
    GameImpl* run = nullptr;
};

TEST_F(StartCinematicTest, TheLevelsLengthReadsWithThousandsSeparators) {
    struct Case {
        int length;
        std::string text;
    };
    // 999 is the longest length without a separator, and 1234567 needs two.
    for (const Case& c : {Case{1500, "1,500 M"}, Case{0, "0 M"}, Case{999, "999 M"},
                          Case{1234567, "1,234,567 M"}}) {
        EXPECT_EQ(StartCinematic::DistanceText(c.length), c.text);
    }
}

TEST_F(StartCinematicTest, ResetShowsTheCurrentLevelsTempleAndLength) {
    cinematic->ResetCinematic();
    ExpectOpeningPicture();
    EXPECT_EQ(templeSkeleton->skeleton()->skinName(), "sand");
    EXPECT_EQ(text->text(), "1,500 M");

    // Levels count from 1, so 2 picks the second entry, "moss" with a length of 700.
    state->CurrentLevel = 2;
    cinematic->ResetCinematic();
    EXPECT_EQ(templeSkeleton->skeleton()->skinName(), "moss");
    EXPECT_EQ(text->text(), "700 M");
}

TEST_F(StartCinematicTest, ARunPlaysTheCinematicOnItsTimes) {
    run->StartNewGame();
    ExpectOpeningPicture();
    Played();

    // Past the first creature's 0.5 s but short of the second's 0.8 s, so only one has moved.
    Seconds(0.55);  // the first creature gets up
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 0), "PrayToWalk");
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 1), "HandsPanic");
    EXPECT_EQ(On(SkeletonOf(creatures[1]), 0), "Pray");

    // At 0.9 s the first creature's 0.3 s of getting up ended 0.1 s ago, the second has just begun
    // its own, and the temple still has 0.1 s to wait.
    Seconds(0.35);  // its getting up is over: it walks off
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 0), "Walk");
    EXPECT_FLOAT_EQ(Velocity(creatures[0]).x, 3);
    EXPECT_EQ(On(SkeletonOf(creatures[1]), 0), "PrayToWalk");
    EXPECT_EQ(On(*templeSkeleton, 0), "Stand");

    Seconds(0.2);  // 1.1 s: the temple wakes
    EXPECT_EQ(On(*templeSkeleton, 0), "WakingUp");
    // Walking at 3 units a second since about 0.8 s, it has gone roughly 0.9 from its start at 5,
    // well past 5.5.
    EXPECT_GT(X(creatures[0]), 5.5f);

    Seconds(0.95);  // 2.05 s: the first creature dies in the sun, the run hears it
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 0), "SunDie");
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 1), "");
    EXPECT_FLOAT_EQ(Velocity(creatures[0]).x, 0);
    EXPECT_TRUE(PlayedClip(Product::Audio::GameAudio::kCreatureLaser));
    // Once "WakingUp" has played the cinematic is over.
    EXPECT_FALSE(cinematic->gameObject().activeSelf());

    // At 2.55 s the second creature's 2.5 s has passed. It dies although the cinematic's object is
    // already inactive.
    Seconds(0.5);
    EXPECT_EQ(On(SkeletonOf(creatures[1]), 0), "SunDie");
    // A creature without times keeps praying.
    EXPECT_EQ(On(SkeletonOf(creatures[2]), 0), "Pray");
    // Its starting place, 5 + 2.
    EXPECT_FLOAT_EQ(X(creatures[2]), 7);
}

TEST_F(StartCinematicTest, ACreatureDyingOutsideARunIsNotHeard) {
    cinematic->ResetCinematic();
    cinematic->Play();
    Played();
    // Late enough for the first death at 2 s, too early for the second at 2.5 s.
    Seconds(2.1);
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 0), "SunDie");
    EXPECT_FALSE(PlayedClip(Product::Audio::GameAudio::kCreatureLaser));
}

TEST_F(StartCinematicTest, ResettingMidWayPutsEverythingBackAndCancelsWhatWasPending) {
    run->StartNewGame();
    // Stops with work under way: the first creature walks and the temple is waking, while the end
    // of "WakingUp" at 1.5 s and the deaths at 2 s and 2.5 s are still to come.
    Seconds(1.1);
    ASSERT_EQ(On(SkeletonOf(creatures[0]), 0), "Walk");
    ASSERT_EQ(On(*templeSkeleton, 0), "WakingUp");

    cinematic->ResetCinematic();
    ExpectOpeningPicture();
    // Long enough to pass each of those times, whether counted from the run's start or from the
    // reset.
    Seconds(3);
    // Nothing that was pending happens: no one dies, the temple keeps standing.
    ExpectOpeningPicture();
}

TEST_F(StartCinematicTest, EveryRunStartsTheCinematicAfresh) {
    run->StartNewGame();
    // Leaves the first run with the cinematic over and the first creature dead, so the second run
    // has to undo both.
    Seconds(2.2);
    ASSERT_FALSE(cinematic->gameObject().activeSelf());
    run->OnGameOver();
    run->StartNewGame();
    ExpectOpeningPicture();
    // The times count from the second start, so the first creature gets up 0.5 s into the new run.
    Seconds(0.55);
    EXPECT_EQ(On(SkeletonOf(creatures[0]), 0), "PrayToWalk");
}

}  // namespace
