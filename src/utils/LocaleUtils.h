#pragma once

#include <optional>
#include <string>

namespace Zelkor::Utils {

// The device's language and country.
class LocaleUtils {
public:
    // The languages the engine tells apart, in the engine's order.
    enum class SystemLanguage {
        Afrikaans,
        Arabic,
        Basque,
        Belarusian,
        Bulgarian,
        Catalan,
        Chinese,
        Czech,
        Danish,
        Dutch,
        English,
        Estonian,
        Faroese,
        Finnish,
        French,
        German,
        Greek,
        Hebrew,
        Hungarian,
        Icelandic,
        Indonesian,
        Italian,
        Japanese,
        Korean,
        Latvian,
        Lithuanian,
        Norwegian,
        Polish,
        Portuguese,
        Romanian,
        Russian,
        SerboCroatian,
        Slovak,
        Slovenian,
        Spanish,
        Swedish,
        Thai,
        Turkish,
        Ukrainian,
        Vietnamese,
        ChineseSimplified,
        ChineseTraditional,
        Unknown
    };

    // The country of the device's default locale ("US"; empty when the locale names
    // none), asked once and kept; absent, and asked again next time, when asking fails.
    static std::optional<std::string> countryCode();
    // The same for the language ("en").
    static std::optional<std::string> languageCode();

    // The engine's system language, from the locale's language (and, for Chinese, its
    // country).
    static SystemLanguage systemLanguage();
    // The name of the system language ("English", "Unknown").
    static std::string language();
    // A two-letter code of the system language from a fixed table; "en" for a language
    // beyond the table (Unknown).
    static std::string language2LetterISO();

    // A price as a person of the locale writes it: `amount` of the currency `currency`
    // (ISO 4217, "USD"), with the currency's decimals, the language's decimal separator
    // and the currency's symbol where the locale puts it ("$0.99" for en-US, "0,99 €" for
    // German with EUR). A currency beyond the table keeps its code after the amount
    // ("0.99 XYZ").
    static std::string FormatPrice(double amount, const std::string& currency,
                                   const std::string& languageCode,
                                   const std::string& countryCode);
    // The same for the device's locale (English when it cannot be asked).
    static std::string FormatPrice(double amount, const std::string& currency);

    static const char* NameOf(SystemLanguage language);
    static SystemLanguage FromLocale(const std::string& languageCode,
                                     const std::string& countryCode);
};

}  // namespace Zelkor::Utils
