#pragma once

#include <functional>
#include <string>

namespace Platform {
class Component;
}  // namespace Platform

namespace Zelkor::Advertising::UI {

// What the ad buttons share: attaching to their button's click, and giving up when the ad
// they offer is gone.
class AdButtonSupport {
public:
    // Calls `onClick` on each click of the button on `component`'s object (a warning when
    // there is none).
    static void OnClick(Platform::Component& component, std::function<void()> onClick);
    // Deactivates `component`'s object and shows `info` in the information popup
    // (dismissible, other popups kept).
    static void Unavailable(Platform::Component& component, const std::string& info);
};

}  // namespace Zelkor::Advertising::UI
