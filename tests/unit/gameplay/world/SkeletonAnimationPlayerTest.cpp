/*
 * Checks the skeleton animation players, which start, stop and query animations by track and keep
 * a record of what they were asked to play. GetCurrentAnimation reads that record, while
 * GetCurrent reads the animation runtime, and several tests make the two disagree on purpose. The
 * typed suite runs the shared operations on both kinds of player. The plain tests cover a player
 * with no skeleton and the single player's one record for all tracks.
 */
#include <gtest/gtest.h>

#include <string>

#include "StateTestDoubles.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/SkeletonSingleAnimationPlayer.h"
#include "platform/core/Exceptions.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/TrackEntry.h"
#include "platform/scene/Runtime.h"

using Zelkor::SkeletonAnimationPlayer;
using Zelkor::SkeletonMultiAnimationPlayer;
using Zelkor::SkeletonSingleAnimationPlayer;

namespace {

constexpr double kFrame = 1.0 / 60;

// The operations every kind of player shares, over a skeleton with the test animations.
template <class PlayerKind>
class SkeletonAnimationPlayerTest : public ::testing::Test {
protected:
    SkeletonAnimationPlayerTest() {
        // The physics step equals the frame length, so each frame advances both by the same
        // amount.
        runtime.clock().SetFixedDeltaTime(kFrame);
        Platform::GameObject* object = Platform::GameObject::Create("hero");
        skeleton = &object->AddComponent<Platform::SkeletonAnimation>();
        // The skeleton and its data come before the player, which looks for the skeleton on its
        // object when it is created.
        skeleton->SetSkeletonData(StateTesting::TestSkeleton());
        player = &object->AddComponent<PlayerKind>();
    }
    Platform::TrackEntry* Track(int track) const { return skeleton->state().GetCurrent(track); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }

    // Declared first, so it exists before the constructor body creates objects in it; the pointers
    // below own nothing.
    Platform::Runtime runtime;
    Platform::SkeletonAnimation* skeleton = nullptr;
    SkeletonAnimationPlayer* player = nullptr;
};

using PlayerKinds = ::testing::Types<SkeletonSingleAnimationPlayer, SkeletonMultiAnimationPlayer>;
// Each test below runs once per player kind. Fixture members need "this->" there, because the base
// class depends on the type parameter.
TYPED_TEST_SUITE(SkeletonAnimationPlayerTest, PlayerKinds);

}  // namespace

TYPED_TEST(SkeletonAnimationPlayerTest, FindsTheSkeletonOnItsObjectWhenCreated) {
    EXPECT_EQ(this->player->skeletonAnimation, this->skeleton);
}

TYPED_TEST(SkeletonAnimationPlayerTest, SetAnimationRecordsAndPlaysFromTheStart) {
    this->player->SetAnimation("Walk", true, 0);
    EXPECT_EQ(this->player->GetCurrentAnimation(0), "Walk");
    ASSERT_NE(this->Track(0), nullptr);
    EXPECT_EQ(this->Track(0)->animationName(), "Walk");
    EXPECT_TRUE(this->Track(0)->loop());

    // The same animation again starts over.
    this->Frames(20);
    Platform::TrackEntry* before = this->Track(0);
    // 20 frames of 1/60 s are about 0.33 s, enough to tell a restart from an animation that kept
    // running.
    EXPECT_GT(before->trackTime(), 0.3);
    this->player->SetAnimation("Walk", true, 0);
    // A restart makes a new track entry, so a different pointer together with time 0 shows that
    // "Walk" began again.
    EXPECT_NE(this->Track(0), before);
    EXPECT_EQ(this->Track(0)->trackTime(), 0);

    // Another replaces it.
    this->player->SetAnimation("Jump", false, 0);
    EXPECT_EQ(this->player->GetCurrent(0), "Jump");
    EXPECT_FALSE(this->Track(0)->loop());
}

TYPED_TEST(SkeletonAnimationPlayerTest, GetCurrentReadsTheRuntimeAndIsEmptyForEmptyTracks) {
    EXPECT_EQ(this->player->GetCurrent(0), "");
    // A track beyond those in use, or a negative one, reads as empty instead of throwing.
    EXPECT_EQ(this->player->GetCurrent(5), "");
    EXPECT_EQ(this->player->GetCurrent(-1), "");
    // Set behind the player's back, so only a query of the runtime can find it.
    this->skeleton->state().SetAnimation(2, "Shoot", false);
    EXPECT_EQ(this->player->GetCurrent(2), "Shoot");
    // A one-shot that ended stays on its track.
    this->Frames(30);
    EXPECT_EQ(this->player->GetCurrent(2), "Shoot");
}

TYPED_TEST(SkeletonAnimationPlayerTest, StopAnimationClearsTheTrackAndItsRecord) {
    this->player->SetAnimation("Shoot", false, 1);
    this->player->StopAnimation(1);
    // Both views must be cleared; a record left behind would make SetAnimationIfNotCurrent skip
    // the next "Shoot" on this track.
    EXPECT_EQ(this->player->GetCurrent(1), "");
    EXPECT_EQ(this->player->GetCurrentAnimation(1), "");
    // Stopping a track that never played is harmless.
    this->player->StopAnimation(4);
    EXPECT_EQ(this->player->GetCurrent(4), "");
}

