#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/Routine.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;
class Collision;
class PhysicsWorld;

// A piece of behaviour on a scene object. The runtime calls the virtual steps:
//   Awake      once, when the object is first active in the hierarchy ("created")
//   OnEnable   whenever the component becomes enabled on an active object
//   Start      once, before the first physics step or per-frame step it gets
//   FixedUpdate every physics step, Update every frame (active and enabled only); the
//              base versions do nothing and tell the runtime so, which stops calling
//              them (an override never calls them)
//   OnDisable  whenever it stops being enabled on an active object
//   OnDestroy  once, when its object is destroyed (only if Awake ran)
// Physics contacts and triggers arrive after the world step, never during it.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // The component's class name, for logs.
    std::string TypeName() const;

    // Base classes the platform's per-frame walks look for, marked by those classes'
    // constructors so the walks need no dynamic_cast.
    enum Family : std::uint8_t {
        kRenderer = 1,
        kGraphic = 2,
        kCanvasGroup = 4,
        kRectMask = 8,
        kRectTransform = 16,
    };
    bool InFamily(Family family) const { return (families_ & family) != 0; }
    // The component as `T` when it belongs to `family` (T's own), else null.
    template <class T>
    T* As(Family family) {
        return InFamily(family) ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* As(Family family) const {
        return InFamily(family) ? static_cast<const T*>(this) : nullptr;
    }

    // Starts a routine owned by this component; it ends when the object is deactivated
    // or destroyed. An inactive object cannot start routines (a warning, empty handle).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void Update() { noUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    // The base version does nothing and says so; physics then stops calling it.
    virtual void OnTriggerStay(Collider& other) {
        (void)other;
        noTriggerStay_ = true;
    }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    // The object's layer changed (physics re-filters its colliders at once).
    virtual void OnLayerChanged() {}

protected:
    void JoinFamily(Family family) { families_ = static_cast<std::uint8_t>(families_ | family); }

private:
    friend class GameObject;
    friend class PhysicsWorld;
    friend class Runtime;

    // Brings Awake/OnEnable/OnDisable in line with the object's state.
    void RefreshEnabled();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool isTransform_ = false;
    bool noFixedUpdate_ = false;  // FixedUpdate is the base one, which does nothing
    bool noUpdate_ = false;       // the same for Update
    bool noTriggerStay_ = false;  // the same for OnTriggerStay
    std::uint8_t families_ = 0;
    std::size_t slot_ = static_cast<std::size_t>(-1);  // place in the runtime's update list
};

}  // namespace Platform

#include "platform/scene/GameObject.h"

namespace Platform {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform
