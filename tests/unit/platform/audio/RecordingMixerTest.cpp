/*
 * Checks a mixer whose clock moves only through Advance, so playback can be tested to the exact
 * fraction of a second. A test starts sounds with Play, changes them through the returned handle,
 * steps time, then compares the live state or the log of events with what it expects. Handle 0
 * means that nothing was started. The steps are mostly quarters of a second, which a double holds
 * exactly, so positions and times can be compared with plain equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestClips.h"
#include "platform/audio/RecordingMixer.h"

using namespace Platform;
using Kind = MixerLogEntry::Kind;

namespace {

// Boils the log down to its event kinds in order, so that one comparison catches a missing, extra
// or misplaced event.
std::vector<Kind> Kinds(const RecordingMixer& mixer) {
    std::vector<Kind> kinds;
    for (const MixerLogEntry& e : mixer.log()) kinds.push_back(e.kind);
    return kinds;
}

VoiceSettings Looping() {
    VoiceSettings s;
    s.loop = true;
    return s;
}

}  // namespace

TEST(RecordingMixer, SoundStartsAtTheNextAdvanceAndEndsAtItsLength) {
    RecordingMixer mixer;
    VoiceHandle h = mixer.Play(TestClip("coin", 1.0), VoiceSettings{});
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(mixer.IsActive(h));
    mixer.Advance(0.25);  // the frame that asked for it
    EXPECT_EQ(mixer.Position(h), 0.0);
    mixer.Advance(0.5);
    EXPECT_EQ(mixer.Position(h), 0.5);
    mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsActive(h));
    EXPECT_EQ(mixer.Position(h), 0.75);
    mixer.Advance(0.25);
    EXPECT_FALSE(mixer.IsActive(h));  // exactly at its length
    // A finished sound reports position 0, the same as one that has not begun, so only IsActive
    // tells the two apart.
    EXPECT_EQ(mixer.Position(h), 0.0);
    EXPECT_EQ(mixer.activeVoiceCount(), 0u);
    ASSERT_EQ(Kinds(mixer), (std::vector<Kind>{Kind::Play, Kind::End}));
    // The sound began when the first Advance ended, at 0.25, and lasts 1.0, so it ends at 1.25.
    EXPECT_EQ(mixer.log()[1].time, 1.25);
    EXPECT_EQ(mixer.time(), 1.25);
    EXPECT_EQ(mixer.log()[1].clip, "coin");
}

TEST(RecordingMixer, LoopingSoundWrapsUntilItStopsLooping) {
    RecordingMixer mixer;
    VoiceHandle h = mixer.Play(TestClip("music", 1.0), Looping());
    mixer.Advance(0.125);
    // The 0.125 step only started the sound. These ten steps add 2.5 s, which is two full passes
    // of the 1 s clip and 0.5 s of the third.
    for (int i = 0; i < 10; ++i) mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsActive(h));
    EXPECT_DOUBLE_EQ(mixer.Position(h), 0.5);
    mixer.SetLoop(h, false);  // plays on to the end of this pass
    // From 0.5 this step reaches 0.75, still inside the pass; the next one reaches 1.0 and ends
    // the sound.
    mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsActive(h));
    mixer.Advance(0.25);
    EXPECT_FALSE(mixer.IsActive(h));
    EXPECT_EQ(Kinds(mixer), (std::vector<Kind>{Kind::Play, Kind::Loop, Kind::End}));
}

TEST(RecordingMixer, PausedSoundKeepsItsPlace) {
    RecordingMixer mixer;
    VoiceHandle h = mixer.Play(TestClip("music", 1.0), VoiceSettings{});
    // A step of zero length uses up the Advance that only starts the sound, so the following 0.25
    // counts in full.
    mixer.Advance(0);
    mixer.Advance(0.25);
    mixer.Pause(h);
    EXPECT_TRUE(mixer.IsPaused(h));
    // Two seconds pass, twice the clip's length, so a pause that failed to hold the sound would
    // have ended it.
    for (int i = 0; i < 8; ++i) mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsActive(h));
    EXPECT_EQ(mixer.Position(h), 0.25);
    mixer.Resume(h);
    // Resuming costs no extra starting step: this Advance moves the sound at once, from 0.25 to
    // 0.5.
    mixer.Advance(0.25);
    EXPECT_EQ(mixer.Position(h), 0.5);
    EXPECT_FALSE(mixer.IsPaused(h));
}

TEST(RecordingMixer, EffectiveVolume) {
    struct Case {
        float volume;
        float listener;
        bool muted;
        bool ignoreListener;
        float heard;
    };
    // What is heard is volume times listener volume, each held to 0..1: a volume of 2 counts as 1,
    // -1 as 0, and a listener of 3 as 1. A volume that is not a number is silent. Ignoring the
    // listener leaves the sound's own volume, but muting still wins over that.
    const Case cases[] = {
        {1, 1, false, false, 1},           {0.5f, 1, false, false, 0.5f},
        {0.5f, 0.5f, false, false, 0.25f}, {0.5f, 0.5f, false, true, 0.5f},
        {0.5f, 0.5f, true, false, 0},      {0.5f, 0.5f, true, true, 0},
        {2, 1, false, false, 1},           {-1, 1, false, false, 0},
        {0.5f, 3, false, false, 0.5f},     {std::nanf(""), 1, false, false, 0},
    };
    for (const Case& c : cases) {
        RecordingMixer mixer;
        mixer.SetListenerVolume(c.listener);
        VoiceSettings s;
        s.volume = c.volume;
        s.muted = c.muted;
        s.ignoreListenerVolume = c.ignoreListener;
        VoiceHandle h = mixer.Play(TestClip("a", 1), s);
        EXPECT_FLOAT_EQ(mixer.EffectiveVolume(h), c.heard)
            << c.volume << " " << c.listener << " " << c.muted << " " << c.ignoreListener;
        // The last entry is the one Play just wrote, so the logged volume must agree with the live
        // one.
        EXPECT_FLOAT_EQ(mixer.log().back().effectiveVolume, c.heard);
    }
}

TEST(RecordingMixer, ChangesApplyToPlayingSoundsAtOnce) {
    RecordingMixer mixer;
    VoiceHandle effect = mixer.Play(TestClip("effect", 1), VoiceSettings{});
    VoiceSettings musicSettings = Looping();
    musicSettings.ignoreListenerVolume = true;
    VoiceHandle music = mixer.Play(TestClip("music", 1), musicSettings);
    mixer.SetListenerVolume(0.25f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(effect), 0.25f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music), 1.0f);
    // The two volumes multiply: 0.5 x 0.25 = 0.125.
    mixer.SetVolume(effect, 0.5f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(effect), 0.125f);
    // The listener volume was set while this sound ignored it, yet it applies as soon as the sound
    // stops ignoring it.
    mixer.SetIgnoreListenerVolume(music, false);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music), 0.25f);
    mixer.SetMuted(music, true);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music), 0.0f);
    EXPECT_TRUE(mixer.IsActive(music));  // muted sounds play on
}

TEST(RecordingMixer, LogRecordsStateAfterEachChangeAndSkipsNoChange) {
    RecordingMixer mixer;
    mixer.SetListenerVolume(0.5f);
    VoiceHandle h = mixer.Play(TestClip("menu", 1), Looping());
    mixer.Advance(0.25);
    mixer.Advance(0.25);
    mixer.SetVolume(h, 0.5f);
    mixer.SetVolume(h, 0.5f);  // no change
    mixer.Pause(h);
    mixer.Pause(h);  // no change
    mixer.SetMuted(h, true);
    mixer.Resume(h);
    mixer.SetMuted(h, false);
    mixer.SetIgnoreListenerVolume(h, true);
    mixer.SetListenerVolume(0.5f);  // no change
    mixer.Stop(h);
    mixer.Stop(h);  // gone already

    struct Expected {
        Kind kind;
        float volume;
        float heard;
        bool paused;
        bool muted;
    };
    // One row for each call above that changed something; the repeated calls and the Advances add
    // none. A pause leaves the heard volume at 0.5 x 0.5 = 0.25, while a mute makes it 0. The stop
    // row still carries the volumes the sound had when it was stopped.
    const Expected expected[] = {
        {Kind::Listener, 0.5f, 0.5f, false, false},
        {Kind::Play, 1, 0.5f, false, false},
        {Kind::Volume, 0.5f, 0.25f, false, false},
        {Kind::Pause, 0.5f, 0.25f, true, false},
        {Kind::Mute, 0.5f, 0, true, true},
        {Kind::Resume, 0.5f, 0, false, true},
        {Kind::Unmute, 0.5f, 0.25f, false, false},
        {Kind::IgnoreListener, 0.5f, 0.5f, false, false},
        {Kind::Stop, 0.5f, 0.5f, false, false},
    };
    // An ASSERT, because the loop below indexes the log by the table's size and must not run past
    // its end.
    ASSERT_EQ(mixer.log().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const MixerLogEntry& e = mixer.log()[i];
        SCOPED_TRACE(MixerLogEntry::KindName(e.kind));
        EXPECT_EQ(e.kind, expected[i].kind);
        EXPECT_FLOAT_EQ(e.volume, expected[i].volume);
        EXPECT_FLOAT_EQ(e.effectiveVolume, expected[i].heard);
        EXPECT_EQ(e.paused, expected[i].paused);
        EXPECT_EQ(e.muted, expected[i].muted);
        // A listener entry belongs to no single sound, so its clip, handle and loop flag are not
        // checked.
        if (e.kind != Kind::Listener) {
            EXPECT_EQ(e.clip, "menu");
            EXPECT_EQ(e.handle, h);
            EXPECT_TRUE(e.looped);
        }
        // The first two entries were written before any Advance, the others after two steps of
        // 0.25.
        EXPECT_EQ(e.time, i < 2 ? 0.0 : 0.5);
    }
    EXPECT_EQ(mixer.Entries(Kind::Volume).size(), 1u);
}

TEST(RecordingMixer, FullMixerTakesOverTheOldestSoundThatDoesNotLoop) {
    RecordingMixer mixer(2);
    VoiceHandle a = mixer.Play(TestClip("a", 1), VoiceSettings{});
    VoiceHandle music = mixer.Play(TestClip("music", 1), Looping());
    // Both voices are taken. The looping music is passed over and the sound a gives up its voice,
    // which logs Replaced before the new Play.
    VoiceHandle c = mixer.Play(TestClip("c", 1), VoiceSettings{});
    EXPECT_FALSE(mixer.IsActive(a));
    EXPECT_TRUE(mixer.IsActive(music));
    EXPECT_TRUE(mixer.IsActive(c));
    mixer.Stop(a);  // a's handle no longer reaches the sound now on its voice
    EXPECT_TRUE(mixer.IsActive(c));
    mixer.SetLoop(c, true);
    // With no voice to take over, Play returns 0 and logs the refused clip as Dropped.
    EXPECT_EQ(mixer.Play(TestClip("d", 1), VoiceSettings{}), 0u);  // every voice loops
    // There is no Stop entry here, since stopping through a's outdated handle did nothing.
    EXPECT_EQ(Kinds(mixer), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Replaced, Kind::Play,
                                               Kind::Loop, Kind::Dropped}));
    EXPECT_EQ(mixer.log()[2].clip, "a");
    EXPECT_EQ(mixer.log()[5].clip, "d");
    EXPECT_EQ(mixer.activeVoiceCount(), 2u);
}

TEST(RecordingMixer, NothingPlaysWithoutSamples) {
    RecordingMixer mixer;
    // A null clip and a clip with no frames are refused without a log entry, unlike a sound
    // dropped by a full mixer.
    EXPECT_EQ(mixer.Play(nullptr, VoiceSettings{}), 0u);
    EXPECT_EQ(mixer.Play(AudioClip::Create("empty", 1, 1000, std::vector<float>{}), Looping()), 0u);
    EXPECT_TRUE(mixer.log().empty());
    EXPECT_EQ(mixer.activeVoiceCount(), 0u);
}

TEST(RecordingMixer, StopAllAndVoiceSnapshots) {
    RecordingMixer mixer;
    VoiceSettings quiet;
    quiet.volume = 0.25f;
    mixer.Play(TestClip("a", 1), quiet);
    mixer.Play(TestClip("b", 1), Looping());
    // A copy that StopAll does not empty, so the mixer has to be asked again afterwards.
    std::vector<MixerVoice> voices = mixer.voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip->name(), "a");
    EXPECT_FLOAT_EQ(voices[0].settings.volume, 0.25f);
    EXPECT_EQ(voices[1].clip->name(), "b");
    EXPECT_TRUE(voices[1].settings.loop);
    mixer.StopAll();
    EXPECT_TRUE(mixer.voices().empty());
    EXPECT_EQ(mixer.Entries(Kind::Stop).size(), 2u);
}

TEST(RecordingMixer, AnHoursLogWrapsAroundAFewThousandEntries) {
    RecordingMixer mixer;  // the runtime's default
    // Ten sounds a second for an hour, each started and ending.
    const int sounds = 10 * 3600;
    auto clip = TestClip("tick", 0.5);
    for (int i = 0; i < sounds; ++i) {
        mixer.Play(clip, VoiceSettings{});
        // Each step outlasts the 0.5 s clip, but a sound only starts at its first Advance and so
        // ends during the second. The loop therefore logs 36,000 plays and 35,999 ends, far more
        // than the log may keep.
        mixer.Advance(1.0);
    }
    EXPECT_LE(mixer.log().size(), 10'000u);
    EXPECT_GE(mixer.log().size(), 1'000u);  // still plenty for what a test reads
    EXPECT_EQ(mixer.log().back().kind, Kind::End);
    // An end is stamped with the clock after the whole step, 36,000, not with the moment half a
    // second earlier when the clip ran out.
    EXPECT_EQ(mixer.log().back().time, static_cast<double>(sounds));
}

TEST(RecordingMixer, LogKeepsTheLatestEntries) {
    RecordingMixer mixer;
    for (int i = 0; i < 5; ++i) mixer.Play(TestClip(std::to_string(i), 1), VoiceSettings{});
    // Lowering the limit trims entries already logged: of clips 0 to 4, the entries for 2, 3 and 4
    // remain.
    mixer.SetLogLimit(3);
    ASSERT_EQ(mixer.log().size(), 3u);
    EXPECT_EQ(mixer.log().front().clip, "2");
    mixer.Play(TestClip("5", 1), VoiceSettings{});
    ASSERT_EQ(mixer.log().size(), 3u);
    EXPECT_EQ(mixer.log().front().clip, "3");
    EXPECT_EQ(mixer.log().back().clip, "5");
    mixer.ClearLog();
    EXPECT_TRUE(mixer.log().empty());
}