TYPED_TEST(SkeletonAnimationPlayerTest, IfNotCurrentGoesByTheRecordAndIfNotPlayingByTheRuntime) {
    // The record says "Jump", the runtime has nothing on track 0.
    this->player->SetAnimation("Jump", false, 0);
    // Empties the track without telling the player, so its record goes stale.
    this->skeleton->state().ClearTrack(0);
    this->player->SetAnimationIfNotCurrent("Jump", false, 0);
    // The record already matches, so nothing is played even though the track is empty.
    EXPECT_EQ(this->Track(0), nullptr);
    this->player->SetAnimationIfNotPlaying("Jump", false, 0);
    ASSERT_NE(this->Track(0), nullptr);
    EXPECT_EQ(this->Track(0)->animationName(), "Jump");

    // Now the runtime plays "Walk" and the record still says "Jump".
    this->skeleton->state().SetAnimation(0, "Walk", true);
    this->Frames(10);
    Platform::TrackEntry* walking = this->Track(0);
    this->player->SetAnimationIfNotPlaying("Walk", true, 0);
    // Already playing, so the same entry runs on undisturbed.
    EXPECT_EQ(this->Track(0), walking);
    this->player->SetAnimationIfNotCurrent("Walk", true, 0);
    // The record still said "Jump", so "Walk" is started again from 0 although it was playing, and
    // the record catches up.
    EXPECT_NE(this->Track(0), walking);
    EXPECT_EQ(this->Track(0)->trackTime(), 0);
    EXPECT_EQ(this->player->GetCurrentAnimation(0), "Walk");
}

TYPED_TEST(SkeletonAnimationPlayerTest, SetSkinSwitchesTheSkinAndResetsThePoseWhenAsked) {
    Platform::Skeleton& pose = *this->skeleton->skeleton();
    // An alpha of 0 marks the pose: it survives a skin change without a reset and returns to 1
    // with one.
    pose.FindSlot("gun")->color.a = 0;
    this->player->SetSkin("Gold", false);
    EXPECT_EQ(pose.skinName(), "Gold");
    EXPECT_EQ(pose.FindSlot("gun")->color.a, 0);
    this->player->SetSkin("default", true);
    EXPECT_EQ(pose.skinName(), "default");
    EXPECT_EQ(pose.FindSlot("gun")->color.a, 1);
    // An unknown skin name throws and is not ignored.
    EXPECT_THROW(this->player->SetSkin("Missing", true), Platform::KeyNotFoundException);
}

TYPED_TEST(SkeletonAnimationPlayerTest, AnUnknownAnimationIsAnError) {
    EXPECT_THROW(this->player->SetAnimation("Fly", true, 0), Platform::KeyNotFoundException);
    // The failed call must leave nothing on the track.
    EXPECT_EQ(this->player->GetCurrent(0), "");
}

TEST(SkeletonAnimationPlayer, WithoutASkeletonEveryOperationNamesTheObject) {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("bare");
    auto& player = object->AddComponent<SkeletonMultiAnimationPlayer>();
    EXPECT_EQ(player.skeletonAnimation, nullptr);
    // Caught by hand because the message is checked too: it must contain the object's name in
    // quotes.
    try {
        player.SetAnimation("Walk", true, 0);
        // Reached only if nothing was thrown, which would otherwise let the test pass.
        FAIL() << "no exception";
    } catch (const Platform::NullValueException& e) {
        EXPECT_NE(std::string(e.what()).find("\"bare\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(player.GetCurrent(0), Platform::NullValueException);
    EXPECT_THROW(player.StopAnimation(0), Platform::NullValueException);
    // A skeleton component without data has no skin to set.
    object->AddComponent<Platform::SkeletonAnimation>();
    EXPECT_THROW(player.SetSkin("default", true), Platform::NullValueException);
}

TEST(SkeletonSingleAnimationPlayer, OneRecordIsSharedByEveryTrack) {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("hero");
    auto& skeleton = object->AddComponent<Platform::SkeletonAnimation>();
    skeleton.SetSkeletonData(StateTesting::TestSkeleton());
    auto& player = object->AddComponent<SkeletonSingleAnimationPlayer>();

    player.SetAnimation("Walk", true, 0);
    player.SetAnimation("Shoot", false, 1);
    // The second call overwrote "Walk" in the one record, though track 0 still plays it.
    EXPECT_EQ(player.currentAnimation, "Shoot");
    EXPECT_EQ(player.GetCurrentAnimation(0), "Shoot");
    // The track number is ignored here: even track 7, never used, gives the shared record.
    EXPECT_EQ(player.GetCurrentAnimation(7), "Shoot");
    // Track 0 plays "Walk", but the shared record says "Shoot": nothing is set.
    player.SetAnimationIfNotCurrent("Shoot", false, 0);
    EXPECT_EQ(player.GetCurrent(0), "Walk");
    player.StopAnimation(1);
    // Stopping track 1 empties the record for all tracks while "Walk" plays on. A following
    // SetAnimationIfNotCurrent("Walk", true, 0) would therefore restart it.
    EXPECT_EQ(player.GetCurrentAnimation(0), "");
    EXPECT_EQ(player.GetCurrent(0), "Walk");
}
