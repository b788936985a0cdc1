#pragma once

#include <memory>

#include "platform/canvas/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Zelkor::Audio::UI {

// A button that flips one of the audio switches and shows a picture for each position of
// it. When created it finds the image widget of its object and takes the picture it shows
// as the switched-on one; before the first frame it attaches OnClick to the button's
// click; whenever enabled it shows the picture of the switch as stored.
class AudioSwitchButton : public Platform::Component {
public:
    // The image widget showing the switch (found when created).
    Platform::Image* image = nullptr;

    // Flips the switch, then shows the matching picture.
    void OnClick();

    // A NullValueException when the object has no image widget.
    void Awake() override;
    // A NullValueException when the object has no button.
    void Start() override;
    void OnEnable() override;

protected:
    // The stored switch.
    virtual bool IsOn() const = 0;
    virtual void Toggle() = 0;
    virtual std::shared_ptr<const Platform::Sprite>& onPicture() = 0;
    virtual std::shared_ptr<const Platform::Sprite>& offPicture() = 0;

private:
    void ShowState();
};

}  // namespace Zelkor::Audio::UI
