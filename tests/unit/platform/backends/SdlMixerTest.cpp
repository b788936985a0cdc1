// Built only with the window front end (SDL).
#ifdef MIRKZAL_WITH_WINDOW

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSynth.h"
#include "platform/backends/sdl/SdlMixer.h"
#include "platform/core/Log.h"

using namespace Platform;

namespace {

// SDL reads the driver name when the audio subsystem starts.
class AudioDriver {
public:
    // Sets the variable for the lifetime of the object. Each test declares it before its mixer:
    // the driver name is then in place when the mixer opens the device, and, as locals are
    // destroyed in reverse order, the old value comes back only after the mixer is gone.
    explicit AudioDriver(const char* name) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string, because the setenv below may invalidate the pointer getenv
        // returned.
        if (old != nullptr) previous_ = old;
        hadPrevious_ = old != nullptr;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (hadPrevious_) {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::string previous_;
    // Tells an unset variable from one set to an empty string, which previous_ alone could not.
    bool hadPrevious_ = false;
};

// A synthesized tone, rendered on first use (`rendered`: made now, so it plays at once).
std::shared_ptr<const AudioClip> Tone(float seconds, bool rendered = true) {
    SynthDescription d;
    d.name = "tone";
    SynthLayer layer;
    layer.envelope.release = 0;  // lasts exactly `seconds`
    layer.notes.push_back(SynthNote{0, seconds, 440, 0, 1});
    d.layers.push_back(layer);
    std::shared_ptr<const AudioClip> clip = AudioSynth::Build(d);
    if (rendered) clip->floatSamples();
    return clip;
}

// Runs `run` and returns the text of the warnings logged meanwhile, in order; messages of other
// kinds are dropped.
std::vector<std::string> Warnings(const std::function<void()>& run) {
    std::vector<std::string> warnings;
    EventToken token = Log::Subscribe([&](const LogMessage& m) {
        if (m.kind == LogKind::Warning) warnings.push_back(m.text);
    });
    run();
    // The subscriber holds a reference to the local vector, so it must be gone before the function
    // returns.
    Log::Unsubscribe(token);
    return warnings;
}

}  // namespace

TEST(SdlMixer, PlaysOnTheDummyDeviceOneChannelPerVoice) {
    AudioDriver driver("dummy");
    SdlMixer mixer(8);
    ASSERT_TRUE(mixer.deviceOpen());
    EXPECT_GT(mixer.deviceSampleRate(), 0);
    // An argument of -1 only asks for the number of channels and changes nothing.
    EXPECT_EQ(Mix_AllocateChannels(-1), 8);

    VoiceSettings settings;
    settings.volume = 0.5f;
    VoiceHandle once = mixer.Play(Tone(2), settings);
    settings.loop = true;
    VoiceHandle looped = mixer.Play(Tone(0.5f), settings);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, 0u);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Mix_Volume with -1 reads the volume without setting it. SDL_mixer's full volume is 128, so
    // 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);

    mixer.SetListenerVolume(0.5f);
    // The two volumes multiply: 0.5 * 0.5 * 128 = 32.
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    mixer.SetIgnoreListenerVolume(once, true);
    // Without the listener's factor the voice is back at 0.5 * 128 = 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    mixer.SetMuted(looped, true);
    // The looped sound was played second and so sits on channel 1.
    EXPECT_EQ(Mix_Volume(1, -1), 0);

    mixer.Pause(once);
    EXPECT_EQ(Mix_Paused(0), 1);
    mixer.Resume(once);
    EXPECT_EQ(Mix_Paused(0), 0);

    mixer.Stop(once);
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_FALSE(mixer.IsActive(once));
    mixer.StopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlMixer, ConvertsClipsOfEveryFormat) {
    AudioDriver driver("dummy");
    SdlMixer mixer(4);
    ASSERT_TRUE(mixer.deviceOpen());
    // One second of interleaved stereo: 22050 frames of two samples. The mono clip below also
    // lasts one second, at 8000 Hz, so the two differ in sample type, channel count and rate.
    std::vector<std::int16_t> stereo(22050 * 2, 1000);
    auto int16Clip = AudioClip::Create("stereo", 2, 22050, std::move(stereo));
    auto floatClip = AudioClip::Create("mono", 1, 8000, std::vector<float>(8000, 0.25f));
    EXPECT_NE(mixer.Play(int16Clip, VoiceSettings{}), 0u);  // on channel 0
    EXPECT_NE(mixer.Play(floatClip, VoiceSettings{}), 0u);  // on channel 1
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Playing(1), 1);
}

TEST(SdlMixer, EndsSoundsWithTheFrameTimeAndHaltsALoopThatWasSwitchedOff) {
    AudioDriver driver("dummy");
    SdlMixer mixer(2);
    ASSERT_TRUE(mixer.deviceOpen());
    VoiceSettings looping;
    looping.loop = true;
    VoiceHandle h = mixer.Play(Tone(0.5f), looping);
    // The first Advance after Play does not move the position, so these 0.1 seconds are not
    // counted.
    mixer.Advance(0.1);  // the starting frame
    mixer.Advance(1.25);
    EXPECT_TRUE(mixer.IsActive(h));
    // 1.25 seconds into a 0.5 second loop is two full rounds plus 0.25. Had the starting frame
    // counted, it would be 0.35.
    EXPECT_NEAR(mixer.Position(h), 0.25, 1e-9);
    mixer.SetLoop(h, false);
    // From 0.25 this reaches the clip's end at 0.5, which now ends the sound instead of wrapping.
    mixer.Advance(0.25);
    EXPECT_FALSE(mixer.IsActive(h));
    EXPECT_EQ(Mix_Playing(0), 0);  // the device no longer loops it
}

