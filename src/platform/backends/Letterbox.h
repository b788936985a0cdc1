#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Vector2.h"
#include "platform/render/DrawList.h"

namespace Platform {

// The game's screen inside a window: the largest 16:9 area centred in it, with black
// bars filling the rest above and below or left and right.
//
// Window coordinates are pixels from the window's top left, y down, as windowing systems
// report them. Screen coordinates are pixels of the 16:9 area from its bottom left, y up,
// as the game expects them. Viewport coordinates are pixels of the 16:9 area from its top
// left, y down, as a renderer draws into it.
class Letterbox {
public:
    static constexpr int kAspectWidth = 16;
    static constexpr int kAspectHeight = 9;

    // Whole pixels, from the top left, y down.
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
        bool operator==(const Rect&) const = default;
    };

    Letterbox() : Letterbox(kAspectWidth * 80, kAspectHeight * 80) {}
    // Sides below one pixel count as one.
    Letterbox(int windowWidth, int windowHeight)
        : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
        long long w = windowWidth_;
        long long h = windowHeight_;
        int width;
        int height;
        if (w * kAspectHeight > h * kAspectWidth) {
            // Wider than 16:9: full height, bars left and right.
            height = windowHeight_;
            width = static_cast<int>((h * kAspectWidth * 2 + kAspectHeight) / (kAspectHeight * 2));
        } else {
            // Taller (or exactly 16:9): full width, bars above and below.
            width = windowWidth_;
            height = static_cast<int>((w * kAspectHeight * 2 + kAspectWidth) / (kAspectWidth * 2));
        }
        width = std::clamp(width, 1, windowWidth_);
        height = std::clamp(height, 1, windowHeight_);
        viewport_ = {(windowWidth_ - width) / 2, (windowHeight_ - height) / 2, width, height};
    }

    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // The screen's place in the window, in window pixels.
    const Rect& viewport() const { return viewport_; }
    int screenWidth() const { return viewport_.width; }
    int screenHeight() const { return viewport_.height; }

    // A window point (fractions allowed) as a screen point. Points in the bars or outside
    // the window come out off the screen.
    Vector2 WindowToScreen(Vector2 window) const {
        return {window.x - static_cast<float>(viewport_.x),
                static_cast<float>(viewport_.y + viewport_.height) - window.y};
    }
    // Whether a screen point lies on the screen (not in a bar, not outside the window).
    bool OnScreen(Vector2 screen) const {
        return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(viewport_.width) &&
               screen.y < static_cast<float>(viewport_.height);
    }
    // A screen point as a viewport point.
    Vector2 ScreenToViewport(Vector2 screen) const {
        return {screen.x, static_cast<float>(viewport_.height) - screen.y};
    }
    // A screen rectangle as whole viewport pixels (edges rounded to the nearest pixel),
    // cut to the screen. Empty (all zero) when none of it is on the screen.
    Rect ClipToViewport(const ScreenRect& rect) const {
        auto round = [](float v) {
            return std::isfinite(v) ? std::lround(std::clamp(v, -1e9f, 1e9f)) : 0L;
        };
        long left = std::max(round(rect.x), 0L);
        long right = std::min(round(rect.x + rect.width), static_cast<long>(viewport_.width));
        long top =
            std::max(round(static_cast<float>(viewport_.height) - (rect.y + rect.height)), 0L);
        long bottom = std::min(round(static_cast<float>(viewport_.height) - rect.y),
                               static_cast<long>(viewport_.height));
        if (right <= left || bottom <= top) return {};
        return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
    }

    bool operator==(const Letterbox&) const = default;

private:
    int windowWidth_;
    int windowHeight_;
    Rect viewport_;
};

}  // namespace Platform
