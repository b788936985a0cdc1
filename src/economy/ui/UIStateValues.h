#pragma once

#include <cstdint>

namespace Zelkor {
class GameState;
}  // namespace Zelkor

namespace Product {
class GameImpl;
}  // namespace Product

namespace Product::UI {

// What the run screens' numbers read: the current player state and run controller (either
// may be missing: in the loading scene, in tests), and the state's unsigned counts as the
// int the text widgets take.
class UIStateValues {
public:
    // The current player state, or null.
    static const Zelkor::GameState* State();
    // The run controller, or null.
    static GameImpl* Run();
    // `value`, or the largest int when it does not fit.
    static int Saturated(std::uint32_t value);
    // A state count by member, 0 without a state.
    static int StateCount(std::uint32_t Zelkor::GameState::*field);
    // The run's score, 0 without a run controller.
    static int RunScore();
    // The run controller's coins of the run, 0 without one.
    static int RunCoins();
    // Whether the run has passed the best score; false without a run controller.
    static bool HighscoreBroken();
};

}  // namespace Product::UI
