#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/canvas/IPointerClickHandler.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Product {

// A hidden test aid on a screen element. It watches the taps on the element and, when one
// of three fixed series of taps in screen regions is completed, resets the player's shop
// engagement, adds coins or unlocks the next level, and reports the use ("CHEAT").
class Cheats : public Platform::Component, public Platform::IPointerClickHandler {
public:
    // Where a tap lies, from its position in pixels against the screen size.
    enum class Region {
        Left,          // x < 0.2 width
        Right,         // x > 0.8 width
        MiddleBottom,  // 0.25 width < x < 0.75 width and y < 0.25 height
        MiddleTop,     // 0.25 width < x < 0.75 width and y > 0.75 height
    };

    static constexpr unsigned COINS_CHEAT_AMOUNT = 500;

    // The series: left and right taps, then one in the middle column.
    static constexpr std::array<Region, 4> CLEAR_PURCHASES_TAPS{
        Region::Left, Region::Left, Region::Right, Region::MiddleBottom};
    static constexpr std::array<Region, 4> COINS_TAPS{Region::Right, Region::Right, Region::Left,
                                                      Region::MiddleTop};
    static constexpr std::array<Region, 5> LEVEL_TAPS{Region::Left, Region::Right, Region::Left,
                                                      Region::Right, Region::MiddleBottom};

    // Taps of each series matched so far.
    int clearPurchases = 0;
    int coins = 0;
    int level = 0;

    // Offers the tap to the three series, in the order clear, coins, level.
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    // The same for a tap at `position` (screen pixels, origin bottom left).
    void OnTap(Platform::Vector2 position);

    // Whether `position` lies in `region` of a screen `width` x `height` pixels.
    static bool InRegion(Region region, Platform::Vector2 position, int width, int height);

private:
    // Counts the tap when it lies where `series` expects the next one, else starts the
    // series over; true when it completed the series (the counter is then back at 0).
    static bool Advance(int& counter, std::span<const Region> series, Platform::Vector2 position);

    static void ClearPurchases();
    static void AddCoins();
    static void UnlockLevel();
};

}  // namespace Product
