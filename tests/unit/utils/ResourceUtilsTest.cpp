/*
 * Checks two jobs of ResourceUtils: turning storage paths into internal ones and finding a sprite
 * by name in a registered atlas. The path table needs only text, whereas
 * persistentInternalDataPath reads Platform::Storage once and keeps the result for the process.
 * The atlas test builds its own sprites and compares pointers, so it can tell two sprites of the
 * same name apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Storage.h"
#include "utils/ResourceUtils.h"

using Zelkor::Utils::ResourceUtils;

TEST(ResourceUtils, InternalStoragePaths) {
    EXPECT_EQ(ResourceUtils::INTERNAL_STORAGE_PREFIX, "/data");
    struct Case {
        const char* path;
        const char* internal;
    };
    // For the external path, the part from /data/ on is kept and put behind the prefix: "/data" +
    // "/data/.../files". Paths that are already internal, have no such part or are empty come back
    // unchanged.
    const std::vector<Case> cases = {
        {"/storage/emulated/0/Android/data/com.zelkor.mirkzal/files",
         "/data/data/com.zelkor.mirkzal/files"},
        {"/data/data/com.zelkor.mirkzal/files", "/data/data/com.zelkor.mirkzal/files"},
        {"/home/player/.local/share/mirkzal", "/home/player/.local/share/mirkzal"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResourceUtils::ToInternalStorage(c.path), c.internal);
    EXPECT_TRUE(ResourceUtils::IsInternalStorage("/data/data/com.zelkor.mirkzal/files"));
    EXPECT_FALSE(ResourceUtils::IsInternalStorage("/data/user/0/com.zelkor.mirkzal"));
    // /data/data has to stand at the start; further inside the path it does not count.
    EXPECT_FALSE(ResourceUtils::IsInternalStorage("/home/data/data/com.x"));
}

TEST(ResourceUtils, PersistentPathIsTheDataDirectoryWorkedOutOnce) {
    const std::string first = ResourceUtils::persistentInternalDataPath();
    // This holds only if the data directory has not changed since the first ask in the process,
    // which may have come from another test.
    EXPECT_EQ(first, ResourceUtils::ToInternalStorage(Platform::Storage::DataDirectory().string()));
    Platform::Storage::SetDataDirectory("/tmp/elsewhere/data/com.other/files");
    // Worked out anew, the path would now name com.other, so equality shows that the first result
    // was kept.
    EXPECT_EQ(ResourceUtils::persistentInternalDataPath(), first);  // kept
    Platform::Storage::SetDataDirectory({});
}

TEST(ResourceUtils, GetImageInAtlasFindsTheFirstSpriteOfThatName) {
    Platform::Runtime runtime;
    auto picture = Platform::Picture::Filled(3, 1, Platform::Color::White());
    // Each sprite takes one pixel column of the 3 x 1 picture, at the given x.
    auto cut = [&](int x, const char* name) {
        return Platform::Sprite::FromPicture(picture, Platform::Picture::Rect{x, 0, 1, 1},
                                             {0.5f, 0.5f}, 100, name);
    };
    auto gem = cut(0, "gem"), coin = cut(1, "coin"), secondGem = cut(2, "gem");
    // The order of this list decides which gem is found.
    Platform::SpriteAtlas::Register("Atlases/Shop", {gem, coin, secondGem});

    EXPECT_EQ(ResourceUtils::GetImageInAtlas("Atlases/Shop", "coin"), coin);
    EXPECT_EQ(ResourceUtils::GetImageInAtlas("Atlases/Shop", "gem"), gem);      // the first one
    EXPECT_EQ(ResourceUtils::GetImageInAtlas("Atlases/Shop", "Gem"), nullptr);  // exact case
    EXPECT_EQ(ResourceUtils::GetImageInAtlas("Atlases/Shop", ""), nullptr);
    // An atlas that was not registered gives a null pointer, just like an unknown name.
    EXPECT_EQ(ResourceUtils::GetImageInAtlas("Atlases/Other", "coin"), nullptr);
}
