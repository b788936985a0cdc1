#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "support/TempDir.h"
#include "unit/platform/storage/ScopedEnvironment.h"

using Platform::Device;
using Platform::Log;
using Platform::LogKind;
using Platform::LogMessage;
using TestSupport::ScopedEnvironment;
using TestSupport::TempDir;
namespace fs = std::filesystem;

namespace {

// Returns nullopt only when the file cannot be opened; an empty file gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Strips white space at both ends, such as the newline that ends kernel files. The casts matter
// because std::isspace is undefined for negative char values, which bytes above 0x7f can be.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    return text.substr(begin);
}

// Collects the warnings logged while it lives.
class WarningRecorder {
public:
    WarningRecorder() {
        // The handler captures this, so it may only stay subscribed while the recorder exists at
        // the same address.
        token_ = Log::Subscribe([this](const LogMessage& message) {
            if (message.kind == LogKind::Warning) warnings.push_back(message.text);
        });
    }
    // Must run before the warnings vector is destroyed, since a later log message would otherwise
    // write into a dead object.
    ~WarningRecorder() { Log::Unsubscribe(token_); }
    std::vector<std::string> warnings;

private:
    Platform::EventToken token_;
};

// Restores the default launcher even when an assertion fails.
struct LauncherReset {
    // A null launcher selects the default one again.
    ~LauncherReset() { Device::SetUrlLauncher(nullptr); }
};

// Waits for a condition a child process brings about; fails the test after a long while.
template <typename Condition>
bool Eventually(Condition condition) {
    // Sleeps at most 2000 times 10 ms, about 20 seconds in all, but returns as soon as the
    // condition holds.
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, since the condition may have come true during the final sleep.
    return condition();
}

}  // namespace

TEST(Device, MachineFacts) {
    auto product = ReadFile("/sys/devices/virtual/dmi/id/product_name");
    // A missing file and a blank product name both end up empty here, and both must make Model
    // fall back to "Linux PC".
    std::string expectedModel = product ? Trimmed(*product) : "";
    EXPECT_EQ(Device::Model(), expectedModel.empty() ? "Linux PC" : expectedModel);

    auto hostname = ReadFile("/proc/sys/kernel/hostname");
    ASSERT_TRUE(hostname);
    EXPECT_EQ(Device::Name(), Trimmed(*hostname));

    EXPECT_GE(Device::ProcessorCount(), 1);
    // The standard lets hardware_concurrency return 0 when the count is unknown; then only the
    // lower bound above can be checked.
    if (std::thread::hardware_concurrency() != 0) {
        EXPECT_EQ(Device::ProcessorCount(), static_cast<int>(std::thread::hardware_concurrency()));
    }
    EXPECT_EQ(Device::Platform(), "Linux");
}

