/*
 * Sends an event for each click on a button. Awake builds the element's keys once and hooks
 * OnClick to the button; OnClick passes the kept keys to Send, which copies them into a new record
 * for BI::Event. ElementData and Send are static and touch no component state, so other components
 * can send events of the same shape.
 */
#include "reporting/ui/LogClicks.h"

#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "reporting/ui/UIElementId.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"

namespace Zelkor::Reporting::UI {

void LogClicks::Awake() {
    data = ElementData(gameObject());
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("LogClicks on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The button lives and dies with this object, so the subscription needs no removal.
    button->onClick().Add([this] { OnClick(); });
}

void LogClicks::OnClick() {
    Send(EVENT_NAME, data);
}

EventRecord LogClicks::ElementData(const Platform::GameObject& element) {
    using Zelkor::UI::UIManager;
    // Without a UI manager the element is reported under Menu::None instead of failing.
    const Zelkor::UI::Menu menu =
        UIManager::instance != nullptr ? UIManager::instance->currentMenu : Zelkor::UI::Menu::None;
    EventRecord record = BI::GetDataObject();
    record->Set("id", UIElementId::Of(element));
    record->Set("menu", menu);
    return record;
}

void LogClicks::Send(const std::string& name, const EventRecord& data) {
    EventRecord record = BI::GetDataObject();
    if (data) {
        for (const auto& [key, value] : *data) record->Set(key, value);
    }
    BI::Event(name, record);
}

}  // namespace Zelkor::Reporting::UI
