#pragma once

#include <memory>

#include "audio/ui/AudioSwitchButton.h"

namespace Zelkor::Audio::UI {

// The music switch's button: a click toggles the music (AudioManager::ToggleMusic).
class MusicButton : public AudioSwitchButton {
public:
    // Set in the scene; the switched-on picture is the one the image shows when created.
    std::shared_ptr<const Platform::Sprite> musicOffImage;
    std::shared_ptr<const Platform::Sprite> musicOnImage;

protected:
    bool IsOn() const override;
    void Toggle() override;
    std::shared_ptr<const Platform::Sprite>& onPicture() override { return musicOnImage; }
    std::shared_ptr<const Platform::Sprite>& offPicture() override { return musicOffImage; }
};

}  // namespace Zelkor::Audio::UI
