/*
 * Checks skeletal animation from JSON text to drawn vertices. SkeletonLoader turns text into
 * shared, constant SkeletonData; a Skeleton holds the writable pose made from it, and an
 * AnimationState advances tracks and writes their keys into that pose. The plain tests drive these
 * by hand in the order Update, SetBonesToSetupPose, Apply, while the fixture tests let
 * SkeletonAnimation do it through runtime frames. Most expected numbers follow from the small
 * skeleton text below, and changing its keys or durations shifts several tests at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/render/AnimationState.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace Platform;

namespace {

// Bones: root -> a (x 1, turned 90 degrees) -> b (x 2 along a, twice as long in x).
const char* kTestSkeleton = R"({
  "name": "t",
  "bones": [{"name": "root"},
            {"name": "a", "parent": "root", "x": 1, "rotation": 90},
            {"name": "b", "parent": "a", "x": 2, "scaleX": 2}],
  "slots": [{"name": "s1", "bone": "a", "attachment": "box"},
            {"name": "s2", "bone": "b", "attachment": "dot", "color": "#ff000080"}],
  "skins": {
    "default": {"s1": {"box": {"shape": {"type": "box", "size": [1, 1]}}},
                "s2": {"dot": {"shape": {"type": "circle", "radius": 0.1}},
                       "ring": {"shape": {"type": "line", "points": [[0,0],[1,0],[1,1]], "width": 0.1}}}},
    "alt": {"s1": {"box": {"shape": {"type": "box", "size": [2, 2]}, "color": "#00ff00"}}}
  },
  "animations": {
    "move": {
      "bones": {"a": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 4}],
                      "rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 30}],
                      "scale": [{"time": 0.5, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 2}]}},
      "slots": {"s1": {"color": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#000000"}]},
                "s2": {"alpha": [{"time": 0, "alpha": 0.5}, {"time": 1, "alpha": 1}],
                       "attachment": [{"time": 0.5, "name": null}, {"time": 0.75, "name": "ring"}]}},
      "events": [{"time": 0.25, "name": "hit", "int": 3, "float": 1.5, "string": "x"}]
    },
    "short": {"duration": 0.5, "events": [{"time": 0, "name": "begin"}, {"time": 0.5, "name": "finish"}]},
    "hold": {"duration": 0.2, "bones": {"b": {"rotate": [{"time": 0, "angle": 45}]}}},
    "turn": {"duration": 1, "bones": {"a": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]}}}
  }
})";

// Parses the text anew on each call, so two calls give separate data objects. Tests that compare
// attachment or data pointers must therefore keep one result and build everything from it.
std::shared_ptr<const SkeletonData> TestData() {
    return SkeletonLoader::FromText(kTestSkeleton, "t");
}

// Reads the sample through the source directory given at build time, so the result does not depend
// on the working directory. A file that cannot be opened gives an empty string here, and the
// failure shows up later in the loader.
std::string ReadSample() {
    std::ifstream in(std::string(MIRKZAL_SOURCE_DIR) + "/assets/skeletons/sample.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares by component with a tolerance, since rotated positions go through sines and cosines and
// rarely land on whole numbers.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// What an animation state raised, as text: "start move", "complete 0 move 2", ...
struct Recorder {
    std::vector<std::string> log;
    // The handlers capture this, so the recorder must stay at one address and the state must not
    // raise anything once the recorder is gone. The tests declare it after the state and compare
    // the whole log, which checks the order of the calls as well as their number.
    explicit Recorder(AnimationState& state) {
        state.onStart.Add([this](TrackEntry& e) { log.push_back("start " + e.animationName()); });
        state.onEnd.Add([this](TrackEntry& e) { log.push_back("end " + e.animationName()); });
        state.onComplete.Add([this](int track, TrackEntry& e, int loops) {
            log.push_back("complete " + std::to_string(track) + " " + e.animationName() + " " +
                          std::to_string(loops));
        });
        state.onEvent.Add([this](TrackEntry& e, const SkeletonData::EventKey& k) {
            log.push_back("event " + e.animationName() + " " + k.name);
        });
    }
};

TEST(SkeletonTest, SetupPoseComposesParentedBones) {
    Skeleton skeleton(TestData());
    Skeleton::Bone* a = skeleton.FindBone("a");
    Skeleton::Bone* b = skeleton.FindBone("b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(skeleton.FindBone("nope"), nullptr);
    // Read without calling UpdateWorldTransform first: a new skeleton already has its world
    // transforms for the setup pose.
    ExpectNear(a->worldPosition(), {1, 0});
    EXPECT_NEAR(a->worldRotation(), 90, 1e-3f);
    ExpectNear(b->worldPosition(), {1, 2});  // 2 along a's x axis, which points up
    EXPECT_NEAR(b->worldRotation(), 90, 1e-3f);
    ExpectNear(b->LocalToWorld({1, 0}), {1, 4});  // b's x is doubled
    // The y axis of b is not scaled, and after the 90 degree turn it points to negative x, so (1,
    // 2) moves to (0, 2).
    ExpectNear(b->LocalToWorld({0, 1}), {0, 2});

    // The skeleton's own placement moves and mirrors the roots.
    skeleton.scaleX = -1;
    // Mirroring comes before the offset: bone a at x 1 becomes -1 and then 5 - 1 = 4. Heights are
    // unaffected.
    skeleton.x = 5;
    skeleton.UpdateWorldTransform();
    ExpectNear(a->worldPosition(), {4, 0});
    ExpectNear(b->worldPosition(), {4, 2});

    // Written bones go back to the setup pose.
    a->rotation = 0;
    skeleton.scaleX = 1;
    skeleton.x = 0;
    // World values are refreshed by this call after fields are written. With a no longer turned, b
    // lies 2 along the plain x axis, at 1 + 2 = 3.
    skeleton.UpdateWorldTransform();
    ExpectNear(b->worldPosition(), {3, 0});
    skeleton.SetToSetupPose();
    // SetToSetupPose puts the written fields back, and the world transforms are then computed
    // again from them.
    skeleton.UpdateWorldTransform();
    ExpectNear(b->worldPosition(), {1, 2});
}

TEST(SkeletonTest, SlotsStartFromTheirSetupAndCanBeWritten) {
    Skeleton skeleton(TestData());
    ASSERT_EQ(skeleton.drawOrder().size(), 2u);
    EXPECT_EQ(skeleton.drawOrder()[0]->name(), "s1");
    Skeleton::Slot* s2 = skeleton.FindSlot("s2");
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(&s2->bone(), skeleton.FindBone("b"));
    // The slot's setup colour is #ff000080, and its last byte 0x80 is 128.
    EXPECT_NEAR(s2->color.a, 128 / 255.0f, 1e-6f);
    ASSERT_NE(s2->attachment(), nullptr);
    EXPECT_EQ(s2->attachment()->name, "dot");
    EXPECT_TRUE(s2->SetAttachment("ring"));
    EXPECT_EQ(s2->attachment()->name, "ring");
    // An unknown attachment name is reported by the return value, not by an exception. The slot
    // then shows nothing but still remembers the name it was asked for.
    EXPECT_FALSE(s2->SetAttachment("missing"));
    EXPECT_EQ(s2->attachment(), nullptr);
    EXPECT_EQ(s2->attachmentName(), "missing");
    EXPECT_TRUE(skeleton.SetAttachment("s2", ""));
    EXPECT_EQ(s2->attachment(), nullptr);
    // An unknown slot does throw, unlike an unknown attachment on a known slot.
    EXPECT_THROW(skeleton.SetAttachment("nope", "dot"), KeyNotFoundException);
    s2->color = Color(0, 1, 0, 1);
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(s2->attachment()->name, "dot");
    // The setup colour is red, so a green of 0 proves that the written green was replaced along
    // with the attachment.
    EXPECT_EQ(s2->color.g, 0);
}

TEST(SkeletonTest, SkinsSwapAttachmentsAndAnUnknownSkinIsAClearError) {
    Skeleton skeleton(TestData());
    EXPECT_EQ(skeleton.skinName(), "default");
    // Kept as a pointer to tell attachments apart by identity: both skins call theirs "box", so
    // the name could not show which one is in use.
    const SkeletonData::Attachment* setupBox = skeleton.FindSlot("s1")->attachment();
    skeleton.SetSkin("alt");
    const SkeletonData::Attachment* altBox = skeleton.FindSlot("s1")->attachment();
    ASSERT_NE(altBox, nullptr);
    EXPECT_NE(altBox, setupBox);
    EXPECT_EQ(altBox->color, Color(0, 1, 0, 1));
    EXPECT_EQ(altBox->sprite->size(), Vector2(2, 2));
    // Attachments the skin lacks come from the default skin.
    EXPECT_EQ(skeleton.FindSlot("s2")->attachment()->name, "dot");

    try {
        skeleton.SetSkin("Player9");
        ADD_FAILURE() << "no failure";
    } catch (const KeyNotFoundException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("skeleton 't'"), std::string::npos) << message;
        EXPECT_NE(message.find("\"Player9\""), std::string::npos) << message;
        // The requested name does not contain "alt", so finding it shows that the message also
        // names a skin that exists.
        EXPECT_NE(message.find("alt"), std::string::npos) << message;
    }
    // A failed SetSkin must leave the skin and the attachments as they were.
    EXPECT_EQ(skeleton.skinName(), "alt");
    EXPECT_EQ(skeleton.FindSlot("s1")->attachment(), altBox);
    skeleton.SetSkin("default");
    // The same pointer as at the start: switching skins selects attachments held by the data and
    // does not build new ones.
    EXPECT_EQ(skeleton.FindSlot("s1")->attachment(), setupBox);
}

TEST(SkeletonTest, SampleSkeletonLoadsWithTwoSkinsAndItsAnimations) {
    auto data = SkeletonLoader::FromText(ReadSample(), "sample");
    EXPECT_EQ(data->name, "sample");
    EXPECT_NE(data->FindAnimation("idle"), nullptr);
    EXPECT_NE(data->FindAnimation("run"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("run")->duration, 0.6f);
    Skeleton skeleton(data);
    for (const char* skin : {"blue", "red"}) {
        SCOPED_TRACE(skin);
        skeleton.SetSkin(skin);
        for (const char* slot : {"torso", "head", "armL", "armR", "legL", "legR", "gun"}) {
            // The gun is included although its slot starts with alpha 0: it is hidden by its
            // colour, while both skins still supply an attachment for it.
            EXPECT_NE(skeleton.FindSlot(slot)->attachment(), nullptr) << slot;
        }
    }
    // The figure stands on the root: the head is above the hip, the feet near the ground.
    Vector2 head = skeleton.FindBone("head")->worldPosition();
    EXPECT_NEAR(head.y, 1.8f, 1e-4f);
    Vector2 foot = skeleton.FindBone("legL")->LocalToWorld({0, -1});
    // The leg is 1 long, hangs from height 1 and is spread by 10 degrees, so its end is at 1 -
    // cos(10 degrees), about 0.015 above the ground.
    EXPECT_NEAR(foot.y, 1 - std::cos(10 * 3.14159265f / 180), 1e-4f);
    EXPECT_EQ(skeleton.FindSlot("gun")->color.a, 0);  // hidden until a weapon is held
}

TEST(SkeletonTest, AnimationKeysInterpolateLinearlyAndStepped) {
    auto data = TestData();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "move", false);
    struct Step {
        // Added to the time reached by the rows before, so the rows stand for times 0, 0.25, 0.5,
        // 0.75, 1 and 2.
        float advance;
        Vector2 position;  // bone a, local
        float rotation, scaleX, scaleY;
        float s1Grey, s2Alpha;
        const char* s2Attachment;  // null: hidden
    };
    // Bone keys are offsets from the setup pose: at 0.25 the translation is (0.5, 1), which puts a
    // at (1 + 0.5, 1), and the last rotation is 90 + 30. At 0.75 the scale is half way between its
    // keys at 0.5 and 1, so 1 to 3 gives 2 and 1 to 2 gives 1.5. Alpha keys replace the setup
    // value: time 0 gives 0.5, not 128 / 255. The attachment stays at the setup "dot" until its
    // first key at 0.5.
    const Step steps[] = {
        {0, {1, 0}, 90, 1, 1, 1, 0.5f, "dot"},
        {0.25f, {1.5f, 1}, 90, 1, 1, 0.75f, 0.625f, "dot"},  // scale holds its first key
        {0.25f, {2, 2}, 90, 1, 1, 0.5f, 0.75f, nullptr},     // stepped rotation holds
        {0.25f, {2.5f, 3}, 90, 2, 1.5f, 0.25f, 0.875f, "ring"},
        {0.25f, {3, 4}, 120, 3, 2, 0, 1, "ring"},
        {1.0f, {3, 4}, 120, 3, 2, 0, 1, "ring"},  // a one-shot holds its last pose
    };
    for (const Step& s : steps) {
        state.Update(s.advance);
        // Bones are reset before each Apply so that the pose depends on the current time alone.
        // Slots are left as they are, because the animation keys what is checked on them.
        skeleton.SetBonesToSetupPose();
        state.Apply(skeleton);
        Skeleton::Bone& a = *skeleton.FindBone("a");
        SCOPED_TRACE(testing::Message() << "time " << state.GetCurrent(0)->trackTime());
        ExpectNear({a.x, a.y}, s.position);
        EXPECT_NEAR(a.rotation, s.rotation, 1e-4f);
        EXPECT_NEAR(a.scaleX, s.scaleX, 1e-4f);
        EXPECT_NEAR(a.scaleY, s.scaleY, 1e-4f);
        EXPECT_NEAR(skeleton.FindSlot("s1")->color.r, s.s1Grey, 1e-4f);
        Skeleton::Slot& s2 = *skeleton.FindSlot("s2");
        EXPECT_NEAR(s2.color.a, s.s2Alpha, 1e-4f);
        EXPECT_EQ(s2.color.r, 1);  // an alpha key keeps the slot's rgb
        if (s.s2Attachment == nullptr) {
            EXPECT_EQ(s2.attachment(), nullptr);
        } else {
            ASSERT_NE(s2.attachment(), nullptr);
            EXPECT_EQ(s2.attachment()->name, s.s2Attachment);
        }
    }
}

TEST(SkeletonTest, HigherTracksOverrideWhatTheyKeyAndClearedTracksStopPosing) {
    auto data = TestData();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "move", true);
    state.SetAnimation(2, "hold", true);
    // The count is the highest used track plus one: tracks 0 and 2 give 3, and the gap at 1 has no
    // entry.
    EXPECT_EQ(state.trackCount(), 3);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    state.Update(0.5f);
    skeleton.SetBonesToSetupPose();
    state.Apply(skeleton);
    // Half of the 2 units of translation plus the setup x of 1.
    EXPECT_NEAR(skeleton.FindBone("a")->x, 2, 1e-4f);
    // The "hold" animation has a single key, which applies at whatever time its 0.2 s loop has
    // reached.
    EXPECT_NEAR(skeleton.FindBone("b")->rotation, 45, 1e-4f);
    state.ClearTrack(2);
    EXPECT_EQ(state.GetCurrent(2), nullptr);
    skeleton.SetBonesToSetupPose();
    state.Apply(skeleton);
    // Clearing the track does not undo the rotation by itself. It goes back to 0 because the bones
    // are reset and no remaining track keys b.
    EXPECT_NEAR(skeleton.FindBone("b")->rotation, 0, 1e-4f);
    EXPECT_THROW(state.SetAnimation(0, "fly", true), KeyNotFoundException);
    EXPECT_THROW(state.SetAnimation(-1, "move", true), IndexOutOfRangeException);
    // Both failed calls must leave the entry that was playing in place.
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "move");
}

TEST(SkeletonTest, LoopingCompletionsCountLoopsAndEventsFireEachPass) {
    auto data = TestData();
    AnimationState state(data);
    Recorder rec(state);
    state.SetAnimation(0, "short", true);
    for (int i = 0; i < 5; ++i) state.Update(0.3f);  // 1.5 s: three loops of 0.5 s
    // At a loop end the order is fixed: the event keyed at the end, then the completion, then the
    // event keyed at time 0 of the next pass. The total of 1.5 s lands on the third loop end, so
    // the fourth pass has already raised its "begin".
    EXPECT_EQ(rec.log, (std::vector<std::string>{
                           "start short", "event short begin", "event short finish",
                           "complete 0 short 1", "event short begin", "event short finish",
                           "complete 0 short 2", "event short begin", "event short finish",
                           "complete 0 short 3", "event short begin"}));
    EXPECT_EQ(state.GetCurrent(0)->completedLoops(), 3);

    // A big step passes several loops at once, each completion in turn.
    rec.log.clear();
    // Goes from 1.5 s to 2.5 s and crosses the ends at 2.0 and 2.5. Events and completions of the
    // passes are interleaved as they would be with small steps.
    state.Update(1.0f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event short finish", "complete 0 short 4",
                                                 "event short begin", "event short finish",
                                                 "complete 0 short 5", "event short begin"}));
}

TEST(SkeletonTest, OneShotCompletesOnceAndQueuedAnimationsFollow) {
    auto data = TestData();
    AnimationState state(data);
    Recorder rec(state);
    auto first = state.SetAnimation(0, "short", false);
    // With delay 0 the entry starts when the one before it completes, at 0.5 s. The delay of 0.1
    // on the third counts from the completion of "hold", so it starts 0.3 s into "hold".
    auto second = state.AddAnimation(0, "hold", false, 0);
    auto third = state.AddAnimation(0, "move", true, 0.1f);
    EXPECT_EQ(first->next(), second.get());
    state.Update(0.4f);
    EXPECT_EQ(state.GetCurrent(0), first.get());
    state.Update(0.2f);  // 0.6: short ended at 0.5, hold runs 0.1 s into its 0.2
    EXPECT_EQ(state.GetCurrent(0), second.get());
    // The part of the step left after the change goes to the new entry: 0.6 - 0.5 = 0.1. Without
    // that, queued animations would drift by up to a step at each change.
    EXPECT_NEAR(second->trackTime(), 0.1, 1e-6);
    // The handle still gives access to the entry after the track has moved on.
    EXPECT_TRUE(first->hasEnded());
    state.Update(0.15f);  // hold completes at 0.2 and move waits 0.1 s more
    EXPECT_EQ(state.GetCurrent(0), second.get());
    EXPECT_TRUE(second->isComplete());
    state.Update(0.1f);
    EXPECT_EQ(state.GetCurrent(0), third.get());
    // By now "hold" has had 0.1 + 0.15 + 0.1 = 0.35 s, which is 0.05 past the start of "move" at
    // 0.3.
    EXPECT_NEAR(third->trackTime(), 0.05, 1e-6);
    // "hold" completes once although it stays on the track for another 0.1 s, and the old entry
    // ends before the new one starts. The "hit" event of "move" at 0.25 s has not been reached.
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"start short", "event short begin", "event short finish",
                                        "complete 0 short 1", "end short", "start hold",
                                        "complete 0 hold 1", "end hold", "start move"}));

    // A one-shot left alone completes only once.
    AnimationState alone(data);
    int completions = 0;
    alone.onComplete.Add([&](int, TrackEntry&, int loops) {
        ++completions;
        EXPECT_EQ(loops, 1);
    });
    alone.SetAnimation(1, "hold", false);
    for (int i = 0; i < 10; ++i) alone.Update(0.1f);
    EXPECT_EQ(completions, 1);
    // A finished one-shot stays current, so its last pose keeps being applied until something
    // replaces or clears it.
    EXPECT_EQ(alone.GetCurrent(1)->animationName(), "hold");
}

TEST(SkeletonTest, QueuedAfterALoopStartsAtTheEndOfTheLoopInProgress) {
    auto data = TestData();
    AnimationState state(data);
    state.SetAnimation(0, "short", true);
    state.Update(0.7f);  // in the second loop
    // Delay 0 after a loop does not mean at once: at 0.7 s the 0.5 s loop is in its second pass,
    // which ends at 1.0.
    auto next = state.AddAnimation(0, "hold", false, 0);
    state.Update(0.25f);  // 0.95
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "short");
    state.Update(0.1f);  // 1.05: the loop ended at 1.0
    EXPECT_EQ(state.GetCurrent(0), next.get());
    EXPECT_NEAR(next->trackTime(), 0.05, 1e-6);

    // On an empty track the delay runs first.
    AnimationState empty(data);
    auto delayed = empty.AddAnimation(0, "hold", false, 0.5f);
    bool started = false;
    empty.onStart.Add([&](TrackEntry&) { started = true; });
    empty.Update(0.4f);
    EXPECT_FALSE(started);
    empty.Update(0.2f);
    EXPECT_TRUE(started);
    // The wait of 0.5 s is taken out of the 0.6 s that have passed.
    EXPECT_NEAR(delayed->trackTime(), 0.1, 1e-6);
}

TEST(SkeletonTest, HandlersMaySetAnimationsFromCompletions) {
    auto data = TestData();
    AnimationState state(data);
    Recorder rec(state);
    state.onComplete.Add([&](int track, TrackEntry& e, int) {
        // Replaces the entry while Update is still working on this same track, so the state must
        // cope with its current entry changing under it.
        if (e.animationName() == "hold") state.SetAnimation(track, "short", false);
    });
    state.SetAnimation(0, "hold", false);
    state.Update(0.3f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "short");
    // The 0.1 s left over after "hold" completed at 0.2 is not handed on, unlike with a queued
    // entry.
    EXPECT_EQ(state.GetCurrent(0)->trackTime(), 0);  // starts on the next update
    state.Update(0.1f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start hold", "complete 0 hold 1", "end hold",
                                                 "start short", "event short begin"}));
    // An event handler clearing the track stops its entry at once.
    state.onEvent.Add([&](TrackEntry&, const SkeletonData::EventKey& k) {
        if (k.name == "finish") state.ClearTracks();
    });
    rec.log.clear();
    state.Update(1.0f);
    // The step would have carried "short" past its end at 0.5 s, yet no completion follows once
    // the handler has cleared the track.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event short finish", "end short"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonTest, EventsCarryTheirValues) {
    auto data = TestData();
    AnimationState state(data);
    auto entry = state.SetAnimation(0, "move", false);
    std::vector<const SkeletonData::EventKey*> seen;
    // Subscribes on the entry itself instead of the state. The keys are kept by address and read
    // after Update returns, so they must outlive the callback.
    entry->onEvent.Add([&](TrackEntry&, const SkeletonData::EventKey& k) { seen.push_back(&k); });
    state.Update(0.2f);
    EXPECT_TRUE(seen.empty());
    // Moves from 0.2 to 0.3 s and so crosses the event at 0.25 just once.
    state.Update(0.1f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->name, "hit");
    EXPECT_EQ(seen[0]->intValue, 3);
    EXPECT_FLOAT_EQ(seen[0]->floatValue, 1.5f);
    EXPECT_EQ(seen[0]->stringValue, "x");
}

TEST(SkeletonTest, MixFadesFromThePreviousEntry) {
    auto data = TestData();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "hold", true);  // b rotated 45
    state.Update(0.1f);
    auto turn = state.SetAnimation(0, "turn", false);  // a from 0 to 100 degrees over 1 s
    // Set after SetAnimation and before the next Update, so the fade covers 0.4 s from the start
    // of "turn".
    turn->SetMixDuration(0.4f);
    state.Update(0.2f);
    skeleton.SetBonesToSetupPose();
    state.Apply(skeleton);
    // Half way through the mix: a at half of its 20 degrees, b half way back to setup.
    EXPECT_NEAR(skeleton.FindBone("a")->rotation, 90 + 10, 1e-3f);
    // The outgoing "hold" is weighted by what is left of the mix, 45 * 0.5. As "turn" has no key
    // for b, the bone fades towards its setup rotation and does not jump there.
    EXPECT_NEAR(skeleton.FindBone("b")->rotation, 22.5f, 1e-3f);
    EXPECT_NE(turn->mixingFrom(), nullptr);
    state.Update(0.2f);
    // At 0.4 s the mix is over and the old entry is let go, so from here a follows "turn" in full:
    // 100 * 0.4 = 40 degrees.
    EXPECT_EQ(turn->mixingFrom(), nullptr);
    skeleton.SetBonesToSetupPose();
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("a")->rotation, 90 + 40, 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("b")->rotation, 0, 1e-3f);
}

TEST(SkeletonTest, JsonErrorsNameTheSkeletonAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Paths use dots for names and brackets for list positions, and errors inside a shape continue
    // the path of the attachment that holds it. Order matters in the input too: a parent must be
    // listed before its children, and key times must not go backwards.
    const Case cases[] = {
        {R"([1])", "skeleton 'k': the document: expected an object"},
        {R"({"slots": []})", "skeleton 'k': bones: missing"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "skeleton 'k': bones[0].parent: no earlier bone named \"b\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})",
         "skeleton 'k': bones[1].name: bone \"a\" is listed twice"},
        {R"({"bones": [{"name": "a", "rotation": "x"}]})",
         "skeleton 'k': bones[0].rotation: expected a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "arm"}]})",
         "skeleton 'k': slots[0].bone: no bone named \"arm\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"t": {}}}})",
         "skeleton 'k': skins.default.t: no slot named \"t\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"x": {"shape": {"type": "circle"}}}}}})",
         "skeleton 'k': skins.default.s.x.shape.radius: missing"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"x": {"picture": "atlas"}}}}})",
         "skeleton 'k': skins.default.s.x.picture: no picture named \"atlas\""},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})",
         "skeleton 'k': animations.go.bones.a.rotate[1].time: comes before the previous key"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"time": 0}]}}}}})",
         "skeleton 'k': animations.go.bones.a.rotate[0].angle: missing"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"translate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "skeleton 'k': animations.go.bones.a.translate[0].curve: expected \"linear\" or "
         "\"stepped\""},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"leg": {}}}}})",
         "skeleton 'k': animations.go.bones.leg: no bone named \"leg\""},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"duration": 0.5, "events": [{"time": 1, "name": "e"}]}}})",
         "skeleton 'k': animations.go.duration: is shorter than the last key"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"slots": {"s": {}}}}})",
         "skeleton 'k': animations.go.slots.s: no slot named \"s\""},
        {R"({"bones": [{"name": "a"}], "bonez": []})", "skeleton 'k': bonez: unknown field"},
        {R"({"bones": [{"name": "a"}],)", "skeleton 'k': not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Text that is not JSON must also arrive as a FormatException, so callers have one
            // type to catch. No picture resolver is passed, and the picture case therefore expects
            // its name to be unknown.
            SkeletonLoader::FromText(c.json, "k");
            ADD_FAILURE() << "no failure";
        } catch (const FormatException& e) {
            // Compares the beginning of the message, so details after it, such as the parser's own
            // words, may vary.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(SkeletonTest, PictureRegionAttachmentsUseTheResolver) {
    auto atlas = Picture::Filled(64, 32, Color::White());
    // The rectangle takes the right half of the 64 by 32 picture. The resolver maps the name used
    // in the text to a picture and returns null for other names.
    auto data = SkeletonLoader::FromText(
        R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "p"}],
        "skins": {"default": {"s": {"p": {"picture": "atlas", "rect": [32, 0, 32, 32],
                                         "width": 1, "height": 1, "pivot": [0, 0]}}}}})",
        "pics", [&](const std::string& name) { return name == "atlas" ? atlas : nullptr; });
    Skeleton skeleton(data);
    const SkeletonData::Attachment* a = skeleton.FindSlot("s")->attachment();
    ASSERT_NE(a, nullptr);
    // The region refers to the whole atlas by id and does not make a picture of its own.
    EXPECT_EQ(a->sprite->pictureId(), atlas->id());
    // The size comes from width and height, not from the 32 pixels of the rectangle. Pivot (0, 0)
    // then puts the lower corner at the origin.
    EXPECT_EQ(a->sprite->size(), Vector2(1, 1));
    EXPECT_EQ(a->sprite->min(), Vector2(0, 0));
}

// Adds a helper to the render fixture that makes a game object with a SkeletonAnimation ready to
// use. Data and skin are set before it returns, so a test can reach the state and the skeleton
// without running a frame first.
class SkeletonAnimationTest : public RenderFixture {
protected:
    SkeletonAnimation& Make(const std::shared_ptr<const SkeletonData>& data,
                            std::string_view skin = {}) {
        GameObject* o = GameObject::Create("figure");
        auto& sa = o->AddComponent<SkeletonAnimation>();
        sa.SetSkeletonData(data, skin);
        return sa;
    }
};

TEST_F(SkeletonAnimationTest, AdvancesOnGameTimeAndRaisesLoopingCompletions) {
    auto data = SkeletonLoader::FromText(ReadSample(), "sample");
    SkeletonAnimation& sa = Make(data, "blue");
    std::vector<int> loops;
    sa.state().onComplete.Add([&](int track, TrackEntry& e, int count) {
        EXPECT_EQ(track, 0);
        EXPECT_EQ(e.animationName(), "idle");
        loops.push_back(count);
    });
    sa.state().SetAnimation(0, "idle", true);
    for (int i = 0; i < 150; ++i) runtime.Frame(1.0 / 60);  // 2.5 s of a 1 s loop
    EXPECT_EQ(loops, (std::vector<int>{1, 2}));

    // Time scale 0 stops it; real-time skeletons keep going.
    Time::SetTimeScale(0);
    double before = sa.state().GetCurrent(0)->trackTime();
    for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 60);
    // Exact equality is meant: a time scale of 0 must add nothing, not even a rounding error.
    EXPECT_EQ(sa.state().GetCurrent(0)->trackTime(), before);
    sa.SetUseUnscaledTime(true);
    for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 60);
    // One more second from about 2.5 passes the loop end at 3.0, although the time scale is still
    // 0.
    EXPECT_EQ(loops, (std::vector<int>{1, 2, 3}));
    // The scale is set through a static call and not on this test's objects, so it is put back
    // before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(SkeletonAnimationTest, PosesTheSkeletonEveryFrame) {
    auto data = SkeletonLoader::FromText(ReadSample(), "sample");
    SkeletonAnimation& sa = Make(data, "red");
    sa.state().SetAnimation(0, "run", true);
    for (int i = 0; i < 9; ++i) runtime.Frame(1.0 / 60);  // 0.15 s: the hip at its highest
    Skeleton& s = *sa.skeleton();
    EXPECT_NEAR(s.FindBone("hip")->y, 1.08f, 1e-3f);
    // The frame also refreshes the world transforms, as nothing here calls UpdateWorldTransform.
    EXPECT_NEAR(s.FindBone("hip")->worldPosition().y, 1.08f, 1e-3f);
    EXPECT_NEAR(s.FindBone("torso")->rotation, -12, 1e-4f);
    sa.state().ClearTrack(0);
    runtime.Frame(1.0 / 60);
    // With no animation left, one frame is enough, because the bones return to the setup pose each
    // time before tracks are applied.
    EXPECT_NEAR(s.FindBone("hip")->y, 1.0f, 1e-6f);  // back in the setup pose
}

TEST_F(SkeletonAnimationTest, DrawsSlotsInDrawOrderSkippingHiddenOnes) {
    auto data = TestData();
    SkeletonAnimation& sa = Make(data);
    sa.SetSortingLayerName("Foreground");
    Skeleton& s = *sa.skeleton();
    DrawList list;
    auto& system = runtime.GetService<RenderSystem>();
    // No frame has run yet: setting the data is enough for the skeleton to be drawn in its setup
    // pose.
    system.BuildDrawList(list);
    // Vertex counts are taken from the sprites, so boxVertices is also the index of the first
    // vertex of the dot, whatever number of segments it has.
    std::size_t boxVertices = s.FindSlot("s1")->attachment()->sprite->mesh().vertices.size();
    std::size_t dotVertices = s.FindSlot("s2")->attachment()->sprite->mesh().vertices.size();
    ASSERT_EQ(list.vertices.size(), boxVertices + dotVertices);
    // The box is on bone a at world (1, 0): 54 pixels per unit from the screen centre.
    Vector2 first = list.vertices[0].position;
    // A corner of the unit box is half a unit, 27 pixels, from its centre at 480 + 54. The
    // absolute value leaves open which corner comes first.
    EXPECT_NEAR(std::fabs(first.x - (480 + 54)), 27, 1e-3f);
    EXPECT_NEAR(std::fabs(first.y - 270), 27, 1e-3f);
    // The dot (setup colour red at half alpha) is drawn after the box.
    EXPECT_EQ(list.vertices[boxVertices].color.g, 0);
    EXPECT_NEAR(list.vertices[boxVertices].color.a, 128 / 255.0f, 1e-6f);

    s.FindSlot("s1")->color.a = 0;  // game code hides a slot
    s.color = Color(1, 1, 1, 0.5f);
    list.Clear();
    system.BuildDrawList(list);
    // A slot with alpha 0 adds no vertices at all, so the list now starts with the dot.
    ASSERT_EQ(list.vertices.size(), dotVertices);
    // The skeleton's colour multiplies that of the slot: 128 / 255 * 0.5.
    EXPECT_NEAR(list.vertices[0].color.a, 64 / 255.0f, 1e-6f);
    // Game code's slot writes survive frames when no animation keys them.
    sa.state().SetAnimation(0, "hold", true);
    runtime.Frame(1.0 / 60);
    // "hold" keys bone b alone, so the frame must not touch the slot's colour.
    EXPECT_EQ(s.FindSlot("s1")->color.a, 0);
}

TEST_F(SkeletonAnimationTest, SwappingDataKeepsListenersAndResetsThePose) {
    auto sample = SkeletonLoader::FromText(ReadSample(), "sample");
    auto test = TestData();
    SkeletonAnimation& sa = Make(sample);
    int completions = 0;
    sa.state().onComplete.Add([&](int, TrackEntry&, int) { ++completions; });
    sa.state().SetAnimation(0, "run", true);
    runtime.Frame(1.0 / 60);
    sa.SetSkeletonData(test, "alt");
    EXPECT_EQ(sa.skeleton()->skinName(), "alt");
    // The "run" entry belongs to the old data and must not go on posing bones of the new skeleton.
    EXPECT_EQ(sa.state().GetCurrent(0), nullptr);
    EXPECT_EQ(&sa.skeleton()->data(), test.get());
    sa.state().SetAnimation(0, "hold", false);
    for (int i = 0; i < 20; ++i) runtime.Frame(1.0 / 60);
    // The listener was added before the swap and still hears "hold" complete. "run" had one frame
    // of its 0.6 s and adds nothing, and 20 frames are about 0.33 s, enough for the 0.2 s
    // one-shot.
    EXPECT_EQ(completions, 1);
    EXPECT_THROW(sa.SetSkeletonData(sample, "purple"), KeyNotFoundException);
    // Null is accepted and takes the skeleton away, so skeleton() has to be checked before use on
    // a component without data.
    sa.SetSkeletonData(nullptr);
    EXPECT_EQ(sa.skeleton(), nullptr);
    runtime.Frame(1.0 / 60);  // nothing to advance or draw
    DrawList list;
    runtime.GetService<RenderSystem>().BuildDrawList(list);
    EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
