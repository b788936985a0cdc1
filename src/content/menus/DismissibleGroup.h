#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"
#include "ui/MenuParameters.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// Shows its first child (a popup's close button, with its label) only while the popup may
// be dismissed: when the screen is drawn without "dismissible", or with "True".
class DismissibleGroup : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;

    // Whether `parameters` let the popup be dismissed.
    static bool Dismissible(const std::optional<Zelkor::UI::MenuParameters>& parameters);
};

}  // namespace Content::Menus
