/*
 * Keeps the surface size in two file-local integers shared by all callers, raising each dimension
 * to at least 1.
 */
#include "platform/render/Screen.h"

namespace Platform {

namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    screenWidth = width < 1 ? 1 : width;
    screenHeight = height < 1 ? 1 : height;
}

}  // namespace Platform
