#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/Storage.h"
#include "utils/ResourceUtils.h"

using Zelkor::Utils::ResourceUtils;

TEST(ResourceUtils, InternalStoragePaths) {
    EXPECT_EQ(ResourceUtils::INTERNAL_STORAGE_PREFIX, "/data");
    struct Case {
        const char* path;
        const char* internal;
    };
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
    EXPECT_FALSE(ResourceUtils::IsInternalStorage("/home/data/data/com.x"));
}

TEST(ResourceUtils, PersistentPathIsTheDataDirectoryWorkedOutOnce) {
    const std::string first = ResourceUtils::persistentInternalDataPath();
    EXPECT_EQ(first, ResourceUtils::ToInternalStorage(Platform::Storage::DataDirectory().string()));
    Platform::Storage::SetDataDirectory("/tmp/elsewhere/data/com.other/files");
    EXPECT_EQ(ResourceUtils::persistentInternalDataPath(), first);  // kept
    Platform::Storage::SetDataDirectory({});
}
