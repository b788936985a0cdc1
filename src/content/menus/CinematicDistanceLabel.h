#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
class TextMesh;
}  // namespace Platform

namespace Content::Menus {

// Shows the start cinematic's distance text ("1,500 M", a centred text in the world at the
// temple) on the in-run screen, so that it draws above the screen's panels rather than
// under them with the rest of the world. Every frame the element's text (a Platform::Text
// on the same object) takes the world text's words, colour, weight and size and sits at
// its screen point; while it does, the world text itself is not drawn. With the world
// text gone (the cinematic over) the element hides; switched off (its screen leaves), it
// hands the text back to the world.
class CinematicDistanceLabel : public Platform::Component {
public:
    // The world text shown; when null, the distance text of the run's start cinematic.
    Platform::TextMesh* source = nullptr;

    void Update() override;
    void OnDisable() override;

private:
    Platform::TextMesh* Source() const;
    // Lets the world draw the text it was kept from drawing.
    void Release();

    // The world text kept from drawing, and its object (which may go first).
    Platform::TextMesh* taken_ = nullptr;
    Platform::GameObject* takenObject_ = nullptr;
};

}  // namespace Content::Menus
