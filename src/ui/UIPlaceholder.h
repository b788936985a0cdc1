#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"
#include "ui/ZelkorMenu.h"

namespace Zelkor::UI {

// Pulls a shared part ("Gui/<prefab.name>") into a screen as its own child, made on
// first use and kept, and hands it the part's parameters with the screen's written over
// them.
class UIPlaceholder : public Platform::Component, public IUIScript {
public:
    // Set in the template.
    ZelkorMenu::CommonPrefab prefab;

    // With no parameters Init(); otherwise the part's own parameters with `parameters`
    // written over them.
    void Init(const std::optional<MenuParameters>& parameters) override;
    // The part's own parameters.
    void Init();
    // Finds the part among this object's direct children (making it there when missing),
    // activates it and, when `parameters` is not empty, calls Init on every active
    // IUIScript in it.
    void InitWithFullParameters(const MenuParameters& parameters);
    // Destroys this object's first child now, when it has one.
    void Clear();
};

}  // namespace Zelkor::UI
