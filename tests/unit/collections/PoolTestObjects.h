/*
 * Records how a pool treats its copies, in public counters that the tests read directly.
 */
#pragma once

#include <any>
#include <span>
#include <string>
#include <vector>

#include "collections/IPoolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// A pooled component that notes every activation and return.
class Probe : public Platform::Component, public Zelkor::Collections::IPoolable {
public:
    int Activate(std::span<const std::any> activateParams) override {
        ++activations;
        // The values are copied because a span merely views storage that the caller owns.
        lastParams.assign(activateParams.begin(), activateParams.end());
        // Noted during the call, so a test can tell whether the object was already on when
        // Activate ran.
        activeWhenActivated = gameObject().activeSelf();
        return static_cast<int>(activateParams.size());
    }
    void ReturnSelf() override {
        ++returns;
        gameObject().SetActive(false);
    }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }

    int activations = 0;
    int returns = 0;
    int enables = 0;
    int disables = 0;
    bool activeWhenActivated = false;
    std::vector<std::any> lastParams;
};
