#pragma once

#include <memory>
#include <string>

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Product::UI {

// The profile picture of a participant who has none (the generated challengers): a
// cartoon face on a round badge, its colours, hair, eyes, mouth and extra chosen from the
// participant's id, so the same id always gets the same face and the roster's faces
// differ at a glance.
class GeneratedAvatar {
public:
    // The choices a face is made of, each an index into its own table.
    struct Look {
        int background = 0;
        int skin = 0;
        int hair = 0;
        int hairColor = 0;
        int eyes = 0;
        int mouth = 0;
        int extra = 0;
        bool operator==(const Look&) const = default;
    };

    // The face's choices for `id`.
    static Look LookOf(const std::string& id);
    // The face for `id`, `size` x `size` canvas units from (0, 0); made once per id and
    // size and kept.
    static std::shared_ptr<const Platform::Sprite> For(const std::string& id, float size = 128);
};

}  // namespace Product::UI
