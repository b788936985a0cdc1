/*
 * Registers lists of named sprites under path strings and reads them back, which pins down how the
 * atlas store behaves. The registry belongs to the current Runtime, so three of the tests
 * construct one before calling SpriteAtlas, and the last leaves it out to get the exception. Cut
 * builds the input sprites, and Names reduces a loaded list to its names so that one comparison
 * covers content, order and duplicates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Runtime.h"

using Platform::Picture;
using Platform::Sprite;
using Platform::SpriteAtlas;

namespace {

// Regions of one 4 x 2 picture, named as given, left to right.
SpriteAtlas::Sprites Cut(const std::vector<std::string>& names) {
    // One picture is shared by the regions cut from it, so a test sprite differs from its
    // neighbours only by column and name.
    auto picture = Picture::Filled(4, 2, Platform::Color::White());
    SpriteAtlas::Sprites sprites;
    int x = 0;
    for (const std::string& name : names) {
        // Regions are one pixel wide and x advances after use, so three names take columns 0, 1
        // and 2. The picture is 4 wide, which leaves room for four names at most.
        sprites.push_back(Sprite::FromPicture(picture, Picture::Rect{x++, 0, 1, 2}, {0.5f, 0.5f},
                                              Sprite::kDefaultPixelsPerUnit, name));
    }
    return sprites;
}

std::vector<std::string> Names(const SpriteAtlas::Sprites& sprites) {
    std::vector<std::string> names;
    for (const auto& s : sprites) names.push_back(s->name());
    return names;
}

}  // namespace

TEST(SpriteAtlas, RegisteredSpritesComeBackInOrderAndOtherPathsAreEmpty) {
    Platform::Runtime runtime;
    EXPECT_TRUE(SpriteAtlas::LoadAll("Atlases/Shop").empty());  // nothing registered yet

    // The repeated "gem" checks that names need not be unique and that a duplicate is not merged.
    SpriteAtlas::Sprites shop = Cut({"gem", "coin", "gem"});
    // The address is kept for the identity check below, and shop stays in scope, so the sprite is
    // still alive when it is compared.
    const Sprite* first = shop[0].get();
    SpriteAtlas::Register("Atlases/Shop", shop);
    SpriteAtlas::Register("Atlases/Icons", Cut({"star"}));

    const SpriteAtlas::Sprites& loaded = SpriteAtlas::LoadAll("Atlases/Shop");
    EXPECT_EQ(Names(loaded), (std::vector<std::string>{"gem", "coin", "gem"}));
    EXPECT_EQ(loaded[0].get(), first);  // the same sprites, not copies
    EXPECT_EQ(Names(SpriteAtlas::LoadAll("Atlases/Icons")), std::vector<std::string>{"star"});
    // Paths match exactly.
    EXPECT_TRUE(SpriteAtlas::LoadAll("atlases/shop").empty());
    EXPECT_TRUE(SpriteAtlas::LoadAll("Atlases/Shop/gem").empty());
    EXPECT_TRUE(SpriteAtlas::LoadAll("").empty());
}

TEST(SpriteAtlas, RegisteringAgainReplacesAndANullSpriteIsRefused) {
    Platform::Runtime runtime;
    SpriteAtlas::Register("Atlases/Shop", Cut({"gem", "coin"}));
    SpriteAtlas::Register("Atlases/Shop", Cut({"ring"}));
    EXPECT_EQ(Names(SpriteAtlas::LoadAll("Atlases/Shop")), std::vector<std::string>{"ring"});

    SpriteAtlas::Sprites broken = Cut({"a", "b"});
    // The list becomes a, null, b, which puts the null at index 1, the index the message must
    // report.
    broken.insert(broken.begin() + 1, nullptr);
    try {
        SpriteAtlas::Register("Atlases/Shop", broken);
        // Reached only if Register returns normally, so a silently accepted null fails the test.
        FAIL() << "a null sprite was stored";
    } catch (const Platform::NullValueException& e) {
        EXPECT_STREQ(e.what(), "The atlas \"Atlases/Shop\" was given no sprite at 1");
    }
    // The atlas keeps what it had.
    EXPECT_EQ(Names(SpriteAtlas::LoadAll("Atlases/Shop")), std::vector<std::string>{"ring"});

    SpriteAtlas::Register("Atlases/Shop", {});  // an empty atlas is allowed
    EXPECT_TRUE(SpriteAtlas::LoadAll("Atlases/Shop").empty());
}

TEST(SpriteAtlas, EachRuntimeHasItsOwnAtlases) {
    Platform::Runtime outer;
    SpriteAtlas::Register("Atlases/Shop", Cut({"gem"}));
    // A weak pointer watches the sprite without owning it, so it can show whether the inner atlas
    // was the last owner.
    std::weak_ptr<const Sprite> innerSprite;
    {
        Platform::Runtime inner;  // current while it lives
        EXPECT_TRUE(SpriteAtlas::LoadAll("Atlases/Shop").empty());
        SpriteAtlas::Sprites sprites = Cut({"coin"});
        innerSprite = sprites[0];
        // Moving hands over the list, and outer's entry under the same path must stay untouched by
        // it.
        SpriteAtlas::Register("Atlases/Shop", std::move(sprites));
        EXPECT_EQ(Names(SpriteAtlas::LoadAll("Atlases/Shop")), std::vector<std::string>{"coin"});
    }
    EXPECT_TRUE(innerSprite.expired());  // freed with its runtime
    EXPECT_EQ(Names(SpriteAtlas::LoadAll("Atlases/Shop")), std::vector<std::string>{"gem"});
}

TEST(SpriteAtlas, NeedsARuntime) {
    // No Runtime is alive in this test, so reading and registering must both throw.
    EXPECT_THROW(SpriteAtlas::LoadAll("Atlases/Shop"), Platform::InvalidOperationException);
    EXPECT_THROW(SpriteAtlas::Register("Atlases/Shop", Cut({"gem"})),
                 Platform::InvalidOperationException);
}
