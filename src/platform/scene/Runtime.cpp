/*
 * Drives a scene graph through its frames and decides when components start, update and die.
 * Registered components sit in live_, with quiet_ as a parallel array of steps to skip; a removed
 * component leaves a null, and only the end of a frame closes the gaps, so indices hold while a
 * walk runs callbacks. Destroy requests and scene loads are queued during a frame and carried out
 * at its end. A load fills building_, which then replaces active_, while persistent_ stays. The
 * static current pointer names the runtime in use and is saved and restored around nested use.
 */
#include "platform/scene/Runtime.h"

#include <chrono>

#include <algorithm>
#include <cassert>

#include "platform/core/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime()
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous_(current) {
    active_->loaded_ = true;
    persistent_->loaded_ = true;
    current = this;
}

// Popping the last root repeatedly works because DestroyNow detaches it from the scene, which
// shrinks rootCount().
Runtime::~Runtime() {
    Runtime* self = this;
    current = self;  // objects reach the runtime while they are torn down
    // Every object is disabled and destroyed the normal way, then freed.
    for (Scene* scene : {building_.get(), active_.get(), persistent_.get()}) {
        if (scene == nullptr) continue;
        while (scene->rootCount() > 0) DestroyNow(scene->GetRoot(scene->rootCount() - 1));
    }
    building_.reset();
    active_.reset();
    persistent_.reset();
    // Services go after the objects that use them, the latest made first.
    while (!serviceOrder_.empty()) {
        services_.erase(serviceOrder_.back());
        serviceOrder_.pop_back();
    }
    current = previous_;
}

Runtime& Runtime::Current() {
    if (current == nullptr) throw InvalidOperationException("No runtime is running");
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

void Runtime::Register(Component* component) {
    // Transforms stay out of the per-frame list, so they never get Start or the update steps from
    // here.
    if (component->isTransform_) return;
    component->slot_ = live_.size();
    live_.push_back(component);
    quiet_.push_back(0);
    ++liveCount_;
}

void Runtime::Unregister(Component* component) {
    // The bounds test also rejects the -1 slot of a component that was never listed, and the
    // pointer test makes a second call harmless.
    if (component->slot_ < live_.size() && live_[component->slot_] == component) {
        live_[component->slot_] = nullptr;
        quiet_[component->slot_] = kQuietAll;
        --liveCount_;
    }
    component->slot_ = static_cast<std::size_t>(-1);
}

// The label reads object/component.callback, such as "Door/Hinge.Update". A null `failure` means
// the thrown value did not derive from std::exception.
void Runtime::ReportFailure(Component& component, const char* callback,
                            const std::exception* failure) {
    std::string where = component.gameObject().name() + "/" + component.TypeName() + "." + callback;
    if (failure != nullptr) {
        Log::Uncaught(*failure, where);
    } else {
        Log::UncaughtUnknown(where);
    }
}

void Runtime::Frame(double realDelta) {
    Runtime* outer = current;
    current = this;
    inFrame_ = true;

    input_.BeginFrame();
    onFrameStart_.Raise();

    int steps = clock_.BeginFrame(realDelta);
    const auto stepsStart = std::chrono::steady_clock::now();
    // With zero steps due, neither FixedUpdate nor the physics hooks run this frame; with several,
    // each physics step follows its own round of FixedUpdate.
    for (int i = 0; i < steps; ++i) {
        clock_.BeginFixedStep();
        RunStep("FixedUpdate", &Component::FixedUpdate, &Component::noFixedUpdate_,
                kQuietFixedUpdate);
        onPhysicsStep_.Raise();
        clock_.EndFixedStep();
    }
    lastFixedStepsSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - stepsStart).count();
    RunStep("Update", &Component::Update, &Component::noUpdate_, kQuietUpdate);
    routines_.Update(clock_);
    onRender_.Raise();
    EndOfFrame();

    inFrame_ = false;
    current = outer;
}

void Runtime::RunStep(const char* name, void (Component::*step)(), bool Component::*skip,
                      std::uint8_t quietBit) {
    std::size_t count = live_.size();  // components added during the step wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        if ((quiet_[i] & quietBit) != 0) continue;
        Component* c = live_[i];
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (!StartIfDue(i)) continue;
        Invoke(*c, name, [c, step] { (c->*step)(); });
        // The callback may have destroyed its own component, so the slot is compared before `c` is
        // read again. The base FixedUpdate and Update set the skip flag, so one call is enough to
        // silence them.
        if (live_[i] == c && c->*skip) quiet_[i] |= quietBit;
    }
}

bool Runtime::StartIfDue(std::size_t slot) {
    Component* c = live_[slot];
    if (c->started_) return true;
    // Set before the call, so a Start that throws is not tried again.
    c->started_ = true;
    Invoke(*c, "Start", [c] { c->Start(); });
    return live_[slot] == c && c->isActiveAndEnabled();
}

void Runtime::StartWaiting() {
    std::size_t count = live_.size();  // components made by these starts wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c != nullptr && c->isActiveAndEnabled()) StartIfDue(i);
    }
}

