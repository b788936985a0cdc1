/*
 * Builds small pieces of a screen out of scene objects and canvas components. Node creates and
 * places a child, and Fill is Node with the parent's own rectangle. The Add functions put a
 * component on an object the caller already has and return it for further setup.
 */
#include "platform/services/ServiceWidgets.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Platform {

GameObject& ServiceWidgets::Node(const std::string& name, GameObject& parent, Vector2 anchorMin,
                                 Vector2 anchorMax, Vector2 pivot, Vector2 position,
                                 Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *object;
}

GameObject& ServiceWidgets::Fill(const std::string& name, GameObject& parent) {
    // Anchors on the parent's opposite corners with a zero size delta give the parent's exact
    // rectangle, at whatever size it has.
    return Node(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Image& ServiceWidgets::AddImage(GameObject& object, Color color, bool catchesPointers) {
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesPointers);
    return image;
}

Text& ServiceWidgets::AddText(GameObject& object, const std::string& text, int size, Color color,
                              TextAnchor alignment, bool bold) {
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    label.SetWrap(false);
    // A label laid over a button takes no pointers, so the click reaches the button's image
    // beneath it.
    label.SetRaycastTarget(false);
    return label;
}

Button& ServiceWidgets::AddButton(GameObject& object, Image& face) {
    auto& button = object.AddComponent<Button>();
    // The face has to be added before the button, which is only given its address.
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace Platform
