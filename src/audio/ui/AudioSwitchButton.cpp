/*
 * Keeps a button's picture in step with a switch whose state and pictures come from the derived
 * class. Awake finds the image, Start connects the click, and both OnEnable and OnClick end in
 * ShowState.
 */
#include "audio/ui/AudioSwitchButton.h"

#include <string>

#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Audio::UI {

void AudioSwitchButton::Awake() {
    image = GetComponent<Platform::Image>();
    if (image == nullptr) {
        throw Platform::NullValueException(TypeName() + " on \"" + gameObject().name() +
                                           "\" needs an image on its object");
    }
    // Overwrites whatever the derived class held as its switched-on picture.
    onPicture() = image->sprite();
}

void AudioSwitchButton::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException(TypeName() + " on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The button lives and dies with this object, so the subscription needs no removal.
    button->onClick().Add([this] { OnClick(); });
}

void AudioSwitchButton::OnEnable() {
    ShowState();
}

void AudioSwitchButton::OnClick() {
    Toggle();
    ShowState();
}

void AudioSwitchButton::ShowState() {
    // The image is null until Awake has found it; a call before that leaves the picture alone.
    if (image != nullptr) image->SetSprite(IsOn() ? onPicture() : offPicture());
}

}  // namespace Zelkor::Audio::UI
