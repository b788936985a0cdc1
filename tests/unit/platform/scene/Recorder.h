/*
 * Provides two test components: one writes the order of its callbacks as text, the other counts
 * its steps. Recorder passes each callback through Note, and several recorders can share a
 * journal, which then shows how calls to different objects interleave.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// A component that writes every callback it gets, as "<label>.<callback>", into a
// shared journal.
class Recorder : public Platform::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    // Held by reference and not owned, so the journal must outlive the component. OnDisable and
    // OnDestroy may still write to it while a runtime is torn down.
    std::vector<std::string>& journal_;
    std::string label_;
};

// Counts frames only.
class Ticker : public Platform::Component {
public:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0;
    int fixedUpdates = 0;
};
