/*
 * Reads the car each frame and rewrites both texts, so no one has to announce a change.
 */
#include "content/demo/DemoHud.h"

#include <cmath>
#include <string>

#include "content/demo/DemoCar.h"
#include "platform/canvas/Text.h"

namespace Content {

void DemoHud::Update() {
    if (car == nullptr) return;
    if (distance != nullptr) {
        // Floor rounds down below zero too: -0.5 shows as -1.
        distance->SetText("Distance " +
                          std::to_string(static_cast<int>(std::floor(car->distance()))) + " m");
    }
    if (caption != nullptr) caption->SetText(car->driving() ? "Brake" : "Drive");
}

}  // namespace Content
