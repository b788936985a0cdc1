/*
 * Checks a font lookup against real folders and environment variables. The search tests build
 * small trees in a temporary folder and pass the folder list in explicitly, so the result depends
 * on list order, not on the machine. The last test changes process-wide variables, so it saves
 * them first and puts them back before it looks for an installed font.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/backends/sdl/FontLocator.h"
#include "support/TempDir.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path) {
    // An ofstream creates no folders and reports nothing when it can't open its file, so the
    // parents must exist first.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "font";
}

}  // namespace

TEST(FontLocator, FindsTheFileInTheFirstFolderThatHoldsItAtAnyDepth) {
    TestSupport::TempDir dir;
    Touch(dir / "second/truetype/dejavu/DejaVuSans.ttf");
    Touch(dir / "third/DejaVuSans.ttf");
    // The order decides the winner: "missing" is never created and "first" holds no match, so both
    // are passed over. "second" then beats "third", although the file lies deeper there.
    std::vector<fs::path> folders{dir / "missing", dir / "first", dir / "second", dir / "third"};
    fs::create_directories(dir / "first/empty");
    EXPECT_EQ(FontLocator::Find("DejaVuSans.ttf", folders),
              dir / "second/truetype/dejavu/DejaVuSans.ttf");
    // A folder of that name is not the font.
    fs::create_directories(dir / "first/DejaVuSans-Bold.ttf");
    Touch(dir / "third/x/DejaVuSans-Bold.ttf");
    EXPECT_EQ(FontLocator::Find("DejaVuSans-Bold.ttf", folders),
              dir / "third/x/DejaVuSans-Bold.ttf");
}

TEST(FontLocator, AMissingFontNamesTheFileTheFoldersAndThePackage) {
    TestSupport::TempDir dir;
    try {
        // Neither folder is created, so the search comes up empty and has to throw.
        FontLocator::Find("DejaVuSans.ttf", {dir / "a", dir / "b"});
        FAIL() << "no error";
    } catch (const IOException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos) << message;
        EXPECT_NE(message.find((dir / "a").string()), std::string::npos) << message;
        EXPECT_NE(message.find((dir / "b").string()), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
    }
}

TEST(FontLocator, DefaultFoldersFollowTheXdgVariables) {
    const char* saved[] = {std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                           std::getenv("HOME")};
    // The values are copied because a later setenv or unsetenv may invalidate the pointers getenv
    // returned. The pointers then only tell set from unset.
    std::string keep[3];
    for (int i = 0; i < 3; ++i) keep[i] = saved[i] != nullptr ? saved[i] : "";

    setenv("XDG_DATA_HOME", "/d/home", 1);
    // The trailing colons leave empty entries, which must add no folder.
    setenv("XDG_DATA_DIRS", "/x:/y::", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(FontLocator::DefaultFolders(),
              (std::vector<fs::path>{"/d/home/fonts", "/h/.local/share/fonts", "/h/.fonts",
                                     "/x/fonts", "/y/fonts"}));
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
    unsetenv("HOME");
    EXPECT_EQ(FontLocator::DefaultFolders(),
              (std::vector<fs::path>{"/usr/local/share/fonts", "/usr/share/fonts"}));

    const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"};
    for (int i = 0; i < 3; ++i) {
        // A variable that was unset at the start stays unset, as the test has already removed it.
        if (saved[i] != nullptr) setenv(names[i], keep[i].c_str(), 1);
    }
    // The system's own fonts are found where Debian puts them.
    EXPECT_TRUE(fs::is_regular_file(
        FontLocator::Find(FontLocator::kRegular, FontLocator::DefaultFolders())));
}
