/*
 * Saves window geometries into a temporary folder and loads them back, then gives the loader
 * damaged files and checks both the empty result and the words of the warning. WarningsOf
 * subscribes to the log around a single call, so a test counts the warnings of that call alone. A
 * missing file is the silent case; the bad files tried here, and a folder in the file's place,
 * give one warning and no geometry.
 */
#include "platform/storage/WindowGeometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempDir.h"

using Platform::WindowGeometry;

namespace {

// The warnings logged while `act` runs.
template <class F>
std::vector<std::string> WarningsOf(F&& act) {
    std::vector<std::string> warnings;
    const Platform::EventToken token =
        Platform::Log::Subscribe([&](const Platform::LogMessage& message) {
            if (message.kind == Platform::LogKind::Warning) warnings.push_back(message.text);
        });
    act();
    // The handler holds a reference to the local vector, so it has to be unsubscribed before this
    // function returns.
    Platform::Log::Unsubscribe(token);
    return warnings;
}

// The stream is a temporary: it is flushed and closed when the statement ends, so a Load that
// follows sees all the bytes. Opening it truncates an existing file, which lets one path serve a
// whole table of cases.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(WindowGeometry, SavedGeometryComesBackAsItWas) {
    TestSupport::TempDir dir;
    const auto file = dir / WindowGeometry::kFileName;
    // A negative x must keep its sign, and a geometry without a position must come back without
    // one, not with zeros.
    const std::vector<WindowGeometry> cases = {
        {-1200, 40, 1600, 900, true}, {std::nullopt, std::nullopt, 960, 540, false}};
    for (const WindowGeometry& geometry : cases) {
        ASSERT_TRUE(WindowGeometry::Save(file, geometry));
        const auto loaded = WindowGeometry::Load(file);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, geometry);
    }
}

TEST(WindowGeometry, NoFileIsNoGeometryAndNoWarning) {
    TestSupport::TempDir dir;
    std::optional<WindowGeometry> loaded;
    const auto warnings = WarningsOf([&] { loaded = WindowGeometry::Load(dir / "none.json"); });
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(warnings.empty());
}

TEST(WindowGeometry, ABadFileIsReportedOnceAndIgnored) {
    struct Case {
        std::string bytes;
        const char* why;
    };
    // The height 99999999999 does not fit in 32 bits, yet the warning has to quote it unchanged.
    // The last row is one byte over the limit and holds only spaces, so the size must be the
    // reported reason, not the broken JSON.
    const std::vector<Case> cases = {
        {"", "it is not JSON"},
        {"{\"width\": 800,", "it is not JSON"},
        {"[1, 2]", "it is not a JSON object"},
        {R"({"width": 800, "height": 450})", "\"fullscreen\" is missing"},
        {R"({"width": 800, "fullscreen": false})", "\"height\" is missing"},
        {R"({"width": "800", "height": 450, "fullscreen": false})", "\"width\" is not a whole number"},
        {R"({"width": 80, "height": 450, "fullscreen": false})", "\"width\" is 80, not from 160 to 16384"},
        {R"({"width": 800, "height": 99999999999, "fullscreen": false})",
         "\"height\" is 99999999999, not from 90 to 16384"},
        {R"({"width": 800, "height": 450, "fullscreen": 1})", "\"fullscreen\" is not true or false"},
        {R"({"x": 5, "width": 800, "height": 450, "fullscreen": false})", "\"x\" and \"y\" go together"},
        {R"({"x": 5, "y": 3000000, "width": 800, "height": 450, "fullscreen": false})",
         "\"y\" is 3000000, not from -1048576 to 1048576"},
        {R"({"width": 800, "height": 450, "fullscreen": false, "zoom": 2})", "unknown key \"zoom\""},
        {std::string(WindowGeometry::kMaxFileBytes + 1, ' '), "larger"},
    };
    TestSupport::TempDir dir;
    const auto file = dir / WindowGeometry::kFileName;
    for (const Case& c : cases) {
        WriteFile(file, c.bytes);
        std::optional<WindowGeometry> loaded;
        const auto warnings = WarningsOf([&] { loaded = WindowGeometry::Load(file); });
        EXPECT_FALSE(loaded) << c.bytes;
        ASSERT_EQ(warnings.size(), 1u) << c.bytes;
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
        // The file is left for the player to look at; the next save replaces it.
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    // A folder where the file should be is a warning too, not a failure.
    std::filesystem::remove(file);
    // The last case's file had to go first, because a directory cannot be created over an existing
    // file.
    std::filesystem::create_directory(file);
    std::optional<WindowGeometry> loaded;
    EXPECT_EQ(WarningsOf([&] { loaded = WindowGeometry::Load(file); }).size(), 1u);
    EXPECT_FALSE(loaded);
    // Starts as true, so the final check passes only if Save itself returned false.
    bool saved = true;
    EXPECT_EQ(WarningsOf([&] { saved = WindowGeometry::Save(file, WindowGeometry{}); }).size(),
              1u);
    EXPECT_FALSE(saved);
}
