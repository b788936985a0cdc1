/*
 * Tests that audio clips are built from JSON descriptions in an assets folder, shared between
 * loads, and reported by asset path when a description is bad. The fixture fills a temporary
 * folder and points the process-wide assets setting at it before a test body runs. Its destructor
 * resets that setting and clears the clip library, because both are static and outlast a single
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio/AudioClipLibrary.h"
#include "platform/core/Exceptions.h"
#include "platform/storage/Assets.h"
#include "support/TempDir.h"

using Zelkor::Audio::AudioClipLibrary;

namespace {

// An assets folder of its own for the test, given back to the built-in copy afterwards.
class AudioClipLibraryTest : public ::testing::Test {
protected:
    AudioClipLibraryTest() {
        std::filesystem::create_directories(dir / "audio");
        Write("beep", R"({"name": "beep", "layers": [{"notes": [{"duration": 0.1}]}]})");
        Platform::Assets::SetFolder(dir.Path());
    }
    // Runs before the member dir is destroyed, so the assets setting has left the temporary folder
    // by the time that folder is deleted.
    ~AudioClipLibraryTest() override {
        Platform::Assets::SetFolder({});
        AudioClipLibrary::Clear();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / ("audio/" + name + ".json")) << text;
    }
    // Turns a failed load into "Kind: message" so that the exception's kind and its text can be
    // compared as one string. Exceptions of other types pass through and fail the test.
    std::string FailureOf(const std::string& name) {
        try {
            AudioClipLibrary::Load(name);
        } catch (const Platform::Exception& e) {
            return std::string(e.Kind()) + ": " + e.what();
        }
        return "no failure";
    }

    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(AudioClipLibraryTest, BuildsAClipOnceAndSharesIt) {
    auto clip = AudioClipLibrary::Load("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    // The 0.1 note and 0.02 of release make 0.12; the same release turns the 0.5 note of the next
    // test into 0.52.
    EXPECT_NEAR(clip->length(), 0.12, 1e-3);  // the note and its release
    EXPECT_GT(clip->Peak(), 0.5f);
    // Compares the clip handles, not their contents, so an equal clip built a second time would
    // not pass.
    EXPECT_EQ(AudioClipLibrary::Load("beep"), clip);

    auto adjustable = AudioClipLibrary::Adjustable("beep", 0.3f);
    EXPECT_EQ(adjustable.clip, clip);
    EXPECT_FLOAT_EQ(adjustable.volume, 0.3f);
    EXPECT_FLOAT_EQ(AudioClipLibrary::Adjustable("beep").volume, 1.0f);
}

TEST_F(AudioClipLibraryTest, AnotherAssetsFolderGetsItsOwnClips) {
    auto first = AudioClipLibrary::Load("beep");
    TestSupport::TempDir other;
    std::filesystem::create_directories(other / "audio");
    std::ofstream(other / "audio/beep.json")
        << R"({"name": "beep", "layers": [{"notes": [{"duration": 0.5}]}]})";
    Platform::Assets::SetFolder(other.Path());
    auto second = AudioClipLibrary::Load("beep");
    EXPECT_NE(second, first);
    EXPECT_NEAR(second->length(), 0.52, 1e-3);
    // The local folder other is deleted when this body ends, before the fixture's destructor runs,
    // so the setting is moved off it here.
    Platform::Assets::SetFolder({});
}

TEST_F(AudioClipLibraryTest, BadAssetsAreNamedInTheFailure) {
    Write("misnamed", R"({"name": "other", "layers": [{"notes": [{}]}]})");
    Write("broken", R"({"name": "broken", "layers": [)");
    Write("loud", R"({"name": "loud", "volume": -1, "layers": [{"notes": [{}]}]})");
    struct Case {
        std::string name;
        std::string failure;
    };
    const Case cases[] = {
        {"missing", "IOException: "},
        {"misnamed",
         "FormatException: audio/misnamed.json: the description is named \"other\", not "
         "\"misnamed\""},
        {"broken", "FormatException: audio/broken.json: synth: not valid JSON"},
        {"loud", "FormatException: audio/loud.json: synth \"loud\": volume: must not be negative"},
        {"", "IOException: No audio clip name given"},
        {"../beep", "IOException: asset path \"audio/../beep.json\" is not a plain relative path"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.name);
        // Only the start is compared, so an entry may stop early: the one for "missing" gives just
        // the kind, and its path is looked for after the loop.
        EXPECT_EQ(failure.substr(0, c.failure.size()), c.failure) << failure;
    }
    EXPECT_NE(FailureOf("missing").find("audio/missing.json"), std::string::npos)
        << FailureOf("missing");
    // A failed load keeps nothing: the fixed asset loads.
    Write("loud", R"({"name": "loud", "volume": 1, "layers": [{"notes": [{}]}]})");
    EXPECT_NE(AudioClipLibrary::Load("loud"), nullptr);
}
