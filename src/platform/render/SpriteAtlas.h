#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace Platform {

// Picture atlases loaded by resource path: each path names a list of sprites (regions of
// one picture, or shapes), which content code registers and the game looks up by sprite
// name. The registry belongs to the current runtime, like the object templates, so the
// content a runtime was set up with goes (and frees its pictures) with it, and a fresh
// runtime starts with no atlases.
class SpriteAtlas {
public:
    using Sprites = std::vector<std::shared_ptr<const Sprite>>;

    // Stores `sprites` (in their order) under `atlasPath` in the current runtime,
    // replacing what the path held. A null sprite is a NullValueException naming the path
    // and its position; nothing is stored then.
    static void Register(const std::string& atlasPath, Sprites sprites);
    // Every sprite of the atlas at `atlasPath`, in registration order; an empty list for a
    // path that holds none. The list stays valid until the path is registered again or
    // the runtime ends.
    static const Sprites& LoadAll(const std::string& atlasPath);

private:
    std::map<std::string, Sprites> atlases_;
};

}  // namespace Platform
