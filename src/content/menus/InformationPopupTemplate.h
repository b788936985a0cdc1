#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/InformationPopup", the information text of the menu manager's ShowInfo: the
// parameter "text" fills "InfoText"; while "dismissible" is "True" (or not given) the
// "OkButton" (under "OkGroup") and a tap on the shade close it, with "False" neither does.
class InformationPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/InformationPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
