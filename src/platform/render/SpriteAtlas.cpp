/*
 * Stores lists of sprites by path in a service of the current runtime and hands them back by
 * reference.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

namespace Platform {

void SpriteAtlas::Register(const std::string& atlasPath, Sprites sprites) {
    // The whole list is checked before storing, so a null sprite leaves the old entry intact.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i] == nullptr) {
            throw NullValueException("The atlas \"" + atlasPath + "\" was given no sprite at " +
                                     std::to_string(i));
        }
    }
    Runtime::Current().GetService<SpriteAtlas>().atlases_[atlasPath] = std::move(sprites);
}

const SpriteAtlas::Sprites& SpriteAtlas::LoadAll(const std::string& atlasPath) {
    // Static, so the reference returned for a missing registry or path stays valid.
    static const Sprites none;
    const SpriteAtlas* registry = Runtime::Current().FindService<SpriteAtlas>();
    if (registry == nullptr) return none;
    auto it = registry->atlases_.find(atlasPath);
    return it == registry->atlases_.end() ? none : it->second;
}

}  // namespace Platform
