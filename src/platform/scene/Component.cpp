/*
 * Keeps a component's callbacks in step with its own flag and its object's activation. SetEnabled
 * and the owning object both lead to RefreshEnabled, which compares the wanted state with what was
 * already delivered and calls only what is missing. Coroutines go to the current Runtime with the
 * component as owner.
 */
#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Platform {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabled();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps the part after the last scope, so Game::Ui::Button becomes Button.
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("Routine not started: " + gameObject_->name() + " is inactive");
        return {};
    }
    Runtime& runtime = Runtime::Current();
    return runtime.routines().Start(std::move(routine), this, runtime.clock());
}

void Component::StopCoroutine(RoutineHandle handle) {
    Runtime::Current().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Runtime::Current().routines().StopAll(this);
}

void Component::RefreshEnabled() {
    if (isTransform_) return;
    Runtime& runtime = Runtime::Current();
    bool objectActive = gameObject_->activeInHierarchy();
    if (objectActive && !awoken_) {
        // Set before the call, so a nested refresh from inside Awake cannot run it twice.
        awoken_ = true;
        runtime.Invoke(*this, "Awake", [this] { Awake(); });
    }
    // Read again because Awake may have disabled the component or deactivated the object.
    bool should = enabled_ && gameObject_->activeInHierarchy();
    if (should && !enableDelivered_) {
        enableDelivered_ = true;
        runtime.Invoke(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!should && enableDelivered_) {
        enableDelivered_ = false;
        runtime.Invoke(*this, "OnDisable", [this] { OnDisable(); });
    }
    // Disabling the component alone leaves its coroutines running; only an inactive object stops
    // them here.
    if (!gameObject_->activeInHierarchy()) StopAllCoroutines();
}

}  // namespace Platform
