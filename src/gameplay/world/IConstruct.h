#pragma once

#include <string>

#include "platform/core/Vector2.h"

namespace Product::Gameplay {

// A hand-made group of obstacles as the difficulty model and the spawner see it: the
// levels it may appear in, its half width, and laying it out. The obstacle table's
// construct configs implement it and are handed to DifficultyConfig::obstacleConstructs
// in their table order, easiest first.
class IConstruct {
public:
    virtual ~IConstruct() = default;

    virtual const std::string& Name() const = 0;
    // The construct may be laid out in levels MinLevel() to MaxLevel(), both included.
    virtual int MinLevel() const = 0;
    virtual int MaxLevel() const = 0;
    // Half the construct's width: the spawner lays it out this far ahead of itself.
    virtual float HalfWidth() const = 0;
    // Lays out the construct's obstacles around `origin` (a world point).
    virtual void Spawn(Platform::Vector2 origin) = 0;

protected:
    IConstruct() = default;
    IConstruct(const IConstruct&) = default;
    IConstruct& operator=(const IConstruct&) = default;
};

}  // namespace Product::Gameplay
