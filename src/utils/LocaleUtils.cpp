/*
 * Turns the device's locale into a language of a fixed list, and writes prices the way a given
 * language does. Language look-ups map locale codes to an enumeration value, which then serves as
 * the index into parallel tables of names and codes. Prices go through a style chosen by language
 * and country, a currency table and a fixed-decimals formatter. The raw country and language codes
 * are kept in two variables after the first successful request, while the enumeration look-ups ask
 * the device afresh each time.
 */
#include "utils/LocaleUtils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>

#include "platform/device/Device.h"

namespace Zelkor::Utils {

namespace {

using Language = LocaleUtils::SystemLanguage;

// Indexed by the numeric value of SystemLanguage, so the order must match the enumeration exactly:
// English is 10 there and the entry at index 10 here. A language added in one place has to be
// added at the same position in the other, and in kCodes.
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

struct Currency {
    std::string_view code;
    std::string_view symbol;
    // Digits after the separator; 0 leaves out the separator too, so 120 JPY is written "¥120" in
    // English.
    int decimals;
};

// The currencies the store is likely to price in; others are written with their code.
constexpr Currency kCurrencies[] = {
    {"USD", "$", 2},  {"EUR", "\u20ac", 2}, {"GBP", "\u00a3", 2}, {"JPY", "\u00a5", 0},
    {"CAD", "CA$", 2}, {"AUD", "A$", 2},    {"BRL", "R$", 2},     {"RUB", "\u20bd", 2},
    {"PLN", "z\u0142", 2}, {"INR", "\u20b9", 2}, {"KRW", "\u20a9", 0},
};

// How a language writes money: its decimal separator and where the symbol goes.
struct MoneyStyle {
    // A single char, so only one-byte separators fit.
    char decimalSeparator = '.';
    bool symbolAfter = false;  // "0,99 €" rather than "€0.99"
    bool spaced = false;       // a space between symbol and amount
};

// Codes are compared exactly, in lower case for the language and upper case for the country. The
// country matters only for Portuguese.
MoneyStyle StyleOf(std::string_view language, std::string_view country) {
    // Amount first, decimal comma, symbol after a space.
    static constexpr std::string_view kAfter[] = {"de", "fr", "es", "it", "ru", "pl", "sv", "fi",
                                                  "cs", "sk", "da", "nb", "no", "uk", "tr",
                                                  "ro", "hu", "el", "bg", "lt", "lv", "et"};
    // Symbol first with a space, decimal comma.
    static constexpr std::string_view kBeforeSpaced[] = {"nl", "pt"};
    // Must come before the loops, since "pt" is also in kBeforeSpaced: Portugal gives "0,99 €",
    // while other countries give "R$ 9,90".
    if (language == "pt" && country == "PT") return {',', true, true};
    for (std::string_view code : kAfter) {
        if (language == code) return {',', true, true};
    }
    for (std::string_view code : kBeforeSpaced) {
        if (language == code) return {',', false, true};
    }
    // Languages in neither list, English among them, get the defaults: point, symbol first, no
    // space.
    return {};
}

// Thousands are not grouped: 1234.5 with two decimals and a comma becomes "1234,50".
std::string FixedDecimals(double amount, int decimals, char separator) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, decimals);
    // to_chars reports an error when the text does not fit the buffer; the result is then "0",
    // without decimals.
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (separator != '.') {
        // to_chars ignores the C locale and writes a point, so there is at most one to replace,
        // and none when decimals is 0.
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos) text[dot] = separator;
    }
    return text;
}

// Empty until a request succeeds. An empty text counts as an answer and is kept, so a locale
// without a country is not asked about again.
std::optional<std::string> cachedCountry;
std::optional<std::string> cachedLanguage;

template <class Ask>
std::optional<std::string> AskOnce(std::optional<std::string>& cache, Ask ask) {
    if (cache) return cache;
    try {
        // The assignment happens only after ask returns, so an exception leaves the cache empty.
        // Exceptions not derived from std::exception pass through to the caller.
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

// Bypasses the cached codes and catches nothing, so an exception from the device reaches the
// callers of this method, language and language2LetterISO.
LocaleUtils::SystemLanguage LocaleUtils::systemLanguage() {
    return FromLocale(Platform::Device::LocaleLanguage(), Platform::Device::LocaleCountry());
}

std::string LocaleUtils::language() {
    return NameOf(systemLanguage());
}

std::string LocaleUtils::language2LetterISO() {
    // The code comes from the table, not from the device: a locale of "nb" maps to Norwegian and
    // returns "no". Unknown has index 42, just past the 42 codes, and so falls to "en".
    const auto index = static_cast<std::size_t>(systemLanguage());
    return index < kCodes.size() ? kCodes[index] : "en";
}

std::string LocaleUtils::FormatPrice(double amount, const std::string& currency,
                                     const std::string& languageCode,
                                     const std::string& countryCode) {
    // NaN, infinities and negative amounts are priced as 0.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
    const MoneyStyle style = StyleOf(languageCode, countryCode);
    const Currency* known = nullptr;
    for (const Currency& entry : kCurrencies) {
        if (entry.code == currency) known = &entry;
    }
    // The code follows the amount after a space whatever the style says; only the separator
    // depends on the language, as in "0,99 XYZ" for German.
    if (known == nullptr) return FixedDecimals(amount, 2, style.decimalSeparator) + " " + currency;
    const std::string number = FixedDecimals(amount, known->decimals, style.decimalSeparator);
    const std::string symbol(known->symbol);
    const std::string gap = style.spaced ? " " : "";
    return style.symbolAfter ? number + gap + symbol : symbol + gap + number;
}

std::string LocaleUtils::FormatPrice(double amount, const std::string& currency) {
    return FormatPrice(amount, currency, languageCode().value_or("en"),
                       countryCode().value_or(""));
}

const char* LocaleUtils::NameOf(SystemLanguage language) {
    // A negative value wraps to a huge index, so the one bounds check covers both ends.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

LocaleUtils::SystemLanguage LocaleUtils::FromLocale(const std::string& languageCode,
                                                    const std::string& countryCode) {
    std::string_view code = languageCode;
    // Handled before the table, where "zh" would first match the plain Chinese entry. Countries
    // other than these three, or none, give Simplified.
    if (code == "zh") {
        bool traditional = countryCode == "TW" || countryCode == "HK" || countryCode == "MO";
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    // Older and regional codes of languages in the table.
    if (code == "iw") return Language::Hebrew;
    if (code == "in") return Language::Indonesian;
    if (code == "nb" || code == "nn") return Language::Norwegian;
    if (code == "sr" || code == "hr" || code == "bs") return Language::SerboCroatian;
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        // The position is the enumeration value: "en" is found at 10, which is English. Matching
        // is exact, so "EN" or "en-US" ends as Unknown.
        if (code == kCodes[i]) return static_cast<Language>(i);
    }
    return Language::Unknown;
}

}  // namespace Zelkor::Utils
