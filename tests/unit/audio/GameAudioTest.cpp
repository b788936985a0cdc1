/*
 * Holds the game's built-in audio to measurable limits and checks the audio manager assembled for
 * it. Clips are loaded by name and their samples reduced to peak, RMS and share of full-scale
 * samples, which are compared with bounds for effects and for looping tracks. The asset list is
 * compared with the names the game uses, so that neither side has extras. The last tests create
 * the manager inside the shared fixture's runtime and read the result from its players and the
 * recording mixer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/AudioClipLibrary.h"
#include "audio/AudioManager.h"
#include "audio/GameAudio.h"
#include "platform/audio/SynthDescriptionReader.h"
#include "platform/core/Exceptions.h"
#include "platform/storage/Assets.h"

using AudioTest::AudioManagerTest;
using Product::Audio::GameAudio;
using Zelkor::Audio::AudioClipLibrary;
using Zelkor::Audio::AudioManager;
using Zelkor::Audio::Music;

namespace {

// Both the loop test and the asset list test walk this array. A kind left out would go unmeasured,
// and its track, if built in, would make the asset list test fail.
constexpr Music kMusic[] = {Music::Normal, Music::Menu, Music::Gift, Music::Lottery};

// Loudness figures of a clip's samples.
struct Levels {
    float peak = 0;
    double rms = 0;
    double clipped = 0;  // share of samples at full scale
};

// Covers the half-open range from `from` up to but not including `to`, on channel 0. The caller
// must keep `to` within the frame count. Samples 0.5 and -0.5 give a peak of 0.5, a sum of squares
// of 0.5 over n = 2, and so an RMS of 0.5.
Levels Measure(const Platform::AudioClip& clip, std::size_t from, std::size_t to) {
    Levels l;
    double sum = 0;
    std::size_t full = 0;
    for (std::size_t i = from; i < to; ++i) {
        const float s = std::fabs(clip.Sample(i, 0));
        l.peak = std::max(l.peak, s);
        sum += static_cast<double>(s) * s;
        // The threshold sits just under 1 so that samples a rounding step below full scale count
        // too.
        if (s >= 0.999f) ++full;
    }
    // An empty range would divide by zero; with n raised to 1 all three figures come out as 0.
    const double n = static_cast<double>(std::max<std::size_t>(1, to - from));
    l.rms = std::sqrt(sum / n);
    l.clipped = static_cast<double>(full) / n;
    return l;
}

Levels Measure(const Platform::AudioClip& clip) {
    return Measure(clip, 0, clip.frameCount());
}

}  // namespace

TEST(GameAudio, EveryEffectLoadsFromTheBuiltInAssetsAndSoundsBriefly) {
    // The limits below are meant for the built-in assets, so the test stops if an asset folder is
    // set.
    ASSERT_TRUE(Platform::Assets::Folder().empty());
    const std::vector<std::string> names = GameAudio::SoundNames();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Declared outside the assertion because the macro runs its statement in a block of its
        // own.
        std::shared_ptr<const Platform::AudioClip> clip;
        ASSERT_NO_THROW(clip = AudioClipLibrary::Load(name));
        EXPECT_EQ(clip->name(), name);
        EXPECT_GE(clip->length(), 0.02);
        EXPECT_LE(clip->length(), 2.5);
        const Levels l = Measure(*clip);
        EXPECT_GT(l.peak, 0.15f);
        EXPECT_GT(l.rms, 0.02);
        EXPECT_LT(l.clipped, 0.002);
        // It starts at once: a tap on the screen is answered without a gap.
        const auto firstTenth = static_cast<std::size_t>(clip->sampleRate() * 0.1);
        // An effect may be shorter than a tenth of a second. At 1000 samples a second, a clip of
        // 0.02 s has 20 frames while the window asks for 100, so the end is capped to avoid
        // reading past the samples.
        EXPECT_GT(Measure(*clip, 0, std::min(firstTenth, clip->frameCount())).peak, 0.05f);
    }
}

TEST(GameAudio, EveryTrackLoopsForSomeBarsWithoutAGapAtItsSeam) {
    std::set<std::string> names;
    for (Music music : kMusic) {
        const std::string name = GameAudio::TrackName(music);
        SCOPED_TRACE(name);
        names.insert(name);
        // The loop flag, the length in beats and the layers belong to the description, so the
        // asset is parsed here as well as loaded as a clip below.
        const Platform::SynthDescription description = Platform::SynthDescriptionReader::Parse(
            Platform::Assets::Read(AudioClipLibrary::AssetPath(name)));
        EXPECT_TRUE(description.loop);
        EXPECT_GT(description.length, 0);
        // A length of 32 beats leaves 0, while 30 would leave 2 and break the bar at the seam.
        EXPECT_EQ(std::fmod(description.length, 4.0f), 0.0f);  // whole bars of four beats
        EXPECT_GE(description.layers.size(), 3u);              // melody, bass, percussion

        auto clip = AudioClipLibrary::Load(name);
        EXPECT_GE(clip->length(), 8.0);
        EXPECT_LE(clip->length(), 30.0);
        const Levels l = Measure(*clip);
        EXPECT_GT(l.peak, 0.3f);
        EXPECT_GT(l.rms, 0.05);
        EXPECT_LT(l.clipped, 0.001);
        // The first and last 50 ms must both carry sound, since silence at either end would be
        // heard as a gap each time the track wraps. For a clip within the length bounds above,
        // `edge` is far below the frame count, so the subtraction cannot wrap.
        const auto edge = static_cast<std::size_t>(clip->sampleRate() * 0.05);
        EXPECT_GT(Measure(*clip, 0, edge).rms, 0.02);
        EXPECT_GT(Measure(*clip, clip->frameCount() - edge, clip->frameCount()).rms, 0.02);
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"music_normal", "music_menu", "music_gift", "music_lottery"}));
}

TEST(GameAudio, TheBuiltInAudioAssetsAreExactlyTheNamedClips) {
    std::vector<std::string> expected = GameAudio::SoundNames();
    for (Music music : kMusic) expected.push_back(GameAudio::TrackName(music));
    // `BuiltInNames` is expected in sorted order, so the effects and tracks gathered here have to
    // be sorted before the exact comparison.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(AudioClipLibrary::BuiltInNames(), expected);
}

TEST(GameAudio, ListFieldsHaveSeveralDistinctAlternatives) {
    for (const auto& clips :
         {GameAudio::Sounds(GameAudio::kSunstoneTaken), GameAudio::Sounds(GameAudio::kWoodKilled),
          GameAudio::Sounds(GameAudio::kCreatureKilled)}) {
        ASSERT_GE(clips.size(), 2u);
        // Clips are told apart by address here; the sample comparison further down catches two
        // clip objects with equal content.
        std::set<const Platform::AudioClip*> distinct;
        for (const auto& c : clips) {
            EXPECT_FLOAT_EQ(c.volume, 1.0f);
            distinct.insert(c.clip.get());
        }
        EXPECT_EQ(distinct.size(), clips.size());
        // Not the same samples under another name.
        EXPECT_NE(clips[0].clip->floatSamples(), clips[1].clip->floatSamples());
    }
}

TEST_F(AudioManagerTest, TheGamesAudioManagerPlaysEveryTrackAndTheClick) {
    // The game's own factory is used instead of the fixture's `MakeManager`, so the fixture's
    // player lists stay empty and its test tracks are not involved.
    AudioManager& manager = GameAudio::CreateAudioManager();
    EXPECT_EQ(AudioManager::instance, &manager);
    EXPECT_EQ(manager.gameObject().name(), "AudioManager");
    // These two checks stop the test on a mismatch, because the players are indexed right after.
    ASSERT_EQ(manager.soundsSources.size(), std::size_t(GameAudio::kSoundChannels));
    ASSERT_EQ(manager.musicSources.size(), std::size_t(GameAudio::kMusicChannels));
    EXPECT_EQ(manager.soundsSources[0]->gameObject().name(), "Sounds");
    EXPECT_EQ(manager.musicSources[0]->gameObject().name(), "Music");
    Frames(1);

    AudioManager::PlayMusic(Music::Menu, 0);
    AudioManager::PlayMusic(Music::Normal, 1);
    AudioManager::PlayMusic(Music::Gift, 2);
    AudioManager::PlayClick();
    std::set<std::string> playing;
    for (const Platform::MixerVoice& v : mixer.voices()) playing.insert(v.clip->name());
    EXPECT_EQ(playing,
              (std::set<std::string>{"music_menu", "music_normal", "music_gift", "click"}));
    // The second argument picks the music channel. Channel 2 was playing the gift track, so this
    // checks that a channel in use takes over the new clip.
    AudioManager::PlayMusic(Music::Lottery, 2);
    EXPECT_EQ(manager.musicSources[2]->clip()->name(), "music_lottery");
}

TEST_F(AudioManagerTest, TheGamesAudioManagerNeedsChannels) {
    EXPECT_THROW(GameAudio::CreateAudioManager(nullptr, 0, 3), Platform::InvalidOperationException);
    EXPECT_THROW(GameAudio::CreateAudioManager(nullptr, 1, 0), Platform::InvalidOperationException);
    // A refused call must leave nothing behind: neither a current manager nor a half-built object
    // that a later lookup by name would find.
    EXPECT_EQ(AudioManager::instance, nullptr);
    EXPECT_EQ(Platform::GameObject::Find("AudioManager"), nullptr);
}
