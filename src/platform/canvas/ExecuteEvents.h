#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Platform {

class PointerEventData;

// Delivers pointer events to the handler interfaces of scene objects. Only components
// that are enabled on active objects take part. A failure escaping a handler is logged as
// an uncaught failure of that component and delivery goes on.
class ExecuteEvents {
public:
    template <class Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Whether `object` has an enabled handler of this kind on it and is active.
    template <class Handler>
    static bool CanHandle(const GameObject* object);
    // The nearest object at or above `object` that can handle the event, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object);
    // Calls `method` on every handler of this kind on `target` (in component order); false
    // when it has none. `callback` names the call in failure reports.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method,
                        const char* callback);
    // Execute on the nearest handler at or above `object`; returns that object, or null.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data,
                                        Method<Handler> method, const char* callback);
};

template <class Handler>
bool ExecuteEvents::CanHandle(const GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    for (std::size_t i = 0, n = object->componentCount(); i < n; ++i) {
        Component* c = object->GetComponentAt(i);
        if (c->enabled() && dynamic_cast<Handler*>(c) != nullptr) return true;
    }
    return false;
}

template <class Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        if (CanHandle<Handler>(o)) return o;
    }
    return nullptr;
}

template <class Handler>
bool ExecuteEvents::Execute(GameObject* target, PointerEventData& data, Method<Handler> method,
                            const char* callback) {
    if (target == nullptr || !target->activeInHierarchy()) return false;
    // The handlers are taken first: a handler may add components to the object.
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (std::size_t i = 0, n = target->componentCount(); i < n; ++i) {
        Component* c = target->GetComponentAt(i);
        if (auto* h = dynamic_cast<Handler*>(c); h != nullptr && c->isActiveAndEnabled())
            handlers.emplace_back(c, h);
    }
    Runtime& runtime = Runtime::Current();
    for (auto& [component, handler] : handlers) {
        if (!component->isActiveAndEnabled()) continue;
        Handler* h = handler;
        runtime.Invoke(*component, callback, [&] { (h->*method)(data); });
    }
    return !handlers.empty();
}

template <class Handler>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* object, PointerEventData& data,
                                            Method<Handler> method, const char* callback) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target != nullptr) Execute<Handler>(target, data, method, callback);
    return target;
}

}  // namespace Platform
