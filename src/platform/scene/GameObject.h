#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

class Component;
class Transform;
class Scene;

// A scene object: name, tag, layer, activation, a place in the hierarchy, and ordered
// components whose first is its Transform. Objects are owned by their parent (or their
// scene, for roots); destroying one destroys its children.
class GameObject {
public:
    static constexpr int kLayerCount = 32;

    // A new active object under `parent`, or a root of the scene being built (the active
    // scene, or the scene a load is building).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame: disabled, OnDestroy, removed with its children.
    static void Destroy(GameObject* object);
    // Destroyed now. Not from inside the object's own callbacks.
    static void DestroyImmediate(GameObject* object);
    // The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers are 0..31; others are clamped. Components hear of the change at once.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was asked for (it happens at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() const { return *transform_; }
    // Swaps the plain transform for a derived kind (a UI layout rectangle), keeping the
    // local placement. Only before other components rely on the transform.
    template <class T>
    T& ReplaceTransform();

    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    // Moves under `parent` (null: a root of this object's scene), as the last child.
    // With `worldPositionStays` the world placement is kept, else the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return children_.at(index).get(); }
    std::size_t GetSiblingIndex() const;
    // A direct child by name, or a path of names separated by '/'; inactive ones too.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const { return components_.at(index).get(); }

    // Look-ups by type or interface, in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then children depth-first in child order; inactive objects only with
    // `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class Runtime;
    friend class Scene;
    friend class Template;

    GameObject(std::string name, Scene* scene, bool active);
    static GameObject* CreateIn(std::string name, GameObject* parent, Scene* scene, bool active);
    Component& Attach(std::unique_ptr<Component> component);
    void InstallTransform(std::unique_ptr<Transform> transform);
    // Brings active-in-hierarchy of this subtree in line with its parents, calling the
    // components' enable and disable steps.
    void RefreshActivation();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptAsLast(std::unique_ptr<GameObject> self, GameObject* parent);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Platform

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Platform {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T& GameObject::ReplaceTransform() {
    auto replacement = std::make_unique<T>();
    T& ref = *replacement;
    InstallTransform(std::move(replacement));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace Platform
