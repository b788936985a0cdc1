/*
 * Both Init forms end in InitWithFullParameters, which gets the part from UIManager, activates it
 * and passes the resolved parameters to its scripts.
 */
#include "ui/UIPlaceholder.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Zelkor::UI {

void UIPlaceholder::Init(const std::optional<MenuParameters>& parameters) {
    if (!parameters) {
        Init();
        return;
    }
    // A copy, because parametersMap returns the map that `prefab` keeps; writing into that one
    // would carry this screen's values into later calls.
    MenuParameters merged = prefab.parametersMap();
    for (const auto& [key, value] : *parameters) merged[key] = value;
    InitWithFullParameters(merged);
}

void UIPlaceholder::Init() {
    InitWithFullParameters(prefab.parametersMap());
}

void UIPlaceholder::InitWithFullParameters(const MenuParameters& parameters) {
    Platform::GameObject* part = UIManager::GetPrefabUnderParent(ZelkorMenu::SHARED_PREFABS_FOLDER,
                                                                 prefab.name, &gameObject(), true);
    if (part == nullptr) return;
    // Activation comes before the search below, which skips inactive objects and would otherwise
    // find no scripts.
    part->SetActive(true);
    if (parameters.empty()) return;
    std::vector<IUIScript*> scripts;
    part->GetComponentsInChildren<IUIScript>(scripts, false);
    for (IUIScript* script : scripts) script->Init(parameters);
}

void UIPlaceholder::Clear() {
    if (gameObject().childCount() > 0) {
        Platform::GameObject::DestroyImmediate(gameObject().GetChild(0));
    }
}

}  // namespace Zelkor::UI
