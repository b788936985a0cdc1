#pragma once

#include "platform/render/Shape.h"

namespace Content {

// The program's icon for the desktop's menus: the menus' sunset sky in a rounded square,
// the sun low on a dune, and the sunstone in front, `size` x `size` from (0, 0).
class GameIcon {
public:
    static Platform::Shape Build(float size);
};

}  // namespace Content