// A clip not rendered yet is made ready on the mixer's thread; its channel starts at the
// first Advance after that, unless the sound was stopped meanwhile. The clip keeps no
// samples of its own: the device's copy is the only one.
TEST(SdlMixer, AClipNotRenderedYetStartsOnceTheMixersThreadHasPreparedIt) {
    AudioDriver driver("dummy");
    SdlMixer mixer(2);
    ASSERT_TRUE(mixer.deviceOpen());
    auto later = Tone(1, false);
    auto stopped = Tone(0.5f, false);
    VoiceHandle played = mixer.Play(later, VoiceSettings{});
    VoiceHandle cancelled = mixer.Play(stopped, VoiceSettings{});
    ASSERT_NE(played, 0u);
    EXPECT_TRUE(mixer.IsActive(played));
    // The voice is already active while its channel is still silent.
    EXPECT_EQ(Mix_Playing(0), 0);
    mixer.Stop(cancelled);
    // Advance(0) lets prepared sounds start without moving their time. The count bounds the wait,
    // so a preparation that never ends fails the assertion below instead of hanging the test.
    for (int i = 0; i < 5000 && mixer.preparing(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixer.Advance(0);
    }
    ASSERT_FALSE(mixer.preparing());
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Playing(1), 0);
    EXPECT_FALSE(later->samplesMade());
    // Once prepared, it starts at once.
    mixer.Stop(played);
    EXPECT_NE(mixer.Play(later, VoiceSettings{}), 0u);
    // The sum leaves open which of the two channels the mixer picks.
    EXPECT_EQ(Mix_Playing(0) + Mix_Playing(1), 1);
}

TEST(SdlMixer, WithoutADeviceItWarnsAndKeepsTheStateSilently) {
    AudioDriver driver("no-such-driver");
    std::unique_ptr<SdlMixer> mixer;
    // The mixer is built inside the callback so that the warning from its constructor is caught;
    // the pointer outside keeps it alive for the checks.
    auto warnings = Warnings([&] { mixer = std::make_unique<SdlMixer>(4); });
    EXPECT_FALSE(mixer->deviceOpen());
    // An assertion rather than an expectation, as the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("sound stays off"), std::string::npos) << warnings[0];

    VoiceHandle h = mixer->Play(Tone(0.5f), VoiceSettings{});
    ASSERT_NE(h, 0u);
    mixer->Pause(h);
    EXPECT_TRUE(mixer->IsPaused(h));
    mixer->Resume(h);
    mixer->SetListenerVolume(0.5f);
    // The voice has the default settings, so the listener's 0.5 is all that lowers it.
    EXPECT_FLOAT_EQ(mixer->EffectiveVolume(h), 0.5f);
    // This is the starting frame; the next 0.5 seconds then cover the whole clip, and the voice
    // ends with no device behind it.
    mixer->Advance(0);
    mixer->Advance(0.5);
    EXPECT_FALSE(mixer->IsActive(h));
}

// Opened in the background, the mixer keeps the sounds' state while silent and starts
// what still plays once the game sees the device open; a failed opening warns then.
TEST(SdlMixer, ADeviceOpenedInTheBackgroundStartsTheSoundsStillPlaying) {
    {
        // The inner block destroys this mixer and restores the variable before the second half
        // picks a driver that fails.
        AudioDriver driver("dummy");
        SdlMixer mixer(4, SdlMixer::Opening::InBackground);
        VoiceSettings looping;
        looping.loop = true;
        VoiceHandle music = mixer.Play(Tone(1), looping);
        VoiceHandle gone = mixer.Play(Tone(0.25f), VoiceSettings{});
        mixer.Stop(gone);
        ASSERT_NE(music, 0u);
        mixer.WaitForDevice();
        ASSERT_TRUE(mixer.deviceOpen());
        // Only the loop is left to start, since the other sound was stopped before the wait.
        EXPECT_EQ(Mix_Playing(-1), 1);
        EXPECT_EQ(Mix_Playing(0), 1);
    }
    AudioDriver driver("no-such-driver");
    std::unique_ptr<SdlMixer> silent;
    auto warnings = Warnings([&] {
        silent = std::make_unique<SdlMixer>(2, SdlMixer::Opening::InBackground);
        // Waiting belongs inside the callback: a failed background opening is reported here, not
        // by the constructor.
        silent->WaitForDevice();
    });
    EXPECT_FALSE(silent->deviceOpen());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("sound stays off"), std::string::npos) << warnings[0];
    EXPECT_NE(silent->Play(Tone(0.25f), VoiceSettings{}), 0u);
}

TEST(SdlMixer, OnlyOneMixerHoldsTheDevice) {
    AudioDriver driver("dummy");
    SdlMixer first(2);
    ASSERT_TRUE(first.deviceOpen());
    std::unique_ptr<SdlMixer> second;
    auto warnings = Warnings([&] { second = std::make_unique<SdlMixer>(2); });
    EXPECT_FALSE(second->deviceOpen());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("another mixer holds the audio device"), std::string::npos);
    second.reset();  // does not close the first one's device
    EXPECT_NE(first.Play(Tone(0.25f), VoiceSettings{}), 0u);
    // Playing after the second mixer's destruction shows that the first still has its device.
    EXPECT_EQ(Mix_Playing(0), 1);
}

#endif  // MIRKZAL_WITH_WINDOW
