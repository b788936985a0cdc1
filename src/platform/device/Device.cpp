/*
 * Answers questions about the machine (model, host name, processors, system, locale, network) and
 * opens web addresses in the user's browser. Most answers are read from the system on each call,
 * with a fixed fallback when a source fails or is blank. The screen size is different: it is
 * whatever SetScreenSize stored last. OpenURL first checks the address, then hands it to a custom
 * launcher if one is set, or else to xdg-open.
 */
#include "platform/device/Device.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <limits.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/Log.h"

extern char** environ;

namespace Platform {

namespace {

// Atomic, so a size can be read on another thread than the one that sets it. These defaults hold
// until SetScreenSize is called.
std::atomic<int> screenWidth{960};
std::atomic<int> screenHeight{540};

std::mutex& LauncherMutex() {
    static std::mutex mutex;
    return mutex;
}

// Access it only with LauncherMutex held. An empty function means that xdg-open is used.
std::function<bool(const std::string&)>& CustomLauncher() {
    static std::function<bool(const std::string&)> launcher;
    return launcher;
}

std::string Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    size_t begin = text.find_first_not_of(space);
    // Text made only of white space has no first character to keep, so the result is empty.
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(space);
    return std::string(text.substr(begin, end - begin + 1));
}

// The whole of a small text file, or nothing when it cannot be read.
std::optional<std::string> ReadSmallFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file that can be opened gives an empty string, not nullopt.
    return text.str();
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Locale {
    std::string language;
    std::string country;
};

// "ll_CC.codeset@modifier" -> ll, CC. Languages are two or three letters (ISO 639),
// countries two letters or three digits (ISO 3166, UN M.49).
Locale ParseLocale(std::string_view value) {
    // Used whole whenever the language part is unusable: "C.UTF-8" leaves the name "C", which is
    // too short, so the result is en and US.
    const Locale fallback{"en", "US"};
    std::string_view name = value.substr(0, value.find_first_of(".@"));
    std::string_view language = name.substr(0, name.find('_'));
    std::string_view country = name.find('_') == std::string_view::npos
                                   ? std::string_view{}
                                   : name.substr(name.find('_') + 1);

    if (language.size() < 2 || language.size() > 3) return fallback;
    Locale result;
    for (char c : language) {
        if (!IsAsciiLetter(c)) return fallback;
        // Setting bit 0x20 lower-cases an ASCII letter, and clearing it below upper-cases one;
        // both rely on the letter checks made before. "PT_br.UTF-8" gives pt and BR.
        result.language += static_cast<char>(c | 0x20);
    }
    // A country of any other form is dropped while the language stays: "es_419" keeps 419, but
    // "sr_Latn" and "de" leave the country empty.
    bool letters = country.size() == 2 && IsAsciiLetter(country[0]) && IsAsciiLetter(country[1]);
    bool digits = country.size() == 3 && IsAsciiDigit(country[0]) && IsAsciiDigit(country[1]) &&
                  IsAsciiDigit(country[2]);
    if (letters) {
        for (char c : country) result.country += static_cast<char>(c & ~0x20);
    } else if (digits) {
        result.country = std::string(country);
    }
    return result;
}

Locale CurrentLocale() {
    // The order is the POSIX precedence. An empty variable counts as unset, and the first one with
    // a value decides, even if ParseLocale then falls back.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return ParseLocale(value);
    }
    return ParseLocale("");
}

// A URL scheme: a letter, then letters, digits, '+', '-' or '.'.
bool IsSchemeName(std::string_view text) {
    if (text.empty() || !IsAsciiLetter(text[0])) return false;
    for (char c : text) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folding with 0x20 suits scheme names only: digits, '+', '-' and '.' already have that
        // bit set, so just the letters' case is ignored. Other characters could be confused, so
        // RefusalOf calls IsSchemeName first.
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    }
    return true;
}

// Why an address may not be opened, or an empty text when it may.
std::string RefusalOf(const std::string& url) {
    size_t colon = url.find(':');
    std::string_view scheme =
        colon == std::string::npos ? std::string_view{} : std::string_view(url).substr(0, colon);
    // An address with no colon has an empty scheme and is refused here. "localhost:8080" passes
    // this test with the scheme "localhost" and is refused by the next one.
    if (!IsSchemeName(scheme)) return "refusing to open an address without a scheme";
    if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) {
        return "refusing to open an address with the scheme \"" + std::string(scheme) +
               "\" (only http and https are opened)";
    }
    // The unsigned type matters: as signed chars, the bytes of non-ASCII UTF-8 text would be
    // negative and fall under the 0x20 limit.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return "refusing to open an address with spaces or control characters";
        }
    }
    std::string_view rest = std::string_view(url).substr(colon + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') {
        return "refusing to open an " + std::string(scheme) + " address without a host";
    }
    return {};
}

