/*
 * Maps the device's locale to an engine language, its name and its two-letter code. systemLanguage
 * asks the device on each call, and FromLocale turns the answer into an enumerator whose number
 * then indexes kNames and kCodes, so the enum and both tables must keep one order. countryCode and
 * languageCode go another way: they return the locale's own texts, kept after the first success.
 * systemLanguage does not use those kept texts, so the two can disagree if the locale changes
 * while the process runs.
 */
#include "utils/LocaleUtils.h"

#include <array>
#include <exception>
#include <string_view>

#include "platform/device/Device.h"

namespace Zelkor::Utils {

namespace {

using Language = LocaleUtils::SystemLanguage;

// Indexed by SystemLanguage, with Unknown last at 42. A new language must go in at the same
// position here, in kCodes and in the enum, or the names and codes after it shift.
constexpr std::array<const char*, 43> kNames = {"Afrikaans",
                                                "Arabic",
                                                "Basque",
                                                "Belarusian",
                                                "Bulgarian",
                                                "Catalan",
                                                "Chinese",
                                                "Czech",
                                                "Danish",
                                                "Dutch",
                                                "English",
                                                "Estonian",
                                                "Faroese",
                                                "Finnish",
                                                "French",
                                                "German",
                                                "Greek",
                                                "Hebrew",
                                                "Hungarian",
                                                "Icelandic",
                                                "Indonesian",
                                                "Italian",
                                                "Japanese",
                                                "Korean",
                                                "Latvian",
                                                "Lithuanian",
                                                "Norwegian",
                                                "Polish",
                                                "Portuguese",
                                                "Romanian",
                                                "Russian",
                                                "SerboCroatian",
                                                "Slovak",
                                                "Slovenian",
                                                "Spanish",
                                                "Swedish",
                                                "Thai",
                                                "Turkish",
                                                "Ukrainian",
                                                "Vietnamese",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "Unknown"};

// Two-letter codes of the languages up to ChineseTraditional; Unknown lies beyond.
constexpr std::array<const char*, 42> kCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh"};

// No value means not asked yet, or that asking failed. An empty text is an answer like any other
// and is kept.
std::optional<std::string> cachedCountry;
std::optional<std::string> cachedLanguage;

// Assigns the cache only once ask has returned, so a throw leaves it without a value. Exceptions
// not derived from std::exception pass on to the caller.
template <class Ask>
std::optional<std::string> AskOnce(std::optional<std::string>& cache, Ask ask) {
    if (cache) return cache;
    try {
        cache = ask();
    } catch (const std::exception&) {
        return std::nullopt;  // not kept: asked again next time
    }
    return cache;
}

}  // namespace

std::optional<std::string> LocaleUtils::countryCode() {
    return AskOnce(cachedCountry, [] { return Platform::Device::LocaleCountry(); });
}

std::optional<std::string> LocaleUtils::languageCode() {
    return AskOnce(cachedLanguage, [] { return Platform::Device::LocaleLanguage(); });
}

// Has neither cache nor catch: an exception from the device would reach the caller, also through
// language and language2LetterISO, whereas countryCode turns it into an absent value.
LocaleUtils::SystemLanguage LocaleUtils::systemLanguage() {
    return FromLocale(Platform::Device::LocaleLanguage(), Platform::Device::LocaleCountry());
}

std::string LocaleUtils::language() {
    return NameOf(systemLanguage());
}

std::string LocaleUtils::language2LetterISO() {
    const auto index = static_cast<std::size_t>(systemLanguage());
    // Unknown is 42, just past the last code, and so takes the fallback. The three Chinese entries
    // share zh, so this code does not tell Simplified from Traditional.
    return index < kCodes.size() ? kCodes[index] : "en";
}

const char* LocaleUtils::NameOf(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // Also covers numbers cast from outside the enum: a negative one becomes a huge index and
    // fails the test.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

// Matches exact lower-case codes, so "EN" or "en-US" gives Unknown. The country matters only for
// zh.
LocaleUtils::SystemLanguage LocaleUtils::FromLocale(const std::string& languageCode,
                                                    const std::string& countryCode) {
    std::string_view code = languageCode;
    // Must come before the table search, which would stop at the first zh and return plain
    // Chinese, a result this function otherwise never gives. A country not listed here, or an
    // empty one, means Simplified.
    if (code == "zh") {
        bool traditional = countryCode == "TW" || countryCode == "HK" || countryCode == "MO";
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    // Older and regional codes of languages in the table.
    if (code == "iw") return Language::Hebrew;
    if (code == "in") return Language::Indonesian;
    // The table knows these languages only as no and sh, so without these two lines nb or hr would
    // end as Unknown.
    if (code == "nb" || code == "nn") return Language::Norwegian;
    if (code == "sr" || code == "hr" || code == "bs") return Language::SerboCroatian;
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        // The position is the enumerator: "fr" is found at 14, which is French.
        if (code == kCodes[i]) return static_cast<Language>(i);
    }
    return Language::Unknown;
}

}  // namespace Zelkor::Utils
