#pragma once

#include <memory>

#include "audio/ui/AudioSwitchButton.h"

namespace Zelkor::Audio::UI {

// The sound switch's button: a click toggles the sound (AudioManager::ToggleSound).
class SoundButton : public AudioSwitchButton {
public:
    // Set in the scene; the switched-on picture is the one the image shows when created.
    std::shared_ptr<const Platform::Sprite> soundOffImage;
    std::shared_ptr<const Platform::Sprite> soundOnImage;

protected:
    bool IsOn() const override;
    void Toggle() override;
    std::shared_ptr<const Platform::Sprite>& onPicture() override { return soundOnImage; }
    std::shared_ptr<const Platform::Sprite>& offPicture() override { return soundOffImage; }
};

}  // namespace Zelkor::Audio::UI
