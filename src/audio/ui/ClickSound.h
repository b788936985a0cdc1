#pragma once

#include "audio/AdjustableAudioClip.h"
#include "platform/scene/Component.h"

namespace Zelkor::Audio::UI {

// The sound of a button: a click on the button of its object plays `sound`, or the audio
// manager's default click when `sound` has no clip.
class ClickSound : public Platform::Component {
public:
    // Set in the scene.
    AdjustableAudioClip sound;

    // Attaches Play to the click of the button on this object, if there is one.
    void Awake() override;
    void Play();
};

}  // namespace Zelkor::Audio::UI
