/*
 * Keeps a list of copies of one template and lends them out by their active state instead of a
 * separate in-use flag. Waking or an early fill builds the list, borrowing scans it circularly
 * from a shared cursor, and growth appends to its end. Access by index goes through a liveness
 * check first, because the list holds plain pointers that don't keep the copies alive.
 */
#include "collections/GameObjectPool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "collections/IPoolable.h"
#include "platform/core/Random.h"
#include "platform/scene/Runtime.h"

namespace Zelkor::Collections {

void GameObjectPool::Awake() {
    awake_ = true;
    Fill();
}

void GameObjectPool::Fill() {
    if (filled_) return;
    filled_ = true;
    pool = std::vector<Platform::GameObject*>();
    // A negative size cast to std::size_t would become a huge reservation, while the loop in Add
    // simply runs zero times for it.
    if (poolSize > 0) pool.reserve(static_cast<std::size_t>(poolSize));
    Add(pooledObjectPrefab, poolSize);
}

void GameObjectPool::Add(const Platform::Template* objectTemplate, int count) {
    if (objectTemplate == nullptr) {
        throw Platform::NullValueException("The pool \"" + gameObject().name() +
                                           "\" has no object template to copy");
    }
    // A template is a factory: its copies are built inactive, so nothing needs switching
    // off and on around the copying.
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* copy = objectTemplate->Instantiate(&gameObject(), false);
        copy->SetName(objectTemplate->name() + std::to_string(i));
        pool.push_back(copy);
    }
}

// Borrowing doesn't mark the copy as taken: until the caller activates it, the next call finds the
// same one. With 10 copies and the cursor at 7, the scan visits 7 to 9, then 0 to 6.
Platform::GameObject* GameObjectPool::BorrowGameObject() {
    const int count = static_cast<int>(pool.size());
    const int start = lastReturned < 0 ? 0 : lastReturned;
    for (int i = start; i < count; ++i) {
        if (!At(static_cast<std::size_t>(i))->activeInHierarchy()) {
            lastReturned = i;
            return pool[static_cast<std::size_t>(i)];
        }
    }
    // The second bound matters when the cursor lies beyond the list, since the field is public.
    for (int i = 0; i < start && i < count; ++i) {
        if (!At(static_cast<std::size_t>(i))->activeInHierarchy()) {
            lastReturned = i;
            return pool[static_cast<std::size_t>(i)];
        }
    }
    if (increaseBy <= 0) return nullptr;
    // The old count is the index of the first copy about to be appended: 10 busy copies growing by
    // 5 yield index 10.
    lastReturned = count;
    Add(pooledObjectPrefab, increaseBy);
    return pool[static_cast<std::size_t>(lastReturned)];
}

void GameObjectPool::ReturnAll() {
    if (!awake_) return;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        Platform::GameObject* object = At(i);
        if (auto* poolable = object->GetComponent<IPoolable>()) poolable->ReturnSelf();
        // Also covers copies without an IPoolable, which would otherwise stay in use.
        object->SetActive(false);
    }
}

bool GameObjectPool::HasActiveObjects() const {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (At(i)->activeInHierarchy()) return true;
    }
    return false;
}

Platform::GameObject* GameObjectPool::At(std::size_t index) const {
    Platform::GameObject* object = pool.at(index);
    if (!Platform::Runtime::Current().IsAlive(object)) {
        throw Platform::InvalidOperationException("The pooled object " + std::to_string(index) +
                                                  " of the pool \"" + gameObject().name() +
                                                  "\" was destroyed");
    }
    return object;
}

void GameObjectPool::MissingComponent(const Platform::GameObject& object,
                                      const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; if it fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    throw Platform::NullValueException("The pooled object \"" + object.name() +
                                       "\" has no component " + name);
}

// BorrowNext divides by this count, so zero must be rejected here.
int GameObjectPool::CountForTaking() const {
    if (pool.empty()) {
        throw Platform::InvalidOperationException("The pool \"" + gameObject().name() +
                                                  "\" holds no objects");
    }
    return static_cast<int>(pool.size());
}

// Leaves the cursor alone, so random picks don't disturb the BorrowNext sequence.
std::size_t GameObjectPool::RandomIndex() const {
    return static_cast<std::size_t>(Platform::Random::Range(0, CountForTaking()));
}

}  // namespace Zelkor::Collections
