/*
 * Mirrors a world text onto the canvas text of the same object, every update. The world text's
 * component is disabled while it is mirrored, and `taken_` remembers which one that is, so that
 * Release can enable it again when the source changes or this component is disabled.
 */
#include "content/menus/CinematicDistanceLabel.h"

#include <cmath>

#include "gameplay/GameImpl.h"
#include "gameplay/world/StartCinematic.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Content::Menus {

Platform::TextMesh* CinematicDistanceLabel::Source() const {
    if (source != nullptr) return source;
    const Product::GameImpl* run = Product::GameImpl::instance;
    return run != nullptr && run->cinematic != nullptr ? run->cinematic->distanceText : nullptr;
}

void CinematicDistanceLabel::Update() {
    auto* label = GetComponent<Platform::Text>();
    if (label == nullptr) return;
    Platform::TextMesh* text = Source();
    const Platform::Camera* camera = Platform::Camera::main();
    const Platform::Canvas* canvas = GetComponentInParent<Platform::Canvas>();
    // Comes before the null check, so a text that is no longer the source is drawn again even when
    // nothing replaces it. One that is only inactive or empty stays taken.
    if (text != taken_) Release();
    if (text == nullptr || camera == nullptr || canvas == nullptr ||
        !text->gameObject().activeInHierarchy() || text->text().empty()) {
        label->SetEnabled(false);
        return;
    }
    // Disables the component only; its object stays active and so still passes the check above
    // next frame.
    text->SetEnabled(false);
    taken_ = text;
    takenObject_ = &text->gameObject();

    label->SetEnabled(true);
    label->SetText(text->text());
    label->SetColor(text->color());
    label->SetBold(text->bold());
    // The world text's line height in screen pixels, in canvas units.
    const float pixels =
        text->fontSize() * std::fabs(text->transform().lossyScale().y) * camera->pixelsPerUnit();
    // Size 1 at scale 0.5 and 100 pixels a unit is 50 pixels; a canvas scale factor of 2 makes
    // that 25.
    label->SetFontSize(static_cast<int>(std::lround(pixels / canvas->rootCanvas().scaleFactor())));
    const Platform::Vector3 screen = camera->WorldToScreenPoint(text->transform().position());
    transform().SetPosition({screen.x, screen.y, 0});
}

void CinematicDistanceLabel::OnDisable() {
    Release();
    if (auto* label = GetComponent<Platform::Text>()) label->SetEnabled(false);
}

void CinematicDistanceLabel::Release() {
    // The text goes with its object, so the object is checked before `taken_` is touched.
    if (taken_ != nullptr && Platform::Runtime::HasCurrent() &&
        Platform::Runtime::Current().IsAlive(takenObject_)) {
        taken_->SetEnabled(true);
    }
    taken_ = nullptr;
    takenObject_ = nullptr;
}

}  // namespace Content::Menus
