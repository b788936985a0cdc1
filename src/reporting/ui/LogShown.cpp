/*
 * Builds the element's keys once at creation and sends them at every draw, through LogClicks'
 * helpers.
 */
#include "reporting/ui/LogShown.h"

#include "reporting/ui/LogClicks.h"

namespace Zelkor::Reporting::UI {

void LogShown::Awake() {
    DrawableBase::Awake();
    data = LogClicks::ElementData(gameObject());
}

void LogShown::OnDraw() {
    LogClicks::Send(EVENT_NAME, data);
}

}  // namespace Zelkor::Reporting::UI
