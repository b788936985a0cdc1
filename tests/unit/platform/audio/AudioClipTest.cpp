/*
 * Checks how an audio clip derives its frame count and length from its shape, and how it reads
 * samples back as floats. Clips are made either from samples at hand or from a function that runs
 * on first use. Shape errors show at creation in both cases, but a wrong number of deferred
 * samples shows only when they are needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/AudioClip.h"

using namespace Platform;

// Samples are interleaved: six values in two channels make 3 frames, which last 1 s at 3 Hz.
// Integers are divided by 32768, so -32768 reads as exactly -1 and sets the peak.
TEST(AudioClip, StereoSixteenBitSamplesReadAsFloats) {
    std::vector<std::int16_t> samples = {0, 16384, -32768, 32767, 8192, -8192};
    auto clip = AudioClip::Create("pair", 2, 3, samples);
    EXPECT_EQ(clip->format(), AudioClip::Format::Int16);
    EXPECT_EQ(clip->frameCount(), 3u);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 1), -0.25f);
    EXPECT_FLOAT_EQ(clip->Peak(), 1.0f);
    EXPECT_TRUE(clip->floatSamples().empty());
    EXPECT_THROW(clip->Sample(3, 0), std::out_of_range);
}

// Three channels are refused even though six samples would fill two frames. No samples at all is
// valid and gives a silent clip of length 0.
TEST(AudioClip, RejectsShapesThatAreNotWholeFrames) {
    EXPECT_THROW(AudioClip::Create("a", 3, 44100, std::vector<float>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("a", 0, 44100, std::vector<float>{}), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("a", 1, 0, std::vector<float>(4)), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("a", 2, 44100, std::vector<std::int16_t>(3)),
                 std::invalid_argument);
    auto silent = AudioClip::Create("silence", 1, 44100, std::vector<float>{});
    EXPECT_EQ(silent->frameCount(), 0u);
    EXPECT_EQ(silent->length(), 0.0);
    EXPECT_EQ(silent->Peak(), 0.0f);
}

TEST(AudioClip, DeferredClipKnowsItsShapeAndMakesItsSamplesOnceOnFirstUse) {
    int made = 0;
    auto clip = AudioClip::CreateDeferred("later", 2, 4, 3, [&made] {
        ++made;
        return std::vector<float>{0, 0.5f, -1, 0.25f, 0, 0};
    });
    EXPECT_EQ(clip->frameCount(), 3u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.75);
    EXPECT_FALSE(clip->samplesMade());
    EXPECT_EQ(made, 0);
    // Frame 1, channel 0 is index 2 of the six values. This first read runs the function, and the
    // later calls reuse its result.
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_TRUE(clip->samplesMade());
    EXPECT_FLOAT_EQ(clip->Peak(), 1.0f);
    EXPECT_EQ(clip->floatSamples().size(), 6u);
    EXPECT_EQ(made, 1);
}

TEST(AudioClip, DeferredClipRejectsBadShapesAtOnceAndAWrongSampleCountAtFirstUse) {
    auto none = [] { return std::vector<float>{}; };
    EXPECT_THROW(AudioClip::CreateDeferred("a", 3, 44100, 2, none), std::invalid_argument);
    EXPECT_THROW(AudioClip::CreateDeferred("a", 1, 0, 2, none), std::invalid_argument);
    EXPECT_THROW(AudioClip::CreateDeferred("a", 1, 44100, 2, nullptr), std::invalid_argument);
    // Two mono frames need 2 samples, but the function returns 3.
    auto wrong = AudioClip::CreateDeferred("a", 1, 44100, 2, [] { return std::vector<float>(3); });
    EXPECT_THROW(wrong->floatSamples(), std::logic_error);
}