void Runtime::RequestDestroy(GameObject* object) {
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void Runtime::DestroyNow(GameObject* object) {
    // The queue holds raw pointers, and an earlier destroy may have freed this object along with
    // its parent. IsAlive looks up only the address, so it has to come before the read of
    // destroyed_, which in turn stops re-entry from the object's own callbacks.
    if (!IsAlive(object) || object->destroyed_) return;
    // Disable the whole subtree first (OnDisable), then OnDestroy, then free it.
    object->destroyed_ = true;
    object->RefreshActivation();
    std::vector<GameObject*> subtree{object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
    }
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            routines_.StopAll(c);
            if (c->awoken_) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    if (IsAlive(object)) object->DetachFromOwner();  // the unique pointer frees the subtree
}

void Runtime::EndOfFrame() {
    // Destroys requested by OnDisable or OnDestroy land in the fresh queue and are handled by
    // another pass in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        for (GameObject* object : queue) DestroyNow(object);
    }
    // A scene that finished loading in this frame starts its components now, as part of
    // the load, so that its first frame runs only their updates.
    if (load_ && !load_->isDone) {
        AdvanceLoad();
        if (load_->isDone) StartWaiting();
    }
    // The list closes up over the components that went, from the first gap on (most
    // frames have none, and then no component is touched).
    if (liveCount_ == live_.size()) return;
    std::size_t kept = static_cast<std::size_t>(
        std::find(live_.begin(), live_.end(), nullptr) - live_.begin());
    // For example, [A, null, B, null, C] starts with kept = 1, moves B to 1 and C to 2, and
    // shrinks to three entries. The quiet bits move along, and slot_ is rewritten so that
    // Unregister still finds its entry.
    for (std::size_t i = kept; i < live_.size(); ++i) {
        if (live_[i] == nullptr) continue;
        live_[kept] = live_[i];
        quiet_[kept] = quiet_[i];
        live_[kept]->slot_ = kept;
        ++kept;
    }
    live_.resize(kept);
    quiet_.resize(kept);
}

void Runtime::RegisterScene(const std::string& name, SceneContent content) {
    sceneContents_[name] = std::move(content);
}

void Runtime::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
    // Set after LoadSceneAsync because that call resets it to false. Inside a frame the flag makes
    // EndOfFrame run all the steps in one go.
    loadSynchronously_ = true;
    if (!inFrame_) {
        Runtime* outer = current;
        current = this;
        AdvanceLoad();
        current = outer;
    }
}

// Only records the request; the content function first runs in AdvanceLoad. An unknown name or an
// unfinished load throws before load_ changes.
std::shared_ptr<const SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    auto it = sceneContents_.find(name);
    if (it == sceneContents_.end()) throw KeyNotFoundException("No scene named \"" + name + "\"");
    if (load_ && !load_->isDone) {
        throw InvalidOperationException("Scene \"" + load_->name + "\" is still loading");
    }
    load_ = std::make_shared<SceneLoad>();
    load_->name = name;
    loadSynchronously_ = false;
    return load_;
}

void Runtime::AdvanceLoad() {
    if (!building_) {
        // First step: run the content function into a scene that is not loaded yet.
        building_ = std::make_unique<Scene>(load_->name);
        // building_ is already set here, so creationScene() places new root objects in it rather
        // than in the active scene.
        sceneContents_.at(load_->name)(*building_);
        // The content function counts as one step. With three load steps progress starts at 1/4,
        // then each step adds an equal share of the remainder: 0.25 + 0.75/3 = 0.5, then 0.75,
        // then 1.
        load_->progress = 1.0f / static_cast<float>(building_->steps_.size() + 1);
        if (!loadSynchronously_ && !building_->steps_.empty()) return;
    }
    while (!building_->steps_.empty()) {
        std::size_t total = building_->steps_.size();
        // Taken off the queue before it runs, so a step may itself add further steps.
        auto step = std::move(building_->steps_.front());
        building_->steps_.pop_front();
        step();
        float done = load_->progress + (1.0f - load_->progress) / static_cast<float>(total);
        load_->progress = std::min(done, 1.0f);
        if (!loadSynchronously_ && !building_->steps_.empty()) return;
    }
    CompleteLoad();
}

void Runtime::CompleteLoad() {
    std::unique_ptr<Scene> old = std::move(active_);
    // building_ is now null, so roots created by the old scene's teardown callbacks go into the
    // new scene.
    active_ = std::move(building_);
    // The old scene's objects go: disabled, destroyed, freed (the persistent ones stay).
    while (old->rootCount() > 0) DestroyNow(old->GetRoot(old->rootCount() - 1));
    old.reset();
    active_->loaded_ = true;
    // Indexed with the size read anew, since waking objects may add roots and reallocate the
    // vector. isDone is still false here, so requesting another load from these callbacks throws.
    for (std::size_t i = 0; i < active_->roots_.size(); ++i)
        active_->roots_[i]->RefreshActivation();
    load_->progress = 1.0f;
    load_->isDone = true;
    loadSynchronously_ = false;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    while (object->parent_ != nullptr) object = object->parent_;
    if (object->scene_ == persistent_.get()) return;
    // `self` holds ownership between the two scenes; dropping it would free the object.
    std::unique_ptr<GameObject> self = object->DetachFromOwner();
    object->SetSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(self));
    // An object taken from a scene still being built can become active now, as the persistent
    // scene is already loaded.
    object->RefreshActivation();
}

void Runtime::RegisterTemplate(const std::string& path, Template::Builder builder) {
    // Replacing an entry frees the old Template, so pointers from FindTemplate must not be kept
    // across a new registration of that path.
    templates_[path] = std::make_unique<Template>(path, std::move(builder));
}

const Template* Runtime::FindTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : it->second.get();
}

void Runtime::ForEachLive(const std::function<void(Component&)>& visit) {
    // Components added by a visit are left out, and those removed by one show up as null.
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c != nullptr && c->isActiveAndEnabled()) visit(*c);
    }
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before delivery, so callbacks that ask applicationPaused() see the new state.
    paused_ = paused;
    ForEachLive([this, paused](Component& c) {
        Invoke(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
    });
}

void Runtime::DeliverQuit() {
    if (quitDelivered_) return;
    quitDelivered_ = true;
    ForEachLive(
        [this](Component& c) { Invoke(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); }); });
}

}  // namespace Platform
