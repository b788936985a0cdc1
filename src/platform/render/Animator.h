#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

// A state machine of named timed states, without a skeleton: each state runs for a
// duration (looping or once) and reports its normalised time (0 at the start, 1 at the
// end, counting on past 1: the whole part is the loops done) to a property driver that
// can animate anything (a transform, a colour). Bool parameters and triggers drive the
// transitions; events at normalised times call game code. Advanced on game time (or
// real time with `useUnscaledTime`) in Update.
class Animator : public Component {
public:
    struct StateEvent {
        float normalizedTime = 0;  // within one pass, 0..1
        std::string name;
        std::function<void()> call;  // may be empty: then only onEvent hears it
    };

    struct State {
        std::string name;
        float duration = 1;  // seconds for one pass; 0 or less: the pass ends at once
        bool loop = false;
        float speed = 1;
        // Called with the time within the pass (0..1; a one-shot holds 1 at its end)
        // whenever the state is entered, played at a time, or advanced.
        std::function<void(float)> onUpdate;
        std::function<void()> onEnter;
        std::function<void()> onExit;
        std::vector<StateEvent> events;
    };

    enum class ConditionMode { If, IfNot, Trigger };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
    };

    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        std::optional<float> exitTime;      // the normalised time the state must have reached
        bool canTransitionToSelf = false;   // for transitions from any state
    };

    // A stable id of a name, for callers that look names up once.
    static int StringToHash(std::string_view name);

    // Building. The first state added is the default one, where the animator starts
    // (and restarts when its object is activated again). Throws InvalidOperationException
    // for a repeated state name, a transition naming a state not yet added, a transition
    // with neither a condition nor an exit time, or a parameter used as both kinds.
    State& AddState(State state);
    void AddTransition(Transition transition);
    void AddBool(std::string_view name, bool initial = false);
    void AddTrigger(std::string_view name);
    // Adds an event to a state already added.
    void AddEvent(std::string_view state, float normalizedTime, std::string name,
                  std::function<void()> call = {});
    void SetDefaultState(std::string_view state);
    bool HasState(std::string_view state) const;

    // Jumps to a state at a normalised time (its property driver runs at once; its events
    // from that time on fire as it advances). An unknown state logs a warning and changes
    // nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void Play(int stateHash, float normalizedTime = 0);

    // Empty before any state is added.
    const std::string& currentStateName() const;
    int currentStateHash() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    float normalizedTime() const { return static_cast<float>(normalizedTime_); }

    // Parameters. Unknown names log one warning each and read false.
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    // A trigger stays set until a transition that uses it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    bool IsTriggerSet(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

    // Every state event, with the state's name and the event's.
    Event<const std::string&, const std::string&> onEvent;
    // A state change: the old state's name and the new one's.
    Event<const std::string&, const std::string&> onStateChanged;

    // Advances by `delta` seconds (times the speeds): time, events, then at most one
    // transition. Update calls it with the frame's delta.
    void Advance(float delta);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        int hash = 0;
        bool isTrigger = false;
        bool value = false;
    };

    int FindState(std::string_view name) const;
    int FindStateHash(int hash) const;
    Parameter* FindParameter(int hash, std::string_view nameForWarning, bool trigger);
    const Parameter* FindParameter(int hash) const;
    Parameter& DeclareParameter(std::string_view name, bool trigger);
    void Enter(int state, double normalizedTime);
    void Drive();
    // False when a handler changed the state.
    bool FireEvents(double from, double to, bool includeFrom);
    bool ConditionsHold(const Transition& t) const;
    bool TryTransitions();
    void WarnUnknown(const std::string& what) const;

    std::deque<State> states_;  // stable references while callbacks add states
    std::vector<int> stateHashes_;
    struct Resolved {
        int from;  // -1: any state
        int to;
    };
    std::vector<Transition> transitions_;
    std::vector<Resolved> resolved_;
    std::vector<Parameter> parameters_;
    int defaultState_ = -1;
    int current_ = -1;
    double normalizedTime_ = 0;
    bool enteredFresh_ = true;           // events at the entry time are still to fire
    unsigned long long generation_ = 0;  // changes on every state entry
    bool restartOnEnable_ = false;
    float speed_ = 1;
    bool useUnscaledTime_ = false;
    mutable std::vector<std::string> warned_;
};

}  // namespace Platform
