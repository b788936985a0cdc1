/*
 * Builds and maintains the object tree. A parent or scene holds each object through a unique
 * pointer, so moves take it out with DetachFromOwner and put it back with AdoptAsLast. Creation,
 * reparenting and SetActive end in RefreshActivation, which must run after the links are set
 * because it reads parent and scene, and which passes changes to components before children.
 * Destruction is handed to the Runtime.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace Platform {

// The transform skips Attach, so it never enters the runtime's update list; it takes index 0 of
// the components, which InstallTransform relies on.
GameObject::GameObject(std::string name, Scene* scene, bool active)
    : name_(std::move(name)), activeSelf_(active), scene_(scene) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->isTransform_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    Runtime::Current().Track(this);
}

// Children are freed before this object's components, and components from the back, so the
// transform at index 0 outlives the rest.
GameObject::~GameObject() {
    Runtime& runtime = Runtime::Current();
    while (!children_.empty()) children_.pop_back();
    // Coroutines and update-list entries refer to components by raw pointer, so both are dropped
    // before the components are freed.
    for (auto& component : components_) {
        runtime.routines().StopAll(component.get());
        runtime.Unregister(component.get());
    }
    while (!components_.empty()) components_.pop_back();
    runtime.Untrack(this);
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, nullptr, true);
}

GameObject* GameObject::CreateIn(std::string name, GameObject* parent, Scene* scene, bool active) {
    Runtime& runtime = Runtime::Current();
    // A parent's scene overrides the argument, so a child does not start in a different scene from
    // its parent.
    if (parent != nullptr) scene = parent->scene_;
    if (scene == nullptr) scene = &runtime.creationScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene, active));
    GameObject* raw = object.get();
    raw->AdoptAsLast(std::move(object), parent);
    raw->RefreshActivation();
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (object == nullptr) return;
    Runtime::Current().RequestDestroy(object);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object == nullptr) return;
    Runtime::Current().DestroyNow(object);
}

namespace {
GameObject* FindActive(GameObject* object, std::string_view name) {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (std::size_t i = 0; i < object->childCount(); ++i) {
        if (GameObject* found = FindActive(object->GetChild(i), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    Runtime& runtime = Runtime::Current();
    for (Scene* scene : {&runtime.activeScene(), &runtime.persistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            if (GameObject* found = FindActive(scene->GetRoot(i), name)) return found;
        }
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (layer_ == layer) return;
    layer_ = layer;
    Runtime& runtime = Runtime::Current();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        runtime.Invoke(c, "OnLayerChanged", [&c] { c.OnLayerChanged(); });
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // A root counts its scene as the parent, so objects in a scene still being built stay inactive
    // until loading finishes.
    bool parentActive =
        parent_ != nullptr ? parent_->activeInHierarchy_ : (scene_ != nullptr && scene_->loaded_);
    bool now = activeSelf_ && parentActive && !destroyed_;
    // An unchanged state means the subtree is already right, so the walk stops; a child switched
    // off itself likewise stays off when its parent comes on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a callback may add components or children, or change activation again;
    // each step re-reads the current state, so nested changes stay consistent.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshEnabled();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

// On an active object Awake and, if enabled, OnEnable run before this returns; on an inactive one
// they wait for activation. The back pointer is set first because RefreshEnabled reads it.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().Register(&ref);
    ref.RefreshEnabled();
    return ref;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> replacement) {
    replacement->SetLocalPosition(transform_->localPosition());
    replacement->SetLocalRotation(transform_->localRotation());
    replacement->SetLocalScale(transform_->localScale());
    replacement->gameObject_ = this;
    replacement->isTransform_ = true;
    transform_ = replacement.get();
    // Frees the old transform, so references taken to it earlier dangle; transform_ already points
    // to the new one.
    components_[0] = std::move(replacement);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

// Needs scene_ already set when parent is null, as the object then becomes a root of that scene.
void GameObject::AdoptAsLast(std::unique_ptr<GameObject> self, GameObject* parent) {
    parent_ = parent;
    if (parent != nullptr) {
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Moving under itself or a descendant would make a cycle cut off from the scene.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) return;
    Vector3 position = transform_->position();
    float rotation = transform_->rotation();
    Vector3 scale = transform_->lossyScale();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    AdoptAsLast(std::move(self), parent);
    if (worldPositionStays) {
        Vector3 parentScale = parent != nullptr ? parent->transform().lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3; under 0 no division is possible,
        // so the world value is used as it is.
        auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y),
                                   ratio(scale.z, parentScale.z)});
        transform_->SetRotation(rotation);
        transform_->SetPosition(position);
    } else {
        transform_->SetLocalPosition(transform_->localPosition());
    }
    RefreshActivation();
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// Takes the first child matching each name and does not back up to try a same-named sibling.
// "Panel/Title" looks for Panel, then Title below it; a missing name ends with null, and so does
// an empty path, which leaves current at this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

}  // namespace Platform