// Starts xdg-open with the address as its one argument (no shell sees it). Its standard
// output goes to /dev/null so it cannot mix with the program's own output. A detached
// thread collects its exit status so that no zombie is left.
bool LaunchWithXdgOpen(const std::string& url) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // Once initialised, the file actions must be destroyed on every path, including this early
    // return.
    if (posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }

    // The argument array needs writable char pointers, so both texts are copied into local strings
    // that live through the spawn call.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is built from that value and
    // not from errno.
    int error = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("OpenURL: cannot start xdg-open: " + std::system_category().message(error));
        return false;
    }
    // The pid is captured by value because the thread outlives this call.
    std::thread([pid] {
        int status = 0;
        // A wait interrupted by a signal is repeated; any other outcome ends the thread. The exit
        // status is not looked at, so a true result means only that xdg-open was started.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

std::string Device::Model() {
    auto text = ReadSmallFile("/sys/devices/virtual/dmi/id/product_name");
    std::string model = text ? Trim(*text) : std::string();
    return model.empty() ? "Linux PC" : model;
}

std::string Device::Name() {
    char name[HOST_NAME_MAX + 1] = {};
    // The call is given one byte less than the zeroed buffer holds, so the name stays terminated
    // even if it is cut short.
    if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') return name;
    struct utsname system;
    if (::uname(&system) == 0) return system.nodename;
    return "localhost";
}

int Device::ProcessorCount() {
    long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 when it cannot tell; the result is then 1, so callers can rely on a
    // positive count.
    return count > 0 ? static_cast<int>(count) : 1;
}

std::string Device::PrettyNameFromOsRelease(std::string_view text) {
    const std::string_view key = "PRETTY_NAME=";
    std::string name;
    bool found = false;
    size_t start = 0;
    // With <=, empty text and the empty piece after a final newline each go through as one blank
    // line; the break below ends the loop after the last line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = Trim(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (line.compare(0, key.size(), key) == 0) {
            // The last assignment wins, as when the file is sourced by a shell.
            std::string value = line.substr(key.size());
            name.clear();
            // The length check keeps a lone quote character from counting as both the opening and
            // the closing quote.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                const char quote = value.front();
                for (size_t i = 1; i + 1 < value.size(); ++i) {
                    // Within double quotes a backslash is dropped and the next character is taken
                    // literally, so \" gives a quote. The bound keeps the closing quote from being
                    // taken as the escaped character. In single quotes backslashes stay.
                    if (quote == '"' && value[i] == '\\' && i + 2 < value.size()) ++i;
                    name += value[i];
                }
            } else {
                name = value;
            }
            found = true;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Trimmed again because quotes can enclose blanks; a name of blanks alone then becomes
    // "Linux".
    name = Trim(name);
    return found && !name.empty() ? name : "Linux";
}

std::string Device::OperatingSystem() {
    auto release = ReadSmallFile("/etc/os-release");
    // The second path is tried only when the first file cannot be opened, not when it lacks a
    // name.
    if (!release) release = ReadSmallFile("/usr/lib/os-release");
    std::string description = PrettyNameFromOsRelease(release.value_or(""));
    struct utsname system;
    if (::uname(&system) == 0) {
        description += " (" + std::string(system.sysname) + " " + system.release + ")";
    }
    return description;
}

int Device::ScreenWidth() {
    return screenWidth.load();
}
int Device::ScreenHeight() {
    return screenHeight.load();
}

void Device::SetScreenSize(int width, int height) {
    screenWidth.store(width);
    screenHeight.store(height);
}

std::string Device::LocaleLanguage() {
    return CurrentLocale().language;
}
std::string Device::LocaleCountry() {
    return CurrentLocale().country;
}

bool Device::IsNetworkReachable() {
    struct ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (struct ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // One interface that is up and not loopback is enough. Nothing is sent, so true does not
        // prove that any server can be reached.
        if ((entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK)) {
            reachable = true;
            break;
        }
    }
    ::freeifaddrs(interfaces);
    return reachable;
}

bool Device::OpenURL(const std::string& url) {
    std::string refusal = RefusalOf(url);
    if (!refusal.empty()) {
        Log::Warning("OpenURL: " + refusal);
        return false;
    }
    std::function<bool(const std::string&)> launcher;
    {
        std::lock_guard lock(LauncherMutex());
        // The launcher is copied under the lock and called after its release, so it may itself
        // call SetUrlLauncher without a deadlock, and a replacement made meanwhile does not
        // destroy the function being run.
        launcher = CustomLauncher();
    }
    return launcher ? launcher(url) : LaunchWithXdgOpen(url);
}

// Passing an empty function brings back xdg-open. A custom launcher receives only addresses that
// RefusalOf has let through.
void Device::SetUrlLauncher(std::function<bool(const std::string& url)> launcher) {
    std::lock_guard lock(LauncherMutex());
    CustomLauncher() = std::move(launcher);
}

}  // namespace Platform
