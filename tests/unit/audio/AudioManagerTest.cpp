/*
 * Drives the audio manager through its static calls and checks the result in the channels' players
 * and in the mixer's voices. The fixture builds a manager with a chosen number of sound and music
 * channels, and time moves only when a test steps frames. Two switches in the current GameState
 * decide whether effects and music are heard, and each channel's volume can ramp over several
 * frames. A new voice does not advance in its first frame, so n frames after a start its position
 * is n-1 frames; a ramp does count its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Exceptions.h"
#include "platform/time/Time.h"

using AudioTest::AudioManagerTest;
using AudioTest::kFrame;
using Platform::AudioPlayer;
using Platform::MixerVoice;
using Zelkor::GameState;
using Zelkor::Audio::AdjustableAudioClip;
using Zelkor::Audio::AudioManager;
using Zelkor::Audio::Music;

TEST_F(AudioManagerTest, CreationPublishesItselfAndSetsUpBothChannelGroups) {
    AudioPlayer* nested = nullptr;
    // The callback edits the manager before it sets itself up, so the volumes and the track list
    // assigned here are the ones the setup reads.
    AudioManager& manager = MakeManager(2, 3, [&](AudioManager& m) {
        m.musicVolume = 0.6f;
        m.masterSoundVolume = 0.5f;
        m.musicClips.push_back({Music::Menu, giftTrack});  // a later entry of a type wins
        // Setup has to undo this, since sound channels are checked below for not looping.
        soundPlayers.front()->SetLoop(true);
        // A player below the sounds' object is not one of the channels.
        nested = &Platform::GameObject::Create("Nested", &soundPlayers.front()->gameObject())
                      ->AddComponent<AudioPlayer>();
    });

    EXPECT_EQ(AudioManager::instance, &manager);
    EXPECT_EQ(manager.soundsSources, soundPlayers);
    EXPECT_EQ(manager.musicSources, musicPlayers);
    EXPECT_EQ(std::count(manager.soundsSources.begin(), manager.soundsSources.end(), nested), 0);
    ASSERT_EQ(manager.soundVolumeLerps.size(), 2u);
    ASSERT_EQ(manager.musicVolumeLerps.size(), 3u);
    // Ramps begin as finished, so channel volumes stay put until a ramp is requested.
    for (const auto& ramp : manager.soundVolumeLerps) EXPECT_TRUE(ramp.hasReachedTarget);
    for (const auto& ramp : manager.musicVolumeLerps) EXPECT_TRUE(ramp.hasReachedTarget);

    // Music channels ignore the listener volume, and the master sound volume is applied there (0.5
    // here). That is how the master volume reaches effects but not music, whose 0.6 is set on the
    // channels themselves.
    for (AudioPlayer* channel : manager.musicSources) {
        EXPECT_TRUE(channel->loop());
        EXPECT_TRUE(channel->ignoreListenerVolume());
        EXPECT_FLOAT_EQ(channel->volume(), 0.6f);
    }
    for (AudioPlayer* channel : manager.soundsSources) {
        EXPECT_FALSE(channel->loop());
        EXPECT_FALSE(channel->ignoreListenerVolume());
        EXPECT_FLOAT_EQ(channel->volume(), 1.0f);
    }
    EXPECT_FLOAT_EQ(Platform::AudioListener::volume(), 0.5f);

    // The additional Menu entry makes no fifth key. It replaces the track under the existing one,
    // so Menu now gives giftTrack.
    ASSERT_EQ(AudioManager::_musicClips.size(), 4u);
    EXPECT_EQ(AudioManager::_musicClips.at(Music::Menu), giftTrack);
    EXPECT_EQ(AudioManager::_musicClips.at(Music::Normal), gameTrack);
    EXPECT_EQ(AudioManager::_musicClips.at(Music::Lottery), lotteryTrack);
}

// The stored switches take effect before the first frame, on whatever already plays.
class AudioManagerStartTest : public AudioManagerTest,
                              public ::testing::WithParamInterface<std::pair<bool, bool>> {};

// Runs for all four combinations of the switches. They are stored before the manager is made, and
// music is requested before any frame has run, so PlayMusic itself has to respect the music
// switch.
TEST_P(AudioManagerStartTest, TheStoredSwitchesApplyBeforeTheFirstFrame) {
    const auto [sound, music] = GetParam();
    state().IsSoundEnabled = sound;
    state().IsMusicEnabled = music;
    MakeManager();
    AudioManager::PlayMusic(Music::Menu, 0);
    EXPECT_EQ(TrackVoice(menuTrack).paused, !music);  // paused at once when off

    Frames(1);
    EXPECT_EQ(state().IsSoundEnabled, sound);
    EXPECT_EQ(state().IsMusicEnabled, music);
    for (AudioPlayer* channel : soundPlayers) EXPECT_EQ(channel->mute(), !sound);
    for (AudioPlayer* channel : musicPlayers) EXPECT_EQ(channel->mute(), !music);
    MixerVoice menu = TrackVoice(menuTrack);
    EXPECT_EQ(menu.paused, !music);
    EXPECT_EQ(menu.settings.muted, !music);
    EXPECT_TRUE(menu.settings.loop);
    // Heard gives the level that results from mute, pause, the clip's own volume, the channel
    // volume and, for effects, the listener volume.
    EXPECT_FLOAT_EQ(Heard(menu), music ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Switches, AudioManagerStartTest,
                         ::testing::Values(std::pair{true, true}, std::pair{true, false},
                                           std::pair{false, true}, std::pair{false, false}));

TEST_F(AudioManagerTest, OneShotsOverlapAtTheirOwnVolumes) {
    MakeManager();
    Frames(1);
    // This overload takes the volume from the clip record and uses the first channel; the next
    // call names volume 0.25 and channel 1 itself.
    AudioManager::PlayClip(AdjustableAudioClip{0.5f, coin});
    AudioManager::PlayClip(boom, 0.25f, 1);
    Frames(6);
    AudioManager::PlayClip(AdjustableAudioClip{0.5f, coin});

    std::vector<MixerVoice> coins = VoicesOf(coin);
    ASSERT_EQ(coins.size(), 2u);  // the second does not cut the first short
    // The first coin has seen six frames and advanced five. The second was added after the last of
    // them, so it is still fresh.
    EXPECT_NEAR(mixer.Position(coins[0].handle), 5 * kFrame, 1e-9);
    EXPECT_TRUE(coins[1].fresh);
    for (const MixerVoice& v : coins) {
        EXPECT_FLOAT_EQ(Heard(v), 0.5f);
        EXPECT_FALSE(v.settings.loop);
    }
    ASSERT_EQ(VoicesOf(boom).size(), 1u);
    EXPECT_FLOAT_EQ(Heard(VoicesOf(boom)[0]), 0.25f);
    EXPECT_TRUE(soundPlayers[0]->isPlaying());
    EXPECT_TRUE(soundPlayers[1]->isPlaying());

    // A clip plays to its end once.
    Frames(30);
    // The coin lasts half a second, or 30 frames. By now the first one would be at 35 frames and
    // has ended, while the second is at 29 and still plays. Ten more frames end that one too.
    EXPECT_EQ(VoicesOf(coin).size(), 1u);
    Frames(10);
    EXPECT_TRUE(VoicesOf(coin).empty());
}

TEST_F(AudioManagerTest, TheMasterVolumeChangesEffectsButNotMusic) {
    MakeManager();
    Frames(1);
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PlayClip(AdjustableAudioClip{0.8f, boom});
    AudioManager::SetMasterSoundVolume(0.5f);
    // The clip's 0.8 times the master 0.5 gives 0.4. The voice was already playing, so the change
    // reaches running effects.
    EXPECT_FLOAT_EQ(Heard(VoicesOf(boom)[0]), 0.4f);
    EXPECT_FLOAT_EQ(Heard(TrackVoice(menuTrack)), 1.0f);

    // The channel volume scales effects too, and reaches the ones already playing.
    AudioManager::SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard(VoicesOf(boom)[0]), 0.2f);
    AudioManager::PlayClip(coin, 1, 1);
    // Clip volume 1, channel 0.5 and master 0.5 multiply to 0.25. The coin is on channel 1, which
    // shows that SetSoundVolume without an index covers more than the first channel.
    EXPECT_FLOAT_EQ(Heard(VoicesOf(coin)[0]), 0.25f);
    EXPECT_FLOAT_EQ(Heard(TrackVoice(menuTrack)), 1.0f);
}

TEST_F(AudioManagerTest, TheSoundSwitchMutesEffectsAndSkipsNewOnes) {
    MakeManager();
    Frames(1);
    AudioManager::PlayClip(boom, 1, 0);
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::DisableSound();
    EXPECT_FALSE(state().IsSoundEnabled);
    EXPECT_FLOAT_EQ(Heard(VoicesOf(boom)[0]), 0.0f);  // muted, playing on
    EXPECT_FLOAT_EQ(Heard(TrackVoice(menuTrack)), 1.0f);

    // Effects asked for while the switch is off are dropped, not kept for later.
    AudioManager::PlayClip(coin, 1, 0);
    // Both PlayClip overloads, the click and the positioned clip each have to consult the switch,
    // as they are separate ways to start an effect.
    AudioManager::PlayClip(AdjustableAudioClip{1, coin});
    AudioManager::PlayClick();
    AudioManager::PlayClipAtPoint(coin, {1, 2, 0});
    EXPECT_TRUE(VoicesOf(coin).empty());
    EXPECT_TRUE(VoicesOf(clickClip).empty());
    Frames(6);

    AudioManager::EnableSound();
    EXPECT_TRUE(state().IsSoundEnabled);
    EXPECT_TRUE(VoicesOf(coin).empty());
    ASSERT_EQ(VoicesOf(boom).size(), 1u);
    EXPECT_FLOAT_EQ(Heard(VoicesOf(boom)[0]), 1.0f);
    // Six frames passed with the switch off and the effect advanced five, as it would have done
    // aloud. The sound switch mutes, whereas the music switch also pauses.
    EXPECT_NEAR(mixer.Position(VoicesOf(boom)[0].handle), 5 * kFrame, 1e-9);
}

TEST_F(AudioManagerTest, PlayClickPlaysTheDefaultClickOnTheFirstChannel) {
    MakeManager();
    AudioManager::PlayClick();
    ASSERT_EQ(VoicesOf(clickClip).size(), 1u);
    // Channel and master volumes are both 1 here, so 0.8 is the volume that the default click
    // itself carries.
    EXPECT_FLOAT_EQ(Heard(VoicesOf(clickClip)[0]), 0.8f);
    EXPECT_TRUE(soundPlayers[0]->isPlaying());
    EXPECT_FALSE(soundPlayers[1]->isPlaying());
}

TEST_F(AudioManagerTest, ClipsAtAPointPlayOnATemporaryPlayerThere) {
    MakeManager();
    Frames(1);
    AudioManager::SetMasterSoundVolume(0.5f);
    AudioManager::PlayClipAtPoint(AdjustableAudioClip{0.6f, coin}, {3, 4, 0});
    ASSERT_EQ(VoicesOf(coin).size(), 1u);
    // The clip's 0.6 times the master 0.5 gives 0.3, so the temporary player follows the listener
    // volume as the sound channels do.
    EXPECT_FLOAT_EQ(Heard(VoicesOf(coin)[0]), 0.3f);
    for (AudioPlayer* channel : soundPlayers) EXPECT_FALSE(channel->isPlaying());

    // The temporary object can be reached only by its name here, so this text must match the one
    // used when it is created.
    Platform::GameObject* temporary = Platform::GameObject::Find("One-shot audio");
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->transform().position(), (Platform::Vector3{3, 4, 0}));
    Frames(40);  // past the clip's half second
    EXPECT_TRUE(VoicesOf(coin).empty());
    // The object has to go along with its voice; otherwise each positioned clip would leave one
    // behind in the scene.
    EXPECT_EQ(Platform::GameObject::Find("One-shot audio"), nullptr);
}

TEST_F(AudioManagerTest, PlayMusicStartsALoopAndKeepsATrackThatAlreadyPlays) {
    MakeManager();
    Frames(1);
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PlayMusic(Music::Normal, 1);
    // This is a copy taken now. Its handle identifies this particular playback, so finding the
    // same handle later proves that the track was not restarted.
    const MixerVoice menu = TrackVoice(menuTrack);
    EXPECT_TRUE(menu.settings.loop);
    EXPECT_TRUE(menu.settings.ignoreListenerVolume);
    EXPECT_EQ(musicPlayers[0]->clip(), menuTrack);
    EXPECT_EQ(musicPlayers[1]->clip(), gameTrack);
    Frames(31);

    AudioManager::PlayMusic(Music::Menu, 0);  // already held: not restarted
    EXPECT_EQ(TrackVoice(menuTrack).handle, menu.handle);
    // Of the 31 frames since the start, 30 count. A restart would have put the time back to 0.
    EXPECT_NEAR(musicPlayers[0]->time(), 30 * kFrame, 1e-9);

    AudioManager::PlayMusic(Music::Gift, 0);  // another track replaces it from the start
    // A channel holds one track at a time, so the old voice is gone as soon as the new track is
    // taken, without waiting for a frame.
    EXPECT_TRUE(VoicesOf(menuTrack).empty());
    EXPECT_EQ(musicPlayers[0]->time(), 0.0);
    EXPECT_EQ(musicPlayers[0]->clip(), giftTrack);
    EXPECT_TRUE(TrackVoice(giftTrack).settings.loop);
    EXPECT_NEAR(musicPlayers[1]->time(), 30 * kFrame, 1e-9);  // other channels play on
}

TEST_F(AudioManagerTest, TurningTheMusicOffAndOnResumesEachTrackWhereItPaused) {
    MakeManager();
    Frames(1);
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PlayMusic(Music::Normal, 1);
    Frames(61);
    const double menuAt = musicPlayers[0]->time();
    const double gameAt = musicPlayers[1]->time();
    // Sixty of the 61 frames count, and at 60 frames a second that is 1.0.
    EXPECT_NEAR(menuAt, 1.0, 1e-9);

    AudioManager::ToggleMusic();
    EXPECT_FALSE(state().IsMusicEnabled);
    for (AudioPlayer* channel : musicPlayers) EXPECT_TRUE(channel->mute());
    EXPECT_TRUE(TrackVoice(menuTrack).paused);
    EXPECT_TRUE(TrackVoice(gameTrack).paused);
    Frames(60);
    // Compared exactly, because a paused track must not advance at all during these 60 frames.
    EXPECT_EQ(musicPlayers[0]->time(), menuAt);

    // With the switch off, a new track is taken but waits, paused and silent.
    AudioManager::PlayMusic(Music::Gift, 2);
    EXPECT_TRUE(TrackVoice(giftTrack).paused);
    EXPECT_FLOAT_EQ(Heard(TrackVoice(giftTrack)), 0.0f);
    AudioManager::UnpauseMusic();  // does nothing while the switch is off
    EXPECT_TRUE(TrackVoice(giftTrack).paused);
    EXPECT_TRUE(TrackVoice(menuTrack).paused);
    Frames(10);

    AudioManager::ToggleMusic();
    EXPECT_TRUE(state().IsMusicEnabled);
    // The gift track was requested while the switch was off, yet it resumes with the others, so
    // the caller need not ask for it again.
    for (const auto& track : {menuTrack, gameTrack, giftTrack}) {
        EXPECT_FALSE(TrackVoice(track).paused) << track->name();
        EXPECT_FLOAT_EQ(Heard(TrackVoice(track)), 1.0f) << track->name();
    }
    EXPECT_EQ(musicPlayers[0]->time(), menuAt);
    EXPECT_EQ(musicPlayers[1]->time(), gameAt);
    // Ten frames went by after this track was taken, all of them paused, so it still stands at its
    // beginning.
    EXPECT_EQ(musicPlayers[2]->time(), 0.0);
    Frames(2);
    // Both frames count here. The voice has been started before, so resuming does not cost it the
    // first frame that a new voice loses.
    EXPECT_NEAR(musicPlayers[0]->time(), menuAt + 2 * kFrame, 1e-9);
}

TEST_F(AudioManagerTest, PausingTheMusicLeavesTheSwitchAlone) {
    MakeManager();
    Frames(1);
    AudioManager::PlayMusic(Music::Menu, 0);
    // PauseMusic silences the tracks without touching the stored switch. Because the switch is
    // still on, UnpauseMusic takes effect here, unlike in the test before.
    AudioManager::PauseMusic();
    EXPECT_TRUE(state().IsMusicEnabled);
    EXPECT_TRUE(TrackVoice(menuTrack).paused);
    EXPECT_FLOAT_EQ(Heard(TrackVoice(menuTrack)), 0.0f);
    AudioManager::UnpauseMusic();
    EXPECT_FALSE(TrackVoice(menuTrack).paused);
    EXPECT_FLOAT_EQ(Heard(TrackVoice(menuTrack)), 1.0f);
}

TEST_F(AudioManagerTest, TheSwitchOperationsStoreTheSwitches) {
    MakeManager();
    Frames(1);
    // The two flags are the switch values expected after the operation. The steps share one
    // manager and run in order, so each starts from what the previous one left.
    struct Step {
        void (*operation)();
        bool sound;
        bool music;
    };
    // DisableSound and EnableMusic each occur twice in a row, because repeating them must change
    // nothing, while a toggle flips the value each time.
    const std::vector<Step> steps = {
        {&AudioManager::ToggleSound, false, true},  {&AudioManager::ToggleSound, true, true},
        {&AudioManager::DisableSound, false, true}, {&AudioManager::DisableSound, false, true},
        {&AudioManager::EnableSound, true, true},   {&AudioManager::ToggleMusic, true, false},
        {&AudioManager::ToggleMusic, true, true},   {&AudioManager::DisableMusic, true, false},
        {&AudioManager::EnableMusic, true, true},   {&AudioManager::EnableMusic, true, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].operation();
        EXPECT_EQ(state().IsSoundEnabled, steps[i].sound) << "step " << i;
        EXPECT_EQ(state().IsMusicEnabled, steps[i].music) << "step " << i;
        for (AudioPlayer* channel : soundPlayers) EXPECT_EQ(channel->mute(), !steps[i].sound);
        for (AudioPlayer* channel : musicPlayers) EXPECT_EQ(channel->mute(), !steps[i].music);
    }
    // These two take an argument, so they do not fit the table's function type and are called
    // separately.
    AudioManager::SetSoundState(false);
    AudioManager::SetMusicState(false);
    EXPECT_FALSE(state().IsSoundEnabled);
    EXPECT_FALSE(state().IsMusicEnabled);
}

TEST_F(AudioManagerTest, CrossFadesRunOnRealTimeWhileTheGameIsPaused) {
    MakeManager();
    Frames(1);
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PlayMusic(Music::Normal, 1);
    // A duration of 0 sets the volume at once, giving the fade its starting point: menu track at
    // full volume, game track silent.
    AudioManager::SetMusicVolume(0, 1, 0);
    AudioManager::SetMusicVolume(1, 0, 0);
    AudioManager::SetMasterSoundVolume(0.3f);  // music does not hear it
    Frames(1);

    // With a time scale of 0 the game clock stands still, so only ramps driven by real time can
    // move from here on.
    Platform::Time::SetTimeScale(0);
    const double gameTime = Platform::Time::time();
    AudioManager::SetMusicVolume(0, 0, 1);
    AudioManager::SetMusicVolume(1, 1, 1);
    Frames(30);
    // Thirty frames are half of the one-second ramp. One channel falls from 1 and the other rises
    // from 0, so both are at 0.5.
    EXPECT_NEAR(musicPlayers[0]->volume(), 0.5f, 1e-4);
    EXPECT_NEAR(musicPlayers[1]->volume(), 0.5f, 1e-4);
    EXPECT_NEAR(Heard(TrackVoice(menuTrack)), 0.5f, 1e-4);
    EXPECT_NEAR(Heard(TrackVoice(gameTrack)), 0.5f, 1e-4);

    Frames(31);  // past the end: each ramp stops exactly on its target
    // Compared exactly: after 61 frames the ramp is past its end, and it must land on the target
    // itself rather than near it or beyond it.
    EXPECT_EQ(musicPlayers[0]->volume(), 0.0f);
    EXPECT_EQ(musicPlayers[1]->volume(), 1.0f);
    EXPECT_EQ(Heard(TrackVoice(gameTrack)), 1.0f);
    EXPECT_TRUE(AudioManager::instance->musicVolumeLerps[0].hasReachedTarget);
    EXPECT_TRUE(AudioManager::instance->musicVolumeLerps[1].hasReachedTarget);
    // The game clock has not moved, yet the tracks have. They were started 62 frames ago, and 61
    // of those count.
    EXPECT_EQ(Platform::Time::time(), gameTime);
    // Both tracks play on, so a fade back starts where each one is.
    EXPECT_NEAR(musicPlayers[0]->time(), 61 * kFrame, 1e-9);
}

TEST_F(AudioManagerTest, FadingToTheGameAndBackTwiceEndsOnTheMenuTrack) {
    MakeManager();
    Frames(1);
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PlayMusic(Music::Normal, 1);
    AudioManager::SetMusicVolume(0, 1, 0);
    AudioManager::SetMusicVolume(1, 0, 0);
    // Both fades start two ramps at once, one for each channel. With a duration of 1, a fade needs
    // 60 frames to finish.
    auto toGame = [] {
        AudioManager::SetMusicVolume(0, 0, 1);
        AudioManager::SetMusicVolume(1, 1, 1);
    };
    auto toMenu = [] {
        AudioManager::SetMusicVolume(0, 1, 1);
        AudioManager::SetMusicVolume(1, 0, 1);
    };
    toGame();
    Frames(12);
    toMenu();
    Frames(3);
    // Taken three frames into the way back, with neither fade completed. The checks after the next
    // fade look only at the direction in which each volume moved from here.
    const float menuBefore = musicPlayers[0]->volume();
    const float gameBefore = musicPlayers[1]->volume();
    toGame();  // each fade starts where the last one left its channel
    Frames(20);
    EXPECT_LT(musicPlayers[0]->volume(), menuBefore);
    EXPECT_GT(musicPlayers[1]->volume(), gameBefore);
    toMenu();
    // A hundred frames outlast the 60 of the final fade, so both volumes must equal their targets
    // exactly, with nothing left over from the interrupted fades.
    Frames(100);
    EXPECT_EQ(musicPlayers[0]->volume(), 1.0f);
    EXPECT_EQ(musicPlayers[1]->volume(), 0.0f);
}

TEST_F(AudioManagerTest, ARampStartsFromTheChannelsVolumeNow) {
    MakeManager();
    Frames(1);
    AudioManager::SetMusicVolume(2, 0.5f, 0);
    // The ramp begins at the 0.5 just set, so halfway to 1 it is at 0.75. Had it begun at the
    // earlier volume of 1, it would not move.
    AudioManager::SetMusicVolume(2, 1, 1);
    Frames(30);
    EXPECT_NEAR(musicPlayers[2]->volume(), 0.75f, 1e-4);
    EXPECT_EQ(musicPlayers[0]->volume(), 1.0f);

    // Sound channels ramp the same way, and their effects follow.
    AudioManager::PlayClip(boom, 1, 1);
    // The argument order differs from the music call: here the volume comes first, then the
    // channel, then the duration. This is channel 1 going to 0.2 in half a second.
    AudioManager::SetSoundVolume(0.2f, 1, 0.5f);
    Frames(15);
    // Fifteen frames are half of the 30 that the ramp lasts, and midway between 1 and 0.2 is 0.6.
    EXPECT_NEAR(soundPlayers[1]->volume(), 0.6f, 1e-4);
    EXPECT_NEAR(Heard(VoicesOf(boom)[0]), 0.6f, 1e-4);
    // This makes 31 frames in all, one past the end of the ramp.
    Frames(16);
    EXPECT_EQ(soundPlayers[1]->volume(), 0.2f);
    EXPECT_EQ(soundPlayers[0]->volume(), 1.0f);
}

TEST_F(AudioManagerTest, SettingAVolumeAtOnceStopsARunningRamp) {
    MakeManager();
    Frames(1);
    // The lambdas capture nothing, so they convert to plain function pointers. A case gives the
    // ramps to start, the call that must stop them, the channel group to look at and the volume
    // that must remain.
    struct Case {
        const char* what;
        void (*startRamps)();
        void (*setAtOnce)();
        bool music;
        float expected;
    };
    const std::vector<Case> cases = {
        {"indexed music, duration 0", [] { AudioManager::SetMusicVolume(0, 0, 1); },
         [] { AudioManager::SetMusicVolume(0, 0.7f, 0); }, true, 0.7f},
        {"indexed music, negative duration", [] { AudioManager::SetMusicVolume(0, 1, 1); },
         [] { AudioManager::SetMusicVolume(0, 0.3f, -1); }, true, 0.3f},
        {"every music channel",
         [] {
             AudioManager::SetMusicVolume(0, 0, 1);
             AudioManager::SetMusicVolume(1, 0, 1);
             AudioManager::SetMusicVolume(2, 0, 1);
         },
         [] { AudioManager::SetMusicVolume(0.4f); }, true, 0.4f},
        {"indexed sound, duration 0", [] { AudioManager::SetSoundVolume(0, 0, 1); },
         [] { AudioManager::SetSoundVolume(0.7f, 0, 0); }, false, 0.7f},
        {"every sound channel",
         [] {
             AudioManager::SetSoundVolume(0, 0, 1);
             // Volume 0 on channel 1 over one second. The line above does the same for channel 0.
             AudioManager::SetSoundVolume(0, 1, 1);
         },
         [] { AudioManager::SetSoundVolume(0.4f); }, false, 0.4f},
    };
    for (const Case& c : cases) {
        // Puts both groups back to 0.9 at once, so that no volume carries over from one case to
        // the next.
        AudioManager::SetMusicVolume(0.9f);
        AudioManager::SetSoundVolume(0.9f);
        c.startRamps();
        // Ten of 60 frames leave the ramps in the middle of their run when the volume is set.
        Frames(10);
        c.setAtOnce();
        // Seventy more frames go beyond the ramp's original end, so a ramp that was still running
        // would have replaced the expected volume.
        Frames(70);
        const std::vector<AudioPlayer*>& channels = c.music ? musicPlayers : soundPlayers;
        EXPECT_FLOAT_EQ(channels[0]->volume(), c.expected) << c.what;
        // The description is more than a label: a case whose text starts with "every" has all its
        // channels checked, the others just channel 0.
        if (std::string(c.what).starts_with("every")) {
            for (AudioPlayer* channel : channels) {
                EXPECT_FLOAT_EQ(channel->volume(), c.expected) << c.what;
            }
        }
    }
}

TEST_F(AudioManagerTest, AChannelThatDoesNotExistIsAnIndexFailure) {
    MakeManager(2, 3);
    // With 2 sound and 3 music channels, 2 and 3 are the first indexes past the end, and -1 covers
    // the lower side. The clips are null, yet an index failure is expected, so the index matters
    // even with nothing to play. In the last call the channel is the second argument.
    const std::vector<std::pair<const char*, void (*)()>> calls = {
        {"sound channel 2", [] { AudioManager::PlayClip(nullptr, 1, 2); }},
        {"sound channel -1", [] { AudioManager::PlayClip(nullptr, 1, -1); }},
        {"music channel 3", [] { AudioManager::PlayMusic(Music::Menu, 3); }},
        {"music channel 3", [] { AudioManager::SetMusicVolume(3, 1, 1); }},
        {"sound channel 2", [] { AudioManager::SetSoundVolume(1, 2, 0); }},
    };
    for (const auto& [what, call] : calls) {
        try {
            call();
            ADD_FAILURE() << what << ": no failure";
        } catch (const Platform::IndexOutOfRangeException& e) {
            // The message has to name both the channel group and the index, since the text
            // searched for contains the two together.
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        }
    }
    // A rejected call must not leave a voice behind, not even the PlayMusic call, which names a
    // valid track.
    EXPECT_TRUE(mixer.voices().empty());
}

TEST_F(AudioManagerTest, AMusicTypeWithoutATrackIsAKeyFailure) {
    // Removes the last entry of the track list before setup. The next check confirms that this was
    // the Lottery track.
    MakeManager(1, 1, [](AudioManager& m) { m.musicClips.pop_back(); });
    EXPECT_EQ(AudioManager::_musicClips.count(Music::Lottery), 0u);
    try {
        AudioManager::PlayMusic(Music::Lottery, 0);
        ADD_FAILURE() << "no failure";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "The audio manager has no track for the music Lottery");
    }
    // The channel exists but the track does not, so the call has to fail before anything is handed
    // to the mixer.
    EXPECT_TRUE(mixer.voices().empty());
}

TEST_F(AudioManagerTest, WithoutAManagerTheSwitchesAreStoredAndNothingPlays) {
    ASSERT_EQ(AudioManager::instance, nullptr);
    AudioManager::DisableSound();
    // The toggle works on the stored value, which starts as on, and so needs no manager.
    AudioManager::ToggleMusic();
    EXPECT_FALSE(state().IsSoundEnabled);
    EXPECT_FALSE(state().IsMusicEnabled);
    AudioManager::EnableSound();
    AudioManager::EnableMusic();
    // Channel 5 would be out of range for the managers made in this test program's audio cases,
    // but without a manager there is no channel list to check it against, and the call does
    // nothing.
    AudioManager::PlayClip(coin, 1, 5);
    AudioManager::PlayClick();
    AudioManager::PlayClipAtPoint(coin, {0, 0, 0});
    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PauseMusic();
    AudioManager::UnpauseMusic();
    AudioManager::SetMusicVolume(0.5f);
    AudioManager::SetMusicVolume(1, 0.5f, 1);
    AudioManager::SetSoundVolume(0.5f);
    AudioManager::SetSoundVolume(0.5f, 1, 1);
    // Gives anything held back for a later frame the chance to start before the mixer is checked.
    Frames(2);
    EXPECT_TRUE(mixer.voices().empty());
    EXPECT_TRUE(state().IsSoundEnabled);
    EXPECT_TRUE(state().IsMusicEnabled);
}

TEST_F(AudioManagerTest, WithoutAStateRecordTheSwitchesCannotBeRead) {
    MakeManager();
    // The manager stays in place and only the record goes, so the failures below come from reading
    // the switches.
    GameState::instance.reset();
    // UnpauseMusic and PlayClick belong in this list because they look at a switch before they
    // act.
    for (void (*operation)() :
         {&AudioManager::ToggleSound, &AudioManager::EnableSound, &AudioManager::DisableMusic,
          &AudioManager::ToggleMusic, &AudioManager::UnpauseMusic, &AudioManager::PlayClick}) {
        EXPECT_THROW(operation(), Platform::NullValueException);
    }
    try {
        AudioManager::PlayClip(coin, 1, 0);
        ADD_FAILURE() << "no failure";
    } catch (const Platform::NullValueException& e) {
        EXPECT_NE(std::string(e.what()).find("need a current GameState"), std::string::npos);
    }
    EXPECT_TRUE(mixer.voices().empty());
    // PauseMusic acts the same whichever way the switch is set, so it never reads the record and
    // still works.
    EXPECT_NO_THROW(AudioManager::PauseMusic());
}

TEST_F(AudioManagerTest, AManagerWithoutChannelsIsAFailureAndIsNotPublished) {
    for (bool soundsMissing : {true, false}) {
        // Declared inside the loop, so each round has its own capture and the count of exactly one
        // message holds for both.
        AudioTest::LogCapture log;
        MakeManager(1, 1, [&](AudioManager& m) {
            (soundsMissing ? m._soundsSources : m._musicSources) = nullptr;
        });
        EXPECT_EQ(AudioManager::instance, nullptr);
        ASSERT_EQ(log.messages.size(), 1u);
        // The failure does not come out of MakeManager as an exception. It is logged as uncaught,
        // so the test reads the log instead of catching.
        EXPECT_EQ(log.messages[0].kind, Platform::LogKind::UncaughtFailure);
        const std::string field = soundsMissing ? "_soundsSources" : "_musicSources";
        EXPECT_NE(log.messages[0].text.find("AudioManager on \"Audio\": " + field + " is not set"),
                  std::string::npos)
            << log.messages[0].text;
        // Emptied so that the next round's lists hold only the players of its own manager.
        soundPlayers.clear();
        musicPlayers.clear();
    }
}

TEST_F(AudioManagerTest, ADestroyedManagerIsNoLongerPublished) {
    AudioManager& first = MakeManager();
    EXPECT_EQ(AudioManager::instance, &first);
    // Kept because managerObject refers to the second manager's object after the next MakeManager
    // call.
    Platform::GameObject* firstObject = managerObject;
    soundPlayers.clear();
    musicPlayers.clear();
    AudioManager& second = MakeManager(1, 1);
    EXPECT_EQ(AudioManager::instance, &second);  // the latest one created

    Platform::GameObject::Destroy(firstObject);
    // A frame is run after Destroy so that the removal has taken effect before the check.
    Frames(1);
    // A manager that goes away may clear the shared pointer only if it is the one published.
    // Otherwise destroying an old manager would silence the current one.
    EXPECT_EQ(AudioManager::instance, &second);  // not the one that went
    Platform::GameObject::Destroy(managerObject);
    Frames(1);
    EXPECT_EQ(AudioManager::instance, nullptr);
    // Once the pointer is null, playing falls back to doing nothing, just as it does before a
    // manager exists.
    EXPECT_NO_THROW(AudioManager::PlayClip(coin));
}
