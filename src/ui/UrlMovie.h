#pragma once

#include <string>

#include "ui/DrawableBase.h"

namespace Zelkor::UI {

// A drawable that stands for a movie at `url`; it behaves as a plain drawable (shown
// while enabled).
class UrlMovie : public DrawableBase {
public:
    bool showOnlyWhenLoaded = true;
    std::string url;
};

}  // namespace Zelkor::UI
