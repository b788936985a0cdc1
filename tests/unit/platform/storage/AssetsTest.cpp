/*
 * Checks asset lookup by relative path, in the built-in copy and in a folder set in its place. The
 * chosen source is static state of Assets, so the tests hold a BuiltIn object that keeps one
 * test's folder from reaching the next. A file that cannot be served is reported in two ways: Find
 * returns an empty optional, while Read throws an IOException.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/storage/Assets.h"
#include "support/TempDir.h"

using Platform::Assets;

namespace {
// Restores the built-in copy after each test.
struct BuiltIn {
    // An empty path selects the built-in copy. As a destructor, this also runs when a failed
    // ASSERT leaves the test early.
    ~BuiltIn() { Assets::SetFolder({}); }
};
}  // namespace

TEST(Assets, BuiltInCopyHoldsTheAssetsFolder) {
    BuiltIn restore;
    std::vector<std::string> paths = Assets::BuiltInPaths();
    ASSERT_FALSE(paths.empty());
    std::ifstream file(std::string(MIRKZAL_SOURCE_DIR) + "/assets/" + paths.front(),
                       std::ios::binary);
    std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Assets::Read(paths.front()), onDisk);
    for (const std::string& p : paths) EXPECT_EQ(p.find(".md"), std::string::npos) << p;
}

TEST(Assets, FolderOverridesTheBuiltInCopy) {
    BuiltIn restore;
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "skeletons");
    std::ofstream(dir / "skeletons" / "x.json") << "{\"mine\":1}";
    Assets::SetFolder(dir.Path());
    EXPECT_EQ(Assets::Read("skeletons/x.json"), "{\"mine\":1}");
    // A set folder replaces the built-in copy as a whole, so a file it lacks is not looked up
    // there.
    EXPECT_FALSE(Assets::Find("skeletons/sample.json").has_value());
    EXPECT_THROW(Assets::SetFolder(dir / "missing"), Platform::IOException);
    EXPECT_EQ(Assets::Folder(), dir.Path());  // a refused folder changes nothing
}

TEST(Assets, AFolderFileIsReadWithASizeBound) {
    BuiltIn restore;
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "levels");
    {
        std::ofstream big(dir / "levels" / "big.json", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(Assets::MAX_ASSET_BYTES));
        big.put('x');  // one byte past the bound, sparse on disk
    }
    std::filesystem::create_directories(dir / "levels" / "folder.json");
    Assets::SetFolder(dir.Path());
    try {
        Assets::Read("levels/big.json");
        FAIL() << "an oversized asset was read";
    } catch (const Platform::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("big.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("limit"), std::string::npos) << e.what();
    }
    // A directory is not an asset, even when its name looks like one.
    EXPECT_FALSE(Assets::Find("levels/folder.json").has_value());
}

TEST(Assets, PathsMustStayInsideTheAssets) {
    BuiltIn restore;
    // The cases cover an empty path, an absolute one, ".." at the start and in the middle, an
    // empty segment, a "." segment and a backslash.
    for (const char* path : {"", "/etc/passwd", "../secret", "a/../b", "a//b", "./a", "a\\b"}) {
        EXPECT_FALSE(Assets::Find(path).has_value()) << path;
        EXPECT_THROW(Assets::Read(path), Platform::IOException) << path;
    }
    try {
        Assets::Read("nothing/here.json");
        FAIL();
    } catch (const Platform::IOException& e) {
        EXPECT_STREQ(e.what(), "asset \"nothing/here.json\" is not in the built-in assets");
    }
}
