#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"

namespace Platform {

class Component;
class GameObject;

// A scene load in the background: progress 0..1 over the frames it takes.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool isDone = false;
};

// The engine: owns the scenes, the clock, the routines, the templates and the input of
// this frame, and runs the frame in its fixed order:
//   1. frame-start hooks (the front end's events, the web client's poll)
//   2. the clock (real delta, game delta = real delta x time scale, at most 1/3 s)
//   3. fixed steps: every component's FixedUpdate, then the physics-step hooks
//      (world step, contact callbacks)
//   4. every component's Update
//   5. routines
//   6. render hooks
//   7. end of frame: deferred destroys, scene loads
// One runtime is current at a time (the latest constructed); the static accessors of
// the engine (Time, GameObject::Find, templates) use it.
class Runtime {
public:
    using SceneContent = std::function<void(Scene&)>;

    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool HasCurrent();

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    Input& input() { return input_; }

    // Runs one frame in which `realDelta` seconds of real time passed.
    void Frame(double realDelta);
    bool inFrame() const { return inFrame_; }

    // Hooks of the frame's steps (see the class comment).
    Event<>& onFrameStart() { return onFrameStart_; }
    Event<>& onPhysicsStep() { return onPhysicsStep_; }
    // Real seconds the last frame spent in its fixed steps (every FixedUpdate, the physics
    // step and its callbacks), for benchmarks.
    double lastFixedStepsSeconds() const { return lastFixedStepsSeconds_; }
    Event<>& onRender() { return onRender_; }

    // Scenes. A scene is built by its content function; the objects of the persistent
    // scene survive every load.
    void RegisterScene(const std::string& name, SceneContent content);
    bool HasScene(const std::string& name) const { return sceneContents_.count(name) != 0; }
    // Loads at once outside a frame, else at the end of the current frame.
    void LoadScene(const std::string& name);
    // Builds the scene over the next frames (one load step a frame), then swaps it in.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Moves the root of `object` into the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    // Templates by resource path; registering a path again replaces it.
    void RegisterTemplate(const std::string& path, Template::Builder builder);
    const Template* FindTemplate(const std::string& path) const;

    // Application: pause (focus lost, minimised) and quit reach every component of the
    // loaded scenes that is active and enabled.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Delivers OnApplicationQuit (once).
    void DeliverQuit();

    // Runs a component callback; a failure escaping it is logged as an uncaught failure
    // naming the object, component and callback, and the frame goes on.
    template <class F>
    void Invoke(Component& component, const char* callback, F&& call);

    // The first component of type T in the loaded scenes (active scene first), in
    // hierarchy order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // One instance per runtime of an engine service (the physics world, the mixer),
    // made on first use and freed after the scenes when the runtime goes.
    template <class T>
    T& GetService();
    template <class T>
    T* FindService() const;

    bool IsAlive(const GameObject* object) const { return alive_.count(object) != 0; }
    std::size_t objectCount() const { return alive_.size(); }
    std::size_t componentCount() const { return liveCount_; }

private:
    friend class GameObject;
    friend class Component;

    Scene& creationScene() { return building_ ? *building_ : *active_; }
    void Register(Component* component);
    void Unregister(Component* component);
    void Track(GameObject* object) { alive_.insert(object); }
    void Untrack(GameObject* object) { alive_.erase(object); }
    void RequestDestroy(GameObject* object);
    void DestroyNow(GameObject* object);
    // Every active component's `step` (FixedUpdate or Update), with Start first if due.
    // Calls `step` on every live component, except those whose `skip` says it does nothing
    // (remembered as `quietBit` in quiet_, so the walk passes them without a visit).
    void RunStep(const char* name, void (Component::*step)(), bool Component::*skip,
                 std::uint8_t quietBit);
    // Starts the component in live_[slot] if it has not started; whether it is still there
    // and active afterwards.
    bool StartIfDue(std::size_t slot);
    // Starts every active component that has not started yet, in creation order.
    void StartWaiting();
    void EndOfFrame();
    void AdvanceLoad();
    void CompleteLoad();
    void ForEachLive(const std::function<void(Component&)>& visit);
    void ReportFailure(Component& component, const char* callback, const std::exception* failure);

    Clock clock_;
    RoutineScheduler routines_;
    Input input_;
    Event<> onFrameStart_;
    Event<> onPhysicsStep_;
    double lastFixedStepsSeconds_ = 0;
    Event<> onRender_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> building_;
    std::shared_ptr<SceneLoad> load_;
    bool loadSynchronously_ = false;
    std::map<std::string, SceneContent> sceneContents_;
    std::map<std::string, std::unique_ptr<Template>> templates_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;

    std::vector<Component*> live_;  // per-frame list, in creation order; null when gone
    // Beside each entry of live_: the steps it is known to do nothing in (kQuiet*).
    static constexpr std::uint8_t kQuietFixedUpdate = 1, kQuietUpdate = 2, kQuietAll = 3;
    std::vector<std::uint8_t> quiet_;
    std::size_t liveCount_ = 0;
    std::unordered_set<const GameObject*> alive_;
    std::vector<GameObject*> destroyQueue_;

    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    Runtime* previous_ = nullptr;
};

template <class F>
void Runtime::Invoke(Component& component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        ReportFailure(component, callback, &failure);
    } catch (...) {
        ReportFailure(component, callback, nullptr);
    }
}

template <class T>
T& Runtime::GetService() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto service = std::make_shared<T>();
    T& ref = *service;
    services_.emplace(typeid(T), std::move(service));
    serviceOrder_.emplace_back(typeid(T));
    return ref;
}

template <class T>
T* Runtime::FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace Platform

#include "platform/scene/GameObject.h"

namespace Platform {

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (const auto& root : scene->roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

}  // namespace Platform
