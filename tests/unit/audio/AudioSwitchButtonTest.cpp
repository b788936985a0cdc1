/*
 * Runs one set of typed tests against both the music and the sound switch button. A small kind
 * struct maps each button type to its stored flag and its two picture fields, and the fixture
 * builds the button on an inactive object so that activation happens under the test's control. The
 * tests follow a click from the platform button to the stored flag, the shown picture and the
 * manager's players, and check what is logged when the image is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AudioTestSupport.h"
#include "audio/AudioManager.h"
#include "audio/ui/MusicButton.h"
#include "audio/ui/SoundButton.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/render/Color.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"

using AudioTest::AudioManagerTest;
using Platform::GameObject;
using Platform::Sprite;
using Zelkor::Audio::AudioManager;
using Zelkor::Audio::UI::MusicButton;
using Zelkor::Audio::UI::SoundButton;

namespace {

// Each call makes a new sprite, and the shared pointers are compared by address, so the on and off
// pictures can be told apart whatever their colour.
std::shared_ptr<const Sprite> Picture(Platform::Color color) {
    return Sprite::FromPicture(Platform::Picture::Filled(2, 2, color));
}

// What each kind of switch button is about, so one test serves both.
struct MusicKind {
    using Button = MusicButton;
    // This is a reference into the current state record, so tests can both set and read the flag.
    // The record must exist: the base fixture creates it with both flags on.
    static bool& Stored() { return Zelkor::GameState::instance->IsMusicEnabled; }
    static auto& Off(Button& b) { return b.musicOffImage; }
    static auto& On(Button& b) { return b.musicOnImage; }
};
struct SoundKind {
    using Button = SoundButton;
    static bool& Stored() { return Zelkor::GameState::instance->IsSoundEnabled; }
    static auto& Off(Button& b) { return b.soundOffImage; }
    static auto& On(Button& b) { return b.soundOnImage; }
};

// The base is reached through a template, so the typed tests have to name fixture members through
// `this->`.
template <class Kind>
class AudioSwitchButtonTest : public AudioManagerTest {
protected:
    // A button object inactive until `Activate`, its image showing `onPicture`.
    typename Kind::Button& Make() {
        object = GameObject::Create("Switch");
        // Adding components to an active object would let the button start before its off picture
        // is assigned below.
        object->SetActive(false);
        image = &object->AddComponent<Platform::Image>();
        image->SetSprite(onPicture);
        button = &object->AddComponent<Platform::Button>();
        auto& b = object->AddComponent<typename Kind::Button>();
        // The on picture is left unset on purpose, because the first test checks that the button
        // takes it from the image.
        Kind::Off(b) = offPicture;
        return b;
    }

    GameObject* object = nullptr;
    Platform::Image* image = nullptr;
    Platform::Button* button = nullptr;
    std::shared_ptr<const Sprite> onPicture = Picture(Platform::Color::White());
    std::shared_ptr<const Sprite> offPicture = Picture(Platform::Color::Black());
};

using Kinds = ::testing::Types<MusicKind, SoundKind>;
TYPED_TEST_SUITE(AudioSwitchButtonTest, Kinds);

}  // namespace

TYPED_TEST(AudioSwitchButtonTest, AClickFlipsTheSwitchAndThePicture) {
    this->MakeManager();
    auto& b = this->Make();
    // Off before activation means enabling has to replace the picture. The on picture must be
    // taken from the image before that happens, or both fields would hold the off picture.
    TypeParam::Stored() = false;
    this->object->SetActive(true);
    EXPECT_EQ(TypeParam::On(b), this->onPicture);  // taken from the image when created
    EXPECT_EQ(b.image, this->image);
    EXPECT_EQ(this->image->sprite(), this->offPicture);  // shown when enabled

    this->Frames(1);  // the click is attached before the first frame
    this->button->Click();
    EXPECT_TRUE(TypeParam::Stored());
    EXPECT_EQ(this->image->sprite(), this->onPicture);
    this->button->Click();
    EXPECT_FALSE(TypeParam::Stored());
    EXPECT_EQ(this->image->sprite(), this->offPicture);

    // The switch changed elsewhere shows the next time the button is enabled.
    this->object->SetActive(false);
    // Writing the flag directly bypasses the button, so the new picture can come from the
    // re-enabling alone.
    TypeParam::Stored() = true;
    this->object->SetActive(true);
    EXPECT_EQ(this->image->sprite(), this->onPicture);
}

TYPED_TEST(AudioSwitchButtonTest, TheButtonDrivesTheAudioManager) {
    this->MakeManager();
    auto& b = this->Make();
    this->object->SetActive(true);
    this->Frames(1);
    AudioManager::PlayMusic(Zelkor::Audio::Music::Menu, 0);
    // The handler is called directly, without the platform button. Both flags start on, so one
    // call switches this kind off.
    b.OnClick();
    EXPECT_FALSE(TypeParam::Stored());
    const bool music = std::is_same_v<TypeParam, MusicKind>;
    // Just one side may be affected. For the music kind the music player is muted, the sound
    // player is not and the menu track is paused; for the sound kind all three are the other way
    // round.
    EXPECT_EQ(this->musicPlayers[0]->mute(), music);
    EXPECT_EQ(this->soundPlayers[0]->mute(), !music);
    EXPECT_EQ(this->TrackVoice(this->menuTrack).paused, music);
}

TYPED_TEST(AudioSwitchButtonTest, AButtonWithoutAnImageIsAFailure) {
    AudioTest::LogCapture log;
    GameObject* object = GameObject::Create("Bare");
    object->SetActive(false);
    object->AddComponent<Platform::Button>();
    object->AddComponent<typename TypeParam::Button>();
    object->SetActive(true);
    // The failure does not reach the test as an exception from `SetActive`; it arrives as a log
    // entry. Stopping here when there is none keeps `messages[0]` valid.
    ASSERT_FALSE(log.messages.empty());
    EXPECT_EQ(log.messages[0].kind, Platform::LogKind::UncaughtFailure);
    EXPECT_NE(log.messages[0].text.find("on \"Bare\" needs an image on its object"),
              std::string::npos)
        << log.messages[0].text;
}
