#pragma once

#include <string>

#include "ui/IDrawable.h"
#include "ui/StaticText.h"

namespace Product::UI {

// The current challenger's name, shown while a challenger is set. A generated challenger
// is called by its roster name; anyone else (or a challenger without a name) is called
// defaultName.
class ChallengerNameText : public Zelkor::UI::StaticText, public Zelkor::UI::IDrawable {
public:
    // Set in the template.
    std::string defaultName = "Friend";
    // The text around the name: "{0}" stands for it ("Beat {0}!").
    std::string format = "{0}";
    // Whether it may be shown; set when created.
    bool isEnabled = false;

    // The short name of the participant `id`: the cached first name, else the first word
    // of the cached name (a friend the network names in full only; the screens' name
    // lines hold one word), else a generated challenger's roster name, else `fallback`.
    static std::string NameOf(const std::string& id, const std::string& fallback);

    // The challenger's name in `format`.
    std::string GetText() override;
    // Enabled and a challenger is set.
    bool ShouldDraw() override;
    // Shows the current challenger's name.
    void OnDraw() override;

    void Awake() override;
};

}  // namespace Product::UI
