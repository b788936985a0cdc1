#pragma once

#include <cstdint>

#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown by the number of games played: with `showEveryXGames` set, after every
// `x`-th game (and before the first); with it cleared, after every other count. With `x` 0
// the only multiple is no games at all.
class XGamesUI : public Zelkor::UI::DrawableBase {
public:
    // Scene values.
    bool showEveryXGames = false;
    std::uint32_t x = 0;

    // `games` is a multiple of `x` (with `x` 0: `games` is 0).
    static bool IsMultiple(std::uint32_t games, std::uint32_t x);

    bool ShouldDraw() override;
};

}  // namespace Product::UI
