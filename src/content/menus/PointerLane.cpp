/*
 * Chooses a height for a racer's pointer on each drawing so that close neighbours do not overlap.
 * The free room in the ground lane and the raised lane is measured against pointers already placed
 * in the same frame, and the ground lane also against the player's glide. Lower-indexed pointers
 * must therefore draw first, and the frame stamp left at the end of a drawing is what makes a
 * pointer count for the next ones.
 */
#include "content/menus/PointerLane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gameplay/GameEngine.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "social/ui/FriendPointer.h"
#include "state/GameState.h"
#include "utils/MathsUtils.h"

namespace Content::Menus {

using Product::UI::FriendPointer;

float PointerLane::Room(float x, float y) const {
    const auto* self = GetComponent<FriendPointer>();
    float room = std::numeric_limits<float>::max();
    const Platform::GameObject* parent = gameObject().parent();
    // With nothing to compare against the lane counts as free, which is the largest float.
    if (parent == nullptr || self == nullptr) return room;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Platform::GameObject* other = parent->GetChild(i);
        if (other == &gameObject() || !other->activeSelf()) continue;
        const auto* pointer = other->GetComponent<FriendPointer>();
        const auto* lane = other->GetComponent<PointerLane>();
        // The racers ranked above are placed already in this drawing; the player's pointer
        // comes later.
        if (pointer == nullptr || lane == nullptr || pointer->index >= self->index ||
            lane->drawnFrame_ != Platform::Time::frameCount())
            continue;
        const Platform::Vector2 at = Platform::RectTransform::Of(*other).anchoredPosition();
        // The exact comparison works because lanes are assigned, not computed: pointers under one
        // parent need identical lane heights to see each other.
        if (at.y == y) room = std::min(room, std::fabs(at.x - x));
    }
    // The player stands on the road, anywhere along its glide from the previous best.
    const Product::GameEngine* engine = Product::GameEngine::instance;
    if (y == groundY && engine != nullptr && Zelkor::GameState::instance != nullptr) {
        const float from = self->GetXFromProgress(
            Product::LevelsConfig::GetProgressInLevel(engine->previousHighscore));
        const float to = self->GetXFromProgress(Product::LevelsConfig::GetProgressInLevel(
            static_cast<int>(Zelkor::GameState::instance->Highscore)));
        // The nearest point of the glide to `x`. For a glide from 200 to 500, x = 350 lies on it
        // and leaves no room, while x = 560 leaves 60. The ends are sorted because clamp needs the
        // lower bound first and the glide may run either way.
        const float nearest = std::clamp(x, std::min(from, to), std::max(from, to));
        room = std::min(room, std::fabs(nearest - x));
    }
    return room;
}

void PointerLane::OnDraw() {
    auto* pointer = GetComponent<FriendPointer>();
    // Leaving here also skips the frame stamp, so other pointers ignore this one.
    if (pointer == nullptr || Product::GameEngine::instance == nullptr) return;
    Platform::RectTransform& rect = Platform::RectTransform::Of(gameObject());
    const float x = rect.anchoredPosition().x;
    const float ground = Room(x, groundY);
    const float above = Room(x, raisedY);
    // With a gap of 100: ground 60 and above 150 raises the pointer with its name; 60 and 80
    // raises it without; 60 and 40 keeps it on the ground without. A tie stays on the ground.
    const bool raised = ground < minGap && above > ground;
    const float y = raised ? raisedY : groundY;
    // With both lanes crowded the racer shows its face only: its name would cover another.
    const bool named = (raised ? above : ground) >= minGap;
    Zelkor::Utils::MathsUtils::SetY(rect, y);
    // Both ends of the pointer's movement get the lane's height, so moving between them does not
    // pull it out of its lane.
    pointer->sourcePosition.y = pointer->targetPosition.y = y;
    // Stamped only after the height is set, since later pointers read that height.
    drawnFrame_ = Platform::Time::frameCount();
    if (stem != nullptr) stem->SetActive(raised);
    if (namePlate != nullptr) {
        namePlate->SetActive(named);
        Zelkor::Utils::MathsUtils::SetY(Platform::RectTransform::Of(*namePlate),
                                        raised ? raisedPlateY : groundPlateY);
    }
}

}  // namespace Content::Menus
