#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "reporting/BI.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Zelkor::Reporting::UI {

// On a button: every click sends the event "click" with "id" (UIElementId of this
// object) and "menu" (the menu manager's current menu when the component was created,
// by name).
class LogClicks : public Platform::Component {
public:
    static constexpr const char* EVENT_NAME = "click";

    // The keys sent with every click, built when the component is created.
    EventRecord data;

    // Builds `data` and subscribes to the click of the button on this object (a
    // NullValueException when there is none).
    void Awake() override;
    // Sends "click" with a copy of `data`.
    void OnClick();

    // The keys that name a UI element in click and shown events: "id" and "menu".
    static EventRecord ElementData(const Platform::GameObject& element);
    // Sends `name` with a fresh record holding the entries of `data` (the pipeline stamps
    // the record it is given, so `data` itself is never sent).
    static void Send(const std::string& name, const EventRecord& data);
};

}  // namespace Zelkor::Reporting::UI
