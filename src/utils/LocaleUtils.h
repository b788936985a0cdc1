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

    static const char* NameOf(SystemLanguage language);
    static SystemLanguage FromLocale(const std::string& languageCode,
                                     const std::string& countryCode);
};

}  // namespace Zelkor::Utils
