#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/Menu.h"

namespace Zelkor::Gameplay::UI {

// On a popup shown before a run: when the player closes the popup, the run starts.
class PreGamePopup : public Platform::Component {
public:
    // The popup this component sits on: the menu named like the enclosing screen, found
    // before the first frame (the scene's value stays when there is no enclosing screen).
    Zelkor::UI::Menu popup = Zelkor::UI::Menu::None;

    // popup := the enclosing screen's menu.
    void Start() override;
    // Listens to the menu manager's OnPopupHidden while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // When `popup` hides: stops listening and starts a new run.
    void OnPopupHidden(Zelkor::UI::Menu hidden);
    void StopListening();

    Platform::EventToken hiddenToken_ = 0;
};

}  // namespace Zelkor::Gameplay::UI
