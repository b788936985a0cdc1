/*
 * Relays taps to a static event and checks on each update whether anyone still listens,
 * deactivating its object otherwise.
 */
#include "gameplay/ui/product/GameOverInputCapture.h"

#include "platform/scene/GameObject.h"

namespace Product::UI {

void GameOverInputCapture::OnPointerClick(Platform::PointerEventData& eventData) {
    (void)eventData;
    OnClick.Raise();
}

void GameOverInputCapture::Update() {
    if (OnClick.Empty()) gameObject().SetActive(false);
}

}  // namespace Product::UI
