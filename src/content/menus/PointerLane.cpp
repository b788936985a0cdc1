#include "content/menus/PointerLane.h"

#include "gameplay/GameEngine.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "social/ui/FriendPointer.h"
#include "utils/MathsUtils.h"

namespace Content::Menus {

void PointerLane::OnDraw() {
    const auto* pointer = GetComponent<Product::UI::FriendPointer>();
    const Product::GameEngine* engine = Product::GameEngine::instance;
    if (pointer == nullptr || engine == nullptr) return;
    const int fromPlayer = pointer->index - engine->leaderboard.GetPlayerRank();
    const bool raised = fromPlayer % 2 != 0;
    Zelkor::Utils::MathsUtils::SetY(Platform::RectTransform::Of(gameObject()),
                                    raised ? raisedY : groundY);
    if (stem != nullptr) stem->SetActive(raised);
    if (namePlate != nullptr) {
        Zelkor::Utils::MathsUtils::SetY(Platform::RectTransform::Of(*namePlate),
                                        raised ? raisedPlateY : groundPlateY);
    }
}

}  // namespace Content::Menus