TEST(Device, OperatingSystemNamesDistributionAndKernel) {
    auto release = ReadFile("/etc/os-release");
    // The second path is consulted only when the first cannot be opened.
    if (!release) release = ReadFile("/usr/lib/os-release");
    auto kernel = ReadFile("/proc/sys/kernel/osrelease");
    ASSERT_TRUE(kernel);
    // The distribution part comes from the parser that has its own test below, so this checks
    // which files are read and how the parts are joined. With no release file the parser gets an
    // empty string and answers "Linux".
    const std::string expected =
        Device::PrettyNameFromOsRelease(release.value_or("")) + " (Linux " + Trimmed(*kernel) + ")";
    EXPECT_EQ(Device::OperatingSystem(), expected);
    if (release &&
        release->find("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"") != std::string::npos) {
        // A literal expectation that does not depend on the parser, for the one distribution it
        // names. Calling rfind with position 0 tests for a prefix.
        EXPECT_EQ(Device::OperatingSystem().rfind("Debian GNU/Linux 12 (bookworm) (Linux ", 0), 0u);
    }
}

TEST(Device, PrettyNameFromOsRelease) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The table fixes the less obvious rules: a commented or longer key does not count, the last
    // assignment wins, a carriage return before the newline is dropped, and an opening quote
    // without a partner stays part of the value. An empty or absent name becomes "Linux".
    const std::vector<Case> cases = {
        {"NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Single Quoted 1.0'", "Single Quoted 1.0"},
        {"PRETTY_NAME=Plain", "Plain"},
        {"PRETTY_NAME=\"With \\\"escaped\\\" quotes \\\\ and \\$dollar\"",
         "With \"escaped\" quotes \\ and $dollar"},
        {"PRETTY_NAME=\"Windows Lines\"\r\nID=x\r\n", "Windows Lines"},
        {"#PRETTY_NAME=\"Comment\"\nMY_PRETTY_NAME=\"Other key\"\nNAME=x\n", "Linux"},
        {"PRETTY_NAME=\"\"", "Linux"},
        {"", "Linux"},
        {"PRETTY_NAME=\"First\"\nPRETTY_NAME=\"Second\"", "Second"},
        {"PRETTY_NAME=\"Unclosed", "\"Unclosed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Device::PrettyNameFromOsRelease(c.text), c.expected);
    }
}

TEST(Device, ScreenSizeDefaultsToDesignSizeUntilSet) {
    // The defaults are visible only if no earlier test in the process has left another size set.
    EXPECT_EQ(Device::ScreenWidth(), 960);
    EXPECT_EQ(Device::ScreenHeight(), 540);
    Device::SetScreenSize(1920, 1080);
    EXPECT_EQ(Device::ScreenWidth(), 1920);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    // The size outlives this test, so the default is put back for the tests that follow.
    Device::SetScreenSize(960, 540);
}

TEST(Device, LocaleFromEnvironment) {
    struct Case {
        // Listed in order of precedence: LC_ALL beats LC_MESSAGES, which beats LANG.
        std::optional<std::string> all, messages, lang;
        std::string language, country;
    };
    const std::nullopt_t unset = std::nullopt;
    // For "de_AT.UTF-8@euro" the codeset and modifier are cut off, leaving "de" and "AT". An empty
    // variable counts as unset, so "" in LC_ALL lets LC_MESSAGES decide. "C" counts as set: in
    // LC_ALL it yields en and US although de_DE follows. A malformed language such as "x1" falls
    // back to en and US as a whole, without keeping its country.
    const std::vector<Case> cases = {
        {unset, unset, "de_AT.UTF-8@euro", "de", "AT"},
        {unset, unset, "fr_CA", "fr", "CA"},
        {unset, unset, "pt_BR.UTF-8", "pt", "BR"},
        {unset, unset, "sr_RS@latin", "sr", "RS"},
        {unset, unset, "es_419.UTF-8", "es", "419"},
        {unset, unset, "ast_ES", "ast", "ES"},
        {unset, unset, "nl", "nl", ""},
        {unset, unset, "EN_gb", "en", "GB"},
        {unset, unset, "C", "en", "US"},
        {unset, unset, "C.UTF-8", "en", "US"},
        {unset, unset, "POSIX", "en", "US"},
        {unset, unset, "", "en", "US"},
        {unset, unset, unset, "en", "US"},
        {unset, unset, "x1_YY", "en", "US"},
        {"ja_JP.UTF-8", "de_DE", "fr_FR", "ja", "JP"},
        {"", "de_DE", "fr_FR", "de", "DE"},
        {unset, "", "fr_FR", "fr", "FR"},
        {"C", "de_DE", "fr_FR", "en", "US"},
    };
    ScopedEnvironment environment;
    for (const Case& c : cases) {
        // A dash in the trace stands for an unset variable, which keeps it apart from an empty
        // one.
        SCOPED_TRACE(c.all.value_or("-") + " / " + c.messages.value_or("-") + " / " +
                     c.lang.value_or("-"));
        environment.Set("LC_ALL", c.all);
        environment.Set("LC_MESSAGES", c.messages);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(Device::LocaleLanguage(), c.language);
        EXPECT_EQ(Device::LocaleCountry(), c.country);
    }
}

TEST(Device, NetworkReachableWhenANonLoopbackInterfaceIsUp) {
    // The kernel's own view: the IFF flags of every interface.
    constexpr unsigned kUp = 0x1;
    constexpr unsigned kLoopback = 0x8;
    bool expected = false;
    for (const auto& entry : fs::directory_iterator("/sys/class/net")) {
        auto flags = ReadFile(entry.path() / "flags");
        // An entry without a readable flags file is skipped, so it cannot count as a connection.
        if (!flags) continue;
        // Base 16 accepts the 0x prefix, and parsing stops at the trailing newline.
        unsigned value = static_cast<unsigned>(std::stoul(*flags, nullptr, 16));
        // An interface with flags 0x1003 has the up bit and no loopback bit, so it counts; one
        // with 0x9 has both and does not.
        if ((value & kUp) && !(value & kLoopback)) expected = true;
    }
    EXPECT_EQ(Device::IsNetworkReachable(), expected);
}

TEST(Device, OpenURLOpensOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool opened;
        std::string warning;  // part of the logged warning when refused
    };
    // The scheme is compared without regard to case, and the address must reach the launcher
    // unchanged, shell characters included. The NUL row passes length 21, which is the 20 visible
    // characters plus the NUL itself; without a length the string would end before it and look
    // like a valid address.
    const std::vector<Case> cases = {
        {"https://example.com/page?x=1#top", true, ""},
        {"http://example.com", true, ""},
        {"HTTPS://EXAMPLE.COM/", true, ""},
        {"hTtP://example.com/a;b$(c)'d", true, ""},
        {"https://[::1]:8080/", true, ""},
        {"file:///etc/passwd", false, "\"file\""},
        {"javascript:alert(1)", false, "\"javascript\""},
        {"mailto:someone@example.com", false, "\"mailto\""},
        {"ftp://example.com/", false, "\"ftp\""},
        {"httpx://example.com/", false, "\"httpx\""},
        {"https:example.com", false, "without a host"},
        {"https://", false, "without a host"},
        {"https:///path", false, "without a host"},
        {"https://example.com/a b", false, "spaces or control"},
        {"https://example.com/\n--help", false, "spaces or control"},
        {"https://example.com/\t", false, "spaces or control"},
        {std::string("https://example.com/\0x", 21), false, "spaces or control"},
        {"https://example.com/\x7f", false, "spaces or control"},
        {" https://example.com/", false, "without a scheme"},
        {"-https://example.com/", false, "without a scheme"},
        {"example.com", false, "without a scheme"},
        {"", false, "without a scheme"},
    };
    LauncherReset reset;
    std::vector<std::string> launched;
    // Captures the local vector by reference, so this launcher must not stay installed after the
    // test; the reset object declared above takes it out.
    Device::SetUrlLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        launched.clear();
        // Created anew for each case, so the count below covers one OpenURL call only.
        WarningRecorder recorder;
        EXPECT_EQ(Device::OpenURL(c.url), c.opened);
        if (c.opened) {
            EXPECT_EQ(launched, std::vector<std::string>{c.url});
            EXPECT_TRUE(recorder.warnings.empty());
        } else {
            EXPECT_TRUE(launched.empty());
            // Fatal on purpose, because the next line indexes the first warning.
            ASSERT_EQ(recorder.warnings.size(), 1u);
            EXPECT_NE(recorder.warnings[0].find(c.warning), std::string::npos)
                << recorder.warnings[0];
        }
    }
}

