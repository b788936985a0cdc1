#pragma once

#include <any>
#include <span>

namespace Zelkor::Collections {

// What a pooled scene object implements to receive its activation parameters. Components
// implement it beside deriving from Platform::Component, and pools find it by
// GetComponent<IPoolable>().
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Takes the parameters it needs from the front of `activateParams` and returns how
    // many it consumed.
    virtual int Activate(std::span<const std::any> activateParams) = 0;
    // Gives the object back to its pool (by deactivating it).
    virtual void ReturnSelf() = 0;
};

}  // namespace Zelkor::Collections
