#pragma once

#include <memory>
#include <string>

namespace Platform {
class Picture;
}  // namespace Platform

namespace Zelkor::Social::UI {

// A profile picture made from a participant's id, for participants without a picture of
// their own (the generated challengers): a round badge with a head and shoulders whose
// colours and hair are chosen by the id, so the same id always looks the same and
// neighbours on the board look apart. Each call draws a new picture: callers keep it.
class AvatarPicture {
public:
    // The picture of `id`, `size` x `size` pixels (clamped to 8 .. 512).
    static std::shared_ptr<const Platform::Picture> For(const std::string& id, int size);
};

}  // namespace Zelkor::Social::UI
