/*
 * Runs named states on a normalised clock and moves between them by conditions or exit times. Each
 * Advance moves the clock, fires the events it passed, calls the state's property driver and then
 * tries the transitions, in that order. State changes go through Enter, which also raises a
 * generation counter. Callbacks may change the state themselves, so code that has just called one
 * compares the counter and stops if it moved. States must be added before the transitions and
 * events that name them, because names are resolved to indices at that point.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

// currentStateName returns a reference, so the empty case needs a string that outlives the call.
const std::string kNoState;

// FireEvents stops at the first event past its window, so the lists must stay sorted. The stable
// sort keeps events at equal times in the order they were added.
void SortEvents(std::vector<Animator::StateEvent>& events) {
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return a.normalizedTime < b.normalizedTime;
    });
}

}  // namespace

// 32-bit FNV-1a over the bytes of the name. The cast to an unsigned byte keeps ids the same
// whether plain char is signed or not. The result may be negative as an int.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int Animator::FindState(std::string_view name) const {
    return FindStateHash(StringToHash(name));
}

// Hashes sit at the same index as their states, so the position found here is valid for both
// lists. Only hashes are compared, never the names.
int Animator::FindStateHash(int hash) const {
    for (std::size_t i = 0; i < stateHashes_.size(); ++i) {
        if (stateHashes_[i] == hash) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::HasState(std::string_view state) const {
    return FindState(state) >= 0;
}

void Animator::WarnUnknown(const std::string& what) const {
    // Each distinct text is logged once per animator, so a bad name used every frame does not
    // flood the log. The list is mutable because const getters warn as well.
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    Log::Warning("animator on '" + gameObject().name() + "': " + what);
}

Animator::State& Animator::AddState(State state) {
    if (state.name.empty()) throw InvalidOperationException("animator: a state needs a name");
    if (FindState(state.name) >= 0) {
        throw InvalidOperationException("animator: state \"" + state.name + "\" is added twice");
    }
    SortEvents(state.events);
    // The hash and the state are appended together to keep both lists aligned.
    stateHashes_.push_back(StringToHash(state.name));
    states_.push_back(std::move(state));
    int index = static_cast<int>(states_.size()) - 1;
    if (defaultState_ < 0) {
        defaultState_ = index;
        // The first state is entered at once, so its onEnter, onStateChanged and onUpdate run
        // inside this call and must already be set in the state passed in.
        Enter(index, 0);
    }
    return states_[static_cast<std::size_t>(index)];
}

// Returns the existing parameter with its value untouched when the kind matches, so a transition
// that mentions a bool does not reset it. The reference points into a vector and lasts only until
// the next parameter is added.
Animator::Parameter& Animator::DeclareParameter(std::string_view name, bool trigger) {
    int hash = StringToHash(name);
    for (Parameter& p : parameters_) {
        if (p.hash != hash) continue;
        if (p.isTrigger != trigger) {
            throw InvalidOperationException("animator: parameter \"" + std::string(name) +
                                            "\" is used both as a bool and as a trigger");
        }
        return p;
    }
    parameters_.push_back({std::string(name), hash, trigger, false});
    return parameters_.back();
}

void Animator::AddBool(std::string_view name, bool initial) {
    DeclareParameter(name, false).value = initial;
}

void Animator::AddTrigger(std::string_view name) {
    DeclareParameter(name, true);
}

void Animator::AddTransition(Transition t) {
    int from = -1;
    if (!t.from.empty()) {
        from = FindState(t.from);
        if (from < 0)
            throw InvalidOperationException("animator: transition from unknown state \"" + t.from +
                                            "\"");
    }
    int to = FindState(t.to);
    if (to < 0)
        throw InvalidOperationException("animator: transition to unknown state \"" + t.to + "\"");
    // Such a transition would be taken on the first Advance that reached it.
    if (t.conditions.empty() && !t.exitTime) {
        throw InvalidOperationException("animator: the transition to \"" + t.to +
                                        "\" needs a condition or an exit time");
    }
    // Parameters named only by a transition are declared here and start out false. A clash of
    // kinds throws before the transition is stored.
    for (const Condition& c : t.conditions)
        DeclareParameter(c.parameter, c.mode == ConditionMode::Trigger);
    transitions_.push_back(std::move(t));
    // Kept at the same index as its transition. Indices stay valid because states are only ever
    // appended.
    resolved_.push_back({from, to});
}

void Animator::AddEvent(std::string_view state, float normalizedTime, std::string name,
                        std::function<void()> call) {
    int index = FindState(state);
    if (index < 0)
        throw InvalidOperationException("animator: event on unknown state \"" + std::string(state) +
                                        "\"");
    auto& events = states_[static_cast<std::size_t>(index)].events;
    events.push_back({normalizedTime, std::move(name), std::move(call)});
    SortEvents(events);
}

void Animator::SetDefaultState(std::string_view state) {
    int index = FindState(state);
    if (index < 0)
        throw InvalidOperationException("animator: unknown default state \"" + std::string(state) +
                                        "\"");
    // Changes only where a later restart goes; the current state keeps running.
    defaultState_ = index;
}

const std::string& Animator::currentStateName() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNoState;
}

int Animator::currentStateHash() const {
    return current_ >= 0 ? stateHashes_[static_cast<std::size_t>(current_)] : 0;
}

// Playing the state that is already current enters it again, with its exit and enter callbacks.
void Animator::Play(std::string_view state, float normalizedTime) {
    int index = FindState(state);
    if (index < 0) {
        WarnUnknown("no state \"" + std::string(state) + "\" to play");
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
    int index = FindStateHash(stateHash);
    if (index < 0) {
        WarnUnknown("no state with id " + std::to_string(stateHash) + " to play");
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::Enter(int state, double normalizedTime) {
    int old = current_;
    // If this entry is number 6 and the exit callback plays another state, the counter becomes 7.
    // The mismatch stops this outer call, so the newer state stands.
    unsigned long long generation = ++generation_;
    if (old >= 0 && states_[static_cast<std::size_t>(old)].onExit) {
        states_[static_cast<std::size_t>(old)].onExit();
        if (generation != generation_) return;  // the exit step played another state
    }
    // Set after onExit, which therefore still sees the old state as current.
    current_ = state;
    normalizedTime_ = normalizedTime;
    // Lets the next Advance include events lying exactly at the entry time, which its window would
    // otherwise leave out.
    enteredFresh_ = true;
    const State& s = states_[static_cast<std::size_t>(state)];
    if (s.onEnter) {
        s.onEnter();
        if (generation != generation_) return;
    }
    std::string oldName = old >= 0 ? states_[static_cast<std::size_t>(old)].name : std::string();
    onStateChanged.Raise(oldName, s.name);
    if (generation != generation_) return;
    // Drives the property now, so the new state shows its entry time without waiting for the next
    // Advance.
    Drive();
}

void Animator::Drive() {
    if (current_ < 0) return;
    const State& s = states_[static_cast<std::size_t>(current_)];
    if (!s.onUpdate) return;
    double t = normalizedTime_;
    float local;
    // A state without length counts as finished, so the driver gets the end value.
    if (s.duration <= 0) {
        local = 1;
    } else if (s.loop) {
        // Time 2.25 gives 0.25. A loop exactly at a pass boundary gives 0, not 1.
        local = static_cast<float>(t - std::floor(t));
    } else {
        local = static_cast<float>(std::clamp(t, 0.0, 1.0));
    }
    s.onUpdate(local);
}

// Fires events in (from, to], where an event's absolute time is its pass number plus its own time.
// For a loop going from 0.75 to 2.25, an event at 0.5 is skipped in pass 0, fires at 1.5 and is
// not yet due at 2.5.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
    unsigned long long generation = generation_;
    std::size_t state = static_cast<std::size_t>(current_);
    bool loop = states_[state].loop && states_[state].duration > 0;
    double firstPass = loop ? std::floor(std::max(from, 0.0)) : 0;
    double lastPass = loop ? std::floor(to) : 0;
    // Bounds the work after a huge step by dropping the oldest passes.
    if (lastPass - firstPass > 1000) firstPass = lastPass - 1000;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        // Indexing again each time: a handler may add events or states.
        for (std::size_t i = 0; i < states_[state].events.size(); ++i) {
            const StateEvent& e = states_[state].events[i];
            double t = pass + e.normalizedTime;
            if (t > to) break;
            if (t < from || (t == from && !includeFrom)) continue;
            // Copied because the callback may change the event list and leave `e` dangling.
            std::string name = e.name;
            if (e.call) {
                std::function<void()> call = e.call;  // a handler may change the event list
                call();
            }
            // If the event's own call changed the state, onEvent is not raised for it and the
            // remaining events are dropped.
            if (generation != generation_) return false;
            onEvent.Raise(states_[state].name, name);
            if (generation != generation_) return false;
        }
    }
    return true;
}

bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        const Parameter* p = FindParameter(StringToHash(c.parameter));
        bool value = p != nullptr && p->value;
        // A missing parameter reads as false, which fails If and Trigger but satisfies IfNot.
        if (c.mode == ConditionMode::IfNot ? value : !value) return false;
    }
    return true;
}

bool Animator::TryTransitions() {
    // Transitions from any state are tried first, then those of the current state. Within each
    // pass the one added first wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < transitions_.size(); ++i) {
            const Resolved& r = resolved_[i];
            if (pass == 0 ? r.from != -1 : r.from != current_) continue;
            const Transition& t = transitions_[i];
            // Without this, a bool that stays true would re-enter the same state on every Advance.
            if (pass == 0 && r.to == current_ && !t.canTransitionToSelf) continue;
            // The clock counts on past 1, so an exit time of 2.5 waits until the middle of a
            // loop's third pass.
            if (t.exitTime && normalizedTime_ < *t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Only the triggers of the transition being taken are used up. They are cleared before
            // Enter, so a trigger set again by a callback is kept.
            for (const Condition& c : t.conditions) {
                if (c.mode != ConditionMode::Trigger) continue;
                for (Parameter& p : parameters_) {
                    if (p.isTrigger && p.name == c.parameter) p.value = false;
                }
            }
            Enter(r.to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float delta) {
    if (current_ < 0) return;
    const State& s = states_[static_cast<std::size_t>(current_)];
    double from = normalizedTime_;
    double to;
    if (s.duration <= 0) {
        // Jumps straight to the end, so events up to 1 fire and exit times up to 1 are met in the
        // same call.
        to = std::max(from, 1.0);
    } else {
        // A delta of 0.5 at state speed 2 and duration 4 adds 0.25. A negative delta counts as 0,
        // so time does not run back that way.
        to = from + static_cast<double>(std::max(delta, 0.0f)) * speed_ * s.speed / s.duration;
    }
    normalizedTime_ = to;
    bool include = enteredFresh_;
    // Cleared before the events fire, because a handler may enter a state and set the flag again
    // for it.
    enteredFresh_ = false;
    unsigned long long generation = generation_;
    if (!FireEvents(from, to, include)) return;
    Drive();
    if (generation != generation_) return;
    // Tried last and at most once. The new state starts at 0, and time beyond the old one's end is
    // not carried over.
    TryTransitions();
}

void Animator::Update() {
    double delta = useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(static_cast<float>(delta));
}

void Animator::OnEnable() {
    // On the first enable the flag is still false, so the state entered by AddState simply
    // continues. The same holds after disabling only the component.
    if (restartOnEnable_ && defaultState_ >= 0) Enter(defaultState_, 0);
    restartOnEnable_ = false;
}

void Animator::OnDisable() {
    // Deactivating the object (not just this component) restarts the default state.
    if (!gameObject().activeInHierarchy()) restartOnEnable_ = true;
}

const Animator::Parameter* Animator::FindParameter(int hash) const {
    for (const Parameter& p : parameters_) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

// Lookup for the setters: a missing parameter or one of the other kind gives a warning and null,
// so the set does nothing. An empty name means the caller had only an id, and the warning quotes
// that instead.
Animator::Parameter* Animator::FindParameter(int hash, std::string_view name, bool trigger) {
    for (Parameter& p : parameters_) {
        if (p.hash == hash) {
            if (p.isTrigger == trigger) return &p;
            WarnUnknown("parameter \"" + p.name + "\" is " +
                        (p.isTrigger ? "a trigger" : "a bool"));
            return nullptr;
        }
    }
    WarnUnknown(name.empty() ? "no parameter with id " + std::to_string(hash)
                             : "no parameter \"" + std::string(name) + "\"");
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(StringToHash(name), name, false)) p->value = value;
}
void Animator::SetBool(int hash, bool value) {
    if (Parameter* p = FindParameter(hash, {}, false)) p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name));
    if (p == nullptr) WarnUnknown("no parameter \"" + std::string(name) + "\"");
    // Asking for a trigger through GetBool gives false without a warning.
    return p != nullptr && !p->isTrigger && p->value;
}
bool Animator::GetBool(int hash) const {
    const Parameter* p = FindParameter(hash);
    if (p == nullptr) WarnUnknown("no parameter with id " + std::to_string(hash));
    return p != nullptr && !p->isTrigger && p->value;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(StringToHash(name), name, true)) p->value = true;
}
void Animator::SetTrigger(int hash) {
    if (Parameter* p = FindParameter(hash, {}, true)) p->value = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(StringToHash(name), name, true)) p->value = false;
}
void Animator::ResetTrigger(int hash) {
    if (Parameter* p = FindParameter(hash, {}, true)) p->value = false;
}
// Returns false for an unknown name or a bool without logging, and reading does not use up the
// trigger.
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name));
    return p != nullptr && p->isTrigger && p->value;
}

}  // namespace Platform
