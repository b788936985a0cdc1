/*
 * Places a layer from a start recorded once and the target's current position, so no error builds
 * up between frames.
 */
#include "gameplay/world/Parallaxer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Gameplay {

void Parallaxer::TakeStart() {
    if (started_ || target == nullptr) return;
    startPosition = transform().position();
    offset = startPosition - target->position();
    started_ = true;
}

void Parallaxer::Start() {
    TakeStart();
}

void Parallaxer::Update() {
    UpdateNow();
}

void Parallaxer::UpdateNow() {
    TakeStart();
    if (!started_) return;
    // Layer start 5, target start 2, target now 4: offset 3, travelled 2; factor 0.5 puts the
    // layer at 6.
    const Platform::Vector3 travelled = target->position() - startPosition + offset;
    transform().SetPosition(startPosition +
                            Utils::MathsUtils::MultiplyChannels(travelled, parallaxFactor));
}

}  // namespace Zelkor::Gameplay