TEST(Device, OpenURLReportsTheLaunchersAnswer) {
    LauncherReset reset;
    // The address is acceptable, so the false result can only come from the launcher.
    Device::SetUrlLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(Device::OpenURL("https://example.com/"));
}

TEST(Device, DefaultLauncherStartsXdgOpenWithoutAShell) {
    TempDir dir;
    // A stand-in xdg-open that records its arguments, its standard output and its pid.
    const fs::path script = dir / "xdg-open";
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream out(script);
        // The results are written under temporary names and renamed, with pid last, so once pid
        // exists the other two files are complete. The readlink call names the script's own
        // process through $$, because inside the command substitution descriptor 1 is a pipe
        // rather than the output being checked.
        out << "#!/bin/sh\n"
            << "cd \"$(dirname \"$0\")\"\n"
            << "printf '%s\\n' \"$#\" \"$1\" > args.tmp\n"
            << "target=$(readlink /proc/$$/fd/1)\n"
            << "printf '%s\\n' \"$target\" > stdout.tmp\n"
            << "echo $$ > pid.tmp\n"
            << "mv args.tmp args; mv stdout.tmp stdout; mv pid.tmp pid\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    ScopedEnvironment environment;
    environment.Set("PATH", dir.Path().string() + ":/usr/bin:/bin");

    // A shell would split this at the semicolon and ampersand and run the substitutions; ${IFS}
    // stands in for the blank that OpenURL would refuse.
    const std::string url = "https://example.com/?q=$(touch${IFS}hacked);x='y'&z=`id`";
    Device::SetUrlLauncher(nullptr);
    ASSERT_TRUE(Device::OpenURL(url));
    // Waiting for pid guards the reads below, one of which dereferences its result without a
    // check.
    ASSERT_TRUE(Eventually([&] { return fs::exists(dir / "pid"); }));
    // One argument, equal to the address character for character, shows that nothing interpreted
    // it on the way.
    EXPECT_EQ(ReadFile(dir / "args"), "1\n" + url + "\n");
    EXPECT_EQ(ReadFile(dir / "stdout"), "/dev/null\n");
    EXPECT_FALSE(fs::exists(dir / "hacked"));

    // The finished child is collected, not left as a zombie.
    const std::string pid = Trimmed(*ReadFile(dir / "pid"));
    // A zombie keeps its /proc entry until its parent waits for it, so the entry disappearing
    // shows that the child was collected.
    EXPECT_TRUE(Eventually([&] { return !fs::exists("/proc/" + pid); }))
        << "process " << pid << " was not reaped";
}

TEST(Device, DefaultLauncherWithoutXdgOpenFails) {
    TempDir dir;
    ScopedEnvironment environment;
    // PATH holds nothing but an empty directory, so the lookup fails even on a machine that has
    // xdg-open installed.
    environment.Set("PATH", dir.Path().string());
    WarningRecorder recorder;
    Device::SetUrlLauncher(nullptr);
    EXPECT_FALSE(Device::OpenURL("https://example.com/"));
    ASSERT_EQ(recorder.warnings.size(), 1u);
    EXPECT_NE(recorder.warnings[0].find("xdg-open"), std::string::npos);
}
