/*
 * Drives AudioPlayer through whole runtime frames and checks what reaches the mixer. A player
 * starts, pauses and stops voices in the runtime's RecordingMixer; frames move the playing voices
 * on, and the tests read back the player's state, the voices with their effective volumes, and the
 * mixer's log. A voice does not advance in its first frame, so a clip of 1 s needs five frames of
 * 0.25 s to end. The last tests cover temporary players, a stopped game clock and a change of
 * mixer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"

using namespace Platform;
using Kind = MixerLogEntry::Kind;

namespace {

constexpr double kStep = 0.25;  // a frame of exactly representable real time

// Sounds by clip name, with the volume each is heard at.
using Sounds = std::vector<std::pair<std::string, float>>;

class AudioPlayerTest : public ::testing::Test {
protected:
    AudioPlayerTest() : mixer_(*AudioSystem::Of(runtime_).recordingMixer()) {}

    AudioPlayer& MakePlayer(const char* name = "source") {
        object_ = GameObject::Create(name);
        return object_->AddComponent<AudioPlayer>();
    }

    // Every sound of the mixer, in voice order.
    Sounds Heard() const {
        Sounds heard;
        for (const MixerVoice& v : mixer_.voices()) {
            heard.emplace_back(v.clip->name(), mixer_.EffectiveVolume(v.handle));
        }
        return heard;
    }

    void Frames(int count, double step = kStep) {
        for (int i = 0; i < count; ++i) runtime_.Frame(step);
    }

    // The mixer belongs to the audio system of runtime_, so runtime_ must be declared, and thereby
    // built, before the reference to it.
    Runtime runtime_;
    RecordingMixer& mixer_;
    GameObject* object_ = nullptr;
    std::shared_ptr<const AudioClip> clip_ = TestClip("music", 1.0);
};

}  // namespace

TEST_F(AudioPlayerTest, PlaysItsClipUntilTheClipEnds) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.SetVolume(0.5f);
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(Heard(), (Sounds{{"music", 0.5f}}));
    Frames(1);  // the frame it started in
    EXPECT_EQ(player.time(), 0.0);
    Frames(3);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.75);
    // The fourth counted step reaches 4 x 0.25 = 1 s, the clip's length: the voice ends by itself,
    // which logs End, and the time falls back to 0.
    Frames(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_EQ(mixer_.Entries(Kind::End).size(), 1u);
}

TEST_F(AudioPlayerTest, PlayRestartsAndStopEndsTheClip) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.Play();
    Frames(3);
    EXPECT_EQ(player.time(), 0.5);
    player.Play();  // from the start again, on one voice
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_EQ(mixer_.activeVoiceCount(), 1u);
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(mixer_.activeVoiceCount(), 0u);
    EXPECT_EQ(player.time(), 0.0);
}

TEST_F(AudioPlayerTest, LoopingClipPlaysOnAndStopsLoopingWhenAsked) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.SetLoop(true);
    player.Play();
    // Ten counted steps make 2.5 s in a clip of 1 s, so the position wraps to 0.5 and no End is
    // logged on the way.
    Frames(1 + 10);  // two and a half passes
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.5);
    EXPECT_TRUE(mixer_.Entries(Kind::End).empty());
    // Clearing the loop lets the current pass finish: 0.75 after one frame, the end after the
    // next.
    player.SetLoop(false);
    Frames(1);
    EXPECT_TRUE(player.isPlaying());
    Frames(1);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, PauseKeepsThePlaceOfTheClipAndOfOneShots) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.Play();
    player.PlayOneShot(TestClip("shot", 1.0));
    Frames(2);
    // Paused voices keep their place in the mixer and still count as active, though the player
    // reports that it is not playing.
    player.Pause();
    EXPECT_FALSE(player.isPlaying());
    Frames(8);
    EXPECT_EQ(player.time(), 0.25);
    EXPECT_EQ(mixer_.activeVoiceCount(), 2u);
    player.UnPause();
    EXPECT_TRUE(player.isPlaying());
    // Resuming has no starting frame to skip, so one frame moves both voices from 0.25 to 0.5.
    Frames(1);
    EXPECT_EQ(player.time(), 0.5);
    for (const MixerVoice& v : mixer_.voices()) EXPECT_EQ(v.position, 0.5) << v.clip->name();
}

TEST_F(AudioPlayerTest, PlayAfterPauseStartsOverAndUnpauseWithoutPauseChangesNothing) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.UnPause();
    player.Pause();
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    Frames(3);
    player.Pause();
    // Play on a paused clip gives up its place. The log without a Resume entry shows that the clip
    // began anew instead of continuing.
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_TRUE(mixer_.Entries(Kind::Resume).empty());
}

TEST_F(AudioPlayerTest, MutedPlayerPlaysOnSilently) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    // Muting brings the effective volume to 0 but lets the voices move on, so unmuting after two
    // frames finds the clip at 0.25 and both sounds back at their own volumes.
    player.SetMute(true);
    player.Play();
    player.PlayOneShot(TestClip("shot", 1.0), 0.5f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(Heard(), (Sounds{{"music", 0}, {"shot", 0}}));
    Frames(2);
    player.SetMute(false);
    EXPECT_EQ(Heard(), (Sounds{{"music", 1}, {"shot", 0.5f}}));
    EXPECT_EQ(player.time(), 0.25);
    EXPECT_TRUE(mixer_.log().back().kind == Kind::Unmute);
}

TEST_F(AudioPlayerTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.SetVolume(0.8f);
    player.Play();
    auto shot = TestClip("shot", 0.5);
    player.PlayOneShot(shot);
    Frames(1);
    player.PlayOneShot(shot, 0.5f);
    // 0.8 x 2 = 1.6 is capped at 1 only in what is heard. The scale of 2 is kept, so at a volume
    // of 0.5 the coin still sounds at 0.5 x 2 = 1.
    player.PlayOneShot(TestClip("coin", 2.0), 2.0f);  // heard at most at full volume
    EXPECT_EQ(Heard(), (Sounds{{"music", 0.8f}, {"shot", 0.8f}, {"shot", 0.4f}, {"coin", 1.0f}}));
    // Volume changes reach every sound, keeping each one-shot's scale.
    player.SetVolume(0.5f);
    EXPECT_EQ(Heard(), (Sounds{{"music", 0.5f}, {"shot", 0.5f}, {"shot", 0.25f}, {"coin", 1.0f}}));
    // The one-shots end on their own; the clip plays on.
    Frames(3);
    // The second shot began a frame later than the first: its starting frame and two steps of 0.25
    // s end it exactly in the third frame. The music stands at 0.75 of its 1 s by then.
    EXPECT_EQ(Heard(), (Sounds{{"music", 0.5f}, {"coin", 1.0f}}));
    // Stop ends the clip and the one-shots.
    player.Stop();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(AudioPlayerTest, OneShotAloneCountsAsPlaying) {
    AudioPlayer& player = MakePlayer();
    player.PlayOneShot(TestClip("shot", 0.5));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);  // no clip of its own
    Frames(3);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, ListenerVolumeAppliesUnlessIgnored) {
    AudioPlayer& effects = MakePlayer("effects");
    AudioPlayer& music = MakePlayer("music");
    music.SetIgnoreListenerVolume(true);
    music.SetLoop(true);
    music.SetClip(clip_);
    effects.SetClip(TestClip("effect", 1.0));
    effects.SetVolume(0.5f);
    effects.Play();
    music.Play();
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    // The effect is heard at its own 0.5 x the listener's 0.5; the music leaves out the second
    // factor.
    EXPECT_EQ(Heard(), (Sounds{{"effect", 0.25f}, {"music", 1.0f}}));
    // A one-shot started now hears the listener too.
    effects.PlayOneShot(TestClip("shot", 1.0));
    EXPECT_FLOAT_EQ(Heard().back().second, 0.25f);
    // Switching the choice applies at once.
    music.SetIgnoreListenerVolume(false);
    EXPECT_FLOAT_EQ(Heard()[1].second, 0.5f);
    AudioListener::SetVolume(2);  // clamped
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(Heard(), (Sounds{{"effect", 0.5f}, {"music", 1.0f}, {"shot", 0.5f}}));
}

TEST_F(AudioPlayerTest, DeactivationDisablingAndDestroyingStopEverything) {
    struct Case {
        const char* what;
        void (*end)(GameObject&, AudioPlayer&);
    };
    const Case cases[] = {
        {"object deactivated", [](GameObject& o, AudioPlayer&) { o.SetActive(false); }},
        {"parent deactivated", [](GameObject& o, AudioPlayer&) { o.parent()->SetActive(false); }},
        {"player disabled", [](GameObject&, AudioPlayer& p) { p.SetEnabled(false); }},
        {"object destroyed", [](GameObject& o, AudioPlayer&) { GameObject::DestroyImmediate(&o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = GameObject::Create("parent");
        GameObject* object = GameObject::Create("child", parent);
        auto& player = object->AddComponent<AudioPlayer>();
        player.SetClip(clip_);
        player.SetLoop(true);
        player.Play();
        player.PlayOneShot(TestClip("shot", 1.0));
        Frames(1);
        ASSERT_EQ(mixer_.activeVoiceCount(), 2u);
        c.end(*object, player);
        EXPECT_EQ(mixer_.activeVoiceCount(), 0u);
        EXPECT_EQ(mixer_.Entries(Kind::Stop).size(), 2u);
        // In the destroyed case the player is gone with its object, so neither reference may be
        // used. The three calls inside undo whichever of the other cases ran.
        if (runtime_.IsAlive(object)) {
            // Coming back does not resume anything.
            object->SetActive(true);
            parent->SetActive(true);
            player.SetEnabled(true);
            Frames(1);
            EXPECT_FALSE(player.isPlaying());
        }
        GameObject::DestroyImmediate(parent);
        // Each case counts its own two Stop entries, so the log must start empty.
        mixer_.ClearLog();
    }
}

TEST_F(AudioPlayerTest, InactivePlayerRefusesToPlayWithAWarning) {
    std::vector<std::string> warnings;
    EventToken token = Log::Subscribe([&](const LogMessage& m) {
        if (m.kind == LogKind::Warning) warnings.push_back(m.text);
    });
    AudioPlayer& player = MakePlayer("sleeper");
    player.SetClip(clip_);
    object_->SetActive(false);
    player.Play();
    player.PlayOneShot(clip_);
    object_->SetActive(true);
    player.PlayOneShot(nullptr);
    // The handler writes to the local `warnings`, so it must be gone before that vector is. The
    // three warnings come from Play and PlayOneShot on an inactive object, and from a one-shot
    // without a clip on an active one.
    Log::Unsubscribe(token);
    EXPECT_EQ(mixer_.activeVoiceCount(), 0u);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("\"sleeper\": cannot play"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("cannot play a one-shot"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("PlayOneShot without a clip"), std::string::npos) << warnings[2];
    // Without a clip, Play does nothing and says nothing.
    player.SetClip(nullptr);
    player.Play();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, AnotherClipStopsTheOneThatPlays) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.Play();
    player.PlayOneShot(TestClip("shot", 1.0));
    player.SetClip(clip_);  // the same clip: plays on
    EXPECT_EQ(mixer_.activeVoiceCount(), 2u);
    // A different clip stops only the voice of the old one: the one-shot plays on, and the new
    // clip waits for Play.
    player.SetClip(TestClip("other", 1.0));
    EXPECT_EQ(Heard(), (Sounds{{"shot", 1.0f}}));
    player.Play();
    // The new clip is listed before the older one-shot, in the place the old clip left.
    EXPECT_EQ(Heard(), (Sounds{{"other", 1.0f}, {"shot", 1.0f}}));
}

TEST_F(AudioPlayerTest, ClipAtPointPlaysFromATemporaryObjectThatGoesAfterTheClip) {
    auto clip = TestClip("boom", 0.5);
    AudioListener::SetVolume(0.5f);
    AudioPlayer* player = AudioPlayer::PlayClipAtPoint(clip, Vector3(3, -2, 0), 0.8f);
    ASSERT_NE(player, nullptr);
    GameObject* object = &player->gameObject();
    EXPECT_EQ(object->transform().position(), Vector3(3, -2, 0));
    EXPECT_EQ(Heard(), (Sounds{{"boom", 0.4f}}));
    // Half a second of frames at 60 a second: the object lasts while the clip sounds.
    constexpr double kFrame = 1.0 / 60.0;
    int frames = 0;
    // The cap of 100 frames ends the loop if the object is never destroyed. 0.5 s takes 30 steps
    // of 1/60 s plus the starting frame; the upper bound of 33 leaves room for rounding and for
    // the destruction.
    while (runtime_.IsAlive(object) && frames < 100) {
        runtime_.Frame(kFrame);
        ++frames;
        // The player goes with its object, so it is asked only while the object is alive.
        if (runtime_.IsAlive(object) && frames < 30) {
            EXPECT_TRUE(player->isPlaying()) << frames;
        }
    }
    EXPECT_FALSE(runtime_.IsAlive(object));
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    EXPECT_EQ(mixer_.Entries(Kind::End).size(), 1u);
    EXPECT_EQ(AudioPlayer::PlayClipAtPoint(nullptr, Vector3(), 1), nullptr);
}

TEST_F(AudioPlayerTest, AudioRunsOnRealTimeWhileTheGameIsPaused) {
    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.Play();
    runtime_.clock().SetTimeScale(0);
    Frames(3);
    // The mixer's own time counts all three frames, 0.75, while the clip skipped its starting
    // frame and stands at 0.5. On game time neither would have moved.
    EXPECT_EQ(player.time(), 0.5);
    EXPECT_EQ(mixer_.time(), 0.75);
}

TEST_F(AudioPlayerTest, InstalledMixerTakesOverWithTheListenerVolume) {
    // A mixer that tells how many sounds it still had when it was told to stop them all.
    class WatchedMixer : public RecordingMixer {
    public:
        explicit WatchedMixer(std::size_t* stopped) : stopped_(stopped) {}
        // The count is taken first, because the base class then stops the voices.
        void StopAll() override {
            *stopped_ = activeVoiceCount();
            RecordingMixer::StopAll();
        }

    private:
        std::size_t* stopped_;
    };
    std::size_t stoppedAtSwap = 0;
    AudioSystem& system = AudioSystem::Of(runtime_);
    // From here on mixer_ no longer names the system's mixer, so the test goes through `system`
    // and `next`.
    system.SetMixer(std::make_unique<WatchedMixer>(&stoppedAtSwap));

    AudioPlayer& player = MakePlayer();
    player.SetClip(clip_);
    player.Play();
    player.PlayOneShot(clip_);
    AudioListener::SetVolume(0.25f);
    auto replacement = std::make_unique<RecordingMixer>(4);
    // Taken before the move empties the pointer; the mixer itself stays at the same address.
    RecordingMixer& next = *replacement;
    system.SetMixer(std::move(replacement));
    EXPECT_EQ(stoppedAtSwap, 2u);  // the old mixer's sounds stopped with it
    EXPECT_EQ(&system.mixer(), &next);
    EXPECT_EQ(system.recordingMixer(), &next);
    EXPECT_FLOAT_EQ(next.listenerVolume(), 0.25f);
    EXPECT_FALSE(player.isPlaying());
    // What the player held of the old mixer never reaches sounds of the new one.
    GameObject* otherObject = GameObject::Create("other");
    auto& other = otherObject->AddComponent<AudioPlayer>();
    other.SetClip(clip_);
    // Puts two sounds into the new mixer, as many as the player had in the old one, so that
    // handles left over in the player would have something to hit if they still counted.
    other.Play();
    other.PlayOneShot(clip_);
    EXPECT_FALSE(player.isPlaying());
    player.Stop();
    EXPECT_EQ(next.activeVoiceCount(), 2u);
    GameObject::DestroyImmediate(otherObject);

    player.Play();
    EXPECT_EQ(next.activeVoiceCount(), 1u);
    EXPECT_FLOAT_EQ(next.EffectiveVolume(next.voices()[0].handle), 0.25f);
    Frames(2);
    EXPECT_EQ(next.time(), 0.5);

    // Null brings back a recording mixer.
    system.SetMixer(nullptr);
    ASSERT_NE(system.recordingMixer(), nullptr);
    EXPECT_FLOAT_EQ(system.listenerVolume(), 0.25f);
}
