/*
 * Tests the components that turn a click or a direct call into a sound, judged by what the
 * recording mixer holds afterwards. Each test first builds a manager through the shared fixture,
 * then adds the component under test and triggers it. `Playing` condenses the mixer's voices into
 * a map, so one comparison checks which clips sound, how often and how loud.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/AudioManager.h"
#include "audio/SoundPool.h"
#include "audio/ui/ClickSound.h"
#include "audio/ui/SoundPlayer.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

using AudioTest::AudioManagerTest;
using Platform::GameObject;
using Zelkor::Audio::AdjustableAudioClip;
using Zelkor::Audio::AudioManager;
using Zelkor::Audio::SoundPool;
using Zelkor::Audio::UI::ClickSound;
using Zelkor::Audio::UI::SoundPlayer;

namespace {

// Clip name -> volumes heard, of everything the mixer plays.
std::map<std::string, std::vector<float>> Playing(const Platform::RecordingMixer& mixer) {
    // Two plays of "boom" at 0.3 give one entry, {"boom", {0.3, 0.3}}. The tests compare these
    // floats exactly, so a component has to pass its volume on unchanged.
    std::map<std::string, std::vector<float>> heard;
    for (const Platform::MixerVoice& v : mixer.voices()) {
        heard[v.clip->name()].push_back(mixer.EffectiveVolume(v.handle));
    }
    return heard;
}

}  // namespace

TEST_F(AudioManagerTest, AClickSoundPlaysItsOwnClipOrTheDefaultClick) {
    MakeManager();
    GameObject* object = GameObject::Create("Button");
    auto& button = object->AddComponent<Platform::Button>();
    auto& own = object->AddComponent<ClickSound>();
    own.sound = {0.4f, coin};
    GameObject* plainObject = GameObject::Create("PlainButton");
    auto& plainButton = plainObject->AddComponent<Platform::Button>();
    plainObject->AddComponent<ClickSound>();  // no clip of its own

    button.Click();
    EXPECT_EQ(Playing(mixer), (std::map<std::string, std::vector<float>>{{"coin", {0.4f}}}));
    plainButton.Click();
    // No frame runs between the two clicks, so the coin voice is still in the mixer beside the new
    // one. The 0.8 is the volume the fixture gives the manager's default click.
    EXPECT_EQ(Playing(mixer),
              (std::map<std::string, std::vector<float>>{{"coin", {0.4f}}, {"click", {0.8f}}}));

    // With the sound switch off a click is silent.
    AudioManager::DisableSound();
    // Clears the voices of the earlier clicks; otherwise the empty mixer below would prove nothing
    // about the clicks made with sound off.
    mixer.StopAll();
    button.Click();
    plainButton.Click();
    EXPECT_TRUE(mixer.voices().empty());
}

TEST_F(AudioManagerTest, AClickSoundWithoutAButtonPlaysWhenAsked) {
    MakeManager();
    auto& sound = GameObject::Create("Decoration")->AddComponent<ClickSound>();
    sound.Play();
    EXPECT_EQ(Playing(mixer), (std::map<std::string, std::vector<float>>{{"click", {0.8f}}}));
}

TEST_F(AudioManagerTest, ASoundPlayerPlaysItsSoundWhenTheScreenAsks) {
    MakeManager();
    auto& player = GameObject::Create("Screen")->AddComponent<SoundPlayer>();
    player.sound = {0.3f, boom};
    EXPECT_TRUE(mixer.voices().empty());
    player.PlaySound();
    // The second call must add a voice beside the first instead of restarting it.
    player.PlaySound();
    EXPECT_EQ(Playing(mixer), (std::map<std::string, std::vector<float>>{{"boom", {0.3f, 0.3f}}}));
}

TEST_F(AudioManagerTest, ASoundPoolPlaysOneOfItsClipsAtRandom) {
    MakeManager();
    Frames(1);
    // A fixed seed makes the draws, and so the counts, the same on each run.
    Platform::Random::Seed(7);
    auto& pool = GameObject::Create("Pool")->AddComponent<SoundPool>();
    pool.clips = {{0.2f, coin}, {0.4f, boom}, {0.6f, clickClip}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) {
        pool.Play();
        const std::vector<Platform::MixerVoice> voices = mixer.voices();
        // One play must give exactly one voice, which also makes `front()` valid.
        ASSERT_EQ(voices.size(), 1u);
        const Platform::MixerVoice& v = voices.front();
        ++counts[v.clip->name()];
        const float expected = v.clip == coin ? 0.2f : v.clip == boom ? 0.4f : 0.6f;
        EXPECT_FLOAT_EQ(mixer.EffectiveVolume(v.handle), expected);  // the clip's own volume
        // Without this the next round would find two voices and stop at the size check.
        mixer.StopAll();
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) {
        EXPECT_GT(count, 50) << name;  // about 100 each
    }
}

TEST_F(AudioManagerTest, ASoundPoolOfOneClipAlwaysPlaysItAndAnEmptyOneFails) {
    MakeManager();
    auto& pool = GameObject::Create("Pool")->AddComponent<SoundPool>();
    pool.clips = {{0.5f, boom}};
    // Three voices are expected although the default manager has two sound channels, so a play
    // must not cut off an earlier one.
    for (int i = 0; i < 3; ++i) pool.Play();
    EXPECT_EQ(Playing(mixer),
              (std::map<std::string, std::vector<float>>{{"boom", {0.5f, 0.5f, 0.5f}}}));
    pool.clips.clear();
    // With no clips there is no index to draw, and the pool reports that as a failure instead of
    // staying silent.
    EXPECT_THROW(pool.Play(), Platform::IndexOutOfRangeException);
}
