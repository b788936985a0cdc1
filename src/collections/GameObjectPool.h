#pragma once

#include <any>
#include <initializer_list>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace Zelkor::Collections {

// Pre-creates copies of one object template as inactive children of its own object and
// hands them out activated (bullets, explosions, obstacles, creatures, sunstones, effects).
// A copy is free exactly when it is inactive in the hierarchy: it goes back to the pool by
// being deactivated, by its IPoolable's ReturnSelf() or otherwise.
class GameObjectPool : public Platform::Component {
public:
    using Params = std::span<const std::any>;

    // Set in the scene.
    const Platform::Template* pooledObjectPrefab = nullptr;
    int poolSize = 10;
    // Copies added when none is free; 0 or less: the pool never grows.
    int increaseBy = 0;
    // The index of the copy handed out last.
    int lastReturned = 0;
    // The copies, in creation order.
    std::vector<Platform::GameObject*> pool;

    // Creates `poolSize` copies of `pooledObjectPrefab`, unless Fill made them already.
    void Awake() override;

    // Creates the `poolSize` copies now, before the pool wakes, so that a scene can make
    // them while it loads instead of on the frame its pool first activates. Only the first
    // call (or Awake) creates them.
    void Fill();

    // Creates `count` inactive copies of `objectTemplate` under this object, named after the
    // template followed by their index within this call (0, 1, ...), and appends them. A
    // missing template is a NullValueException.
    void Add(const Platform::Template* objectTemplate, int count);

    // A free copy, still inactive, or null when none is free and the pool does not grow.
    Platform::GameObject* BorrowGameObject();

    // A free copy activated through its component T (see ActivateComponent), or null.
    template <class T>
    T* Borrow(Params activateParams = {}) {
        Platform::GameObject* object = BorrowGameObject();
        return object == nullptr ? nullptr : ActivateComponent<T>(object, activateParams);
    }
    template <class T>
    T* Borrow(std::initializer_list<std::any> activateParams) {
        return Borrow<T>(Params(activateParams.begin(), activateParams.size()));
    }

    // The copy after the one handed out last (wrapping around), taken whether in use or
    // not: deactivated, then activated afresh. An empty pool is an InvalidOperationException.
    template <class T>
    T* BorrowNext(Params activateParams = {}) {
        lastReturned = (lastReturned + 1) % CountForTaking();
        return Retake<T>(static_cast<std::size_t>(lastReturned), activateParams);
    }
    template <class T>
    T* BorrowNext(std::initializer_list<std::any> activateParams) {
        return BorrowNext<T>(Params(activateParams.begin(), activateParams.size()));
    }

    // A uniformly random copy, taken whether in use or not, as BorrowNext does.
    template <class T>
    T* BorrowRandom(Params activateParams = {}) {
        return Retake<T>(RandomIndex(), activateParams);
    }
    template <class T>
    T* BorrowRandom(std::initializer_list<std::any> activateParams) {
        return BorrowRandom<T>(Params(activateParams.begin(), activateParams.size()));
    }

    // Activates `object` and hands `activateParams` to its component T, which it returns.
    // An object without a T is a NullValueException and stays as it was.
    template <class T>
    static T* ActivateComponent(Platform::GameObject* object, Params activateParams) {
        T* component = object->GetComponent<T>();
        if (component == nullptr) MissingComponent(*object, typeid(T));
        object->SetActive(true);
        component->Activate(activateParams);
        return component;
    }

    // Gives every copy back: its IPoolable's ReturnSelf(), then deactivation. Before the pool
    // wakes nothing has been handed out, and copies made ahead by Fill are left as made.
    void ReturnAll();
    // Whether any copy is active in the hierarchy.
    bool HasActiveObjects() const;

private:
    bool filled_ = false;
    bool awake_ = false;

    [[noreturn]] static void MissingComponent(const Platform::GameObject& object,
                                              const std::type_info& type);
    template <class T>
    T* Retake(std::size_t index, Params activateParams) {
        Platform::GameObject* object = At(index);
        object->SetActive(false);
        return ActivateComponent<T>(object, activateParams);
    }
    // The copy at `index`; a copy destroyed behind the pool's back is an
    // InvalidOperationException.
    Platform::GameObject* At(std::size_t index) const;
    // The number of copies; an InvalidOperationException when there are none.
    int CountForTaking() const;
    std::size_t RandomIndex() const;
};

}  // namespace Zelkor::Collections
