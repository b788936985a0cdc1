#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// Facts about the machine the game runs on, and opening web addresses outside the game.
class Device {
public:
    // The product name the firmware reports, else "Linux PC".
    static std::string Model();
    // The host name.
    static std::string Name();
    // Processors online, at least 1.
    static int ProcessorCount();
    // The distribution's pretty name and the kernel, e.g.
    // "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-13-amd64)".
    static std::string OperatingSystem();
    static std::string Platform() { return "Linux"; }

    // The screen in pixels, as the front end reports it; 960 x 540 until then.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // Language and country of the first non-empty of LC_ALL, LC_MESSAGES and LANG
    // ("de_AT.UTF-8@euro" is "de", "AT"). The C locale, an unset one or one that names no
    // language is "en", "US"; a language without a country has the country "".
    static std::string LocaleLanguage();
    static std::string LocaleCountry();

    // True when a network interface other than loopback is up.
    static bool IsNetworkReachable();

    // Opens an http:// or https:// address in the user's browser, without waiting for it.
    // Any other scheme, and addresses with spaces or control characters, are refused with
    // a logged warning. Returns whether the address was handed to the launcher and it
    // reported success.
    static bool OpenURL(const std::string& url);
    // Replaces what opens accepted addresses (tests and headless runs record them instead);
    // an empty function restores the default, which starts xdg-open.
    static void SetUrlLauncher(std::function<bool(const std::string& url)> launcher);

    // The PRETTY_NAME of an os-release text, unquoted; "Linux" when it has none.
    static std::string PrettyNameFromOsRelease(std::string_view text);
};

}  // namespace Platform
