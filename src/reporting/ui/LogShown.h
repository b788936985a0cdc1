#pragma once

#include "reporting/BI.h"
#include "ui/DrawableBase.h"

namespace Zelkor::Reporting::UI {

// A drawable UI element that sends the event "shown" each time its screen draws it, with
// "id" (UIElementId of this object) and "menu" (the menu manager's current menu when the
// component was created, by name).
class LogShown : public Zelkor::UI::DrawableBase {
public:
    static constexpr const char* EVENT_NAME = "shown";

    // The keys sent each time, built when the component is created.
    EventRecord data;

    // The drawable's own set-up, then builds `data`.
    void Awake() override;
    // Sends "shown" with a copy of `data`.
    void OnDraw() override;
};

}  // namespace Zelkor::Reporting::UI
