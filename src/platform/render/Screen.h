#pragma once

namespace Platform {

// The size of the drawing surface in pixels, as the front end reports it (960 x 540 until
// one does). Cameras derive their aspect and pixel scale from it.
class Screen {
public:
    static constexpr int kDefaultWidth = 960;
    static constexpr int kDefaultHeight = 540;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one, so the aspect stays finite.
    static void SetSize(int width, int height);
};

}  // namespace Platform
