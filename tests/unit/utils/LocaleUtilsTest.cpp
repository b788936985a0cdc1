/*
 * Checks locale lookup, language naming and price text by steering the process through the LC_ALL
 * environment variable. A scoped guard sets that variable and puts it back, so a test leaves the
 * environment as it found it. Two behaviours are told apart: the country and language codes stay
 * as first found, while the system language follows each change. Price formatting takes its
 * language and country as arguments, so its table needs no guard.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "utils/LocaleUtils.h"

using Zelkor::Utils::LocaleUtils;
using Language = LocaleUtils::SystemLanguage;

namespace {

class ScopedLocale {
public:
    explicit ScopedLocale(const char* value) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may stop being valid once the variable changes.
        if (const char* old = std::getenv("LC_ALL")) previous_ = old;
        ::setenv("LC_ALL", value, 1);
    }
    ~ScopedLocale() {
        if (previous_) {
            ::setenv("LC_ALL", previous_->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }

private:
    // Empty means LC_ALL was not set at all, which the destructor restores with unsetenv; a
    // variable set to an empty text is kept as such.
    std::optional<std::string> previous_;
};

}  // namespace

TEST(LocaleUtils, CodesAreAskedOnceAndKept) {
    std::optional<std::string> country;
    std::optional<std::string> language;
    {
        ScopedLocale locale("pt_BR.UTF-8");
        country = LocaleUtils::countryCode();
        language = LocaleUtils::languageCode();
    }
    ASSERT_TRUE(country.has_value());
    ASSERT_TRUE(language.has_value());
    // Whatever the first ask found (another test may have asked first), later changes of
    // the locale are not seen.
    ScopedLocale other("de_AT.UTF-8");
    EXPECT_EQ(LocaleUtils::countryCode(), country);
    EXPECT_EQ(LocaleUtils::languageCode(), language);
    // The device reports the new country, which proves the change took effect and that the equal
    // codes above come from keeping the first answer.
    EXPECT_EQ(Platform::Device::LocaleCountry(), "AT");
}

TEST(LocaleUtils, SystemLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* name;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"de_AT.UTF-8", "German", "de"},
        {"en_US.UTF-8", "English", "en"},
        {"zh_TW.UTF-8", "ChineseTraditional", "zh"},
        {"zh_CN.UTF-8", "ChineseSimplified", "zh"},
        {"nb_NO.UTF-8", "Norwegian", "no"},
        {"hu_HU.UTF-8", "Hungarian", "hu"},
        {"vi_VN", "Vietnamese", "vi"},
        {"xx_YY.UTF-8", "Unknown", "en"},  // beyond the table
        {"C", "English", "en"},
    };
    for (const Case& c : cases) {
        // The guard ends with each pass, so the rows only hold if the language is worked out
        // afresh on every call.
        ScopedLocale locale(c.locale);
        EXPECT_EQ(LocaleUtils::language(), c.name) << c.locale;
        EXPECT_EQ(LocaleUtils::language2LetterISO(), c.code) << c.locale;
    }
    EXPECT_EQ(LocaleUtils::FromLocale("iw", ""), Language::Hebrew);
    EXPECT_EQ(LocaleUtils::FromLocale("sr", "RS"), Language::SerboCroatian);
    EXPECT_STREQ(LocaleUtils::NameOf(Language::Afrikaans), "Afrikaans");
    EXPECT_STREQ(LocaleUtils::NameOf(Language::Unknown), "Unknown");
}

TEST(LocaleUtils, PricesAreWrittenAsTheLocaleWritesMoney) {
    struct Case {
        double amount;
        const char* currency;
        const char* language;
        const char* country;
        const char* text;
    };
    // Yen has no decimals, so 119.6 becomes 120. The double nearest to 1.005 lies slightly below
    // it, so two decimals give 1.00. A negative amount is written as zero, and a currency without
    // a known sign puts its code after the amount, even in English.
    const std::vector<Case> cases = {
        {0.99, "USD", "en", "US", "$0.99"},
        {0.99, "EUR", "de", "DE", "0,99 \u20ac"},
        {0.99, "GBP", "en", "GB", "\u00a30.99"},
        {4.99, "EUR", "fr", "FR", "4,99 \u20ac"},
        {4.99, "EUR", "nl", "NL", "\u20ac 4,99"},
        {2.5, "BRL", "pt", "BR", "R$ 2,50"},
        {2.5, "EUR", "pt", "PT", "2,50 \u20ac"},
        {120, "JPY", "ja", "JP", "\u00a5120"},
        {119.6, "JPY", "en", "US", "\u00a5120"},
        {1.005, "USD", "en", "US", "$1.00"},
        {12, "USD", "de", "DE", "12,00 $"},
        {0.99, "XYZ", "en", "US", "0.99 XYZ"},
        {0.99, "XYZ", "de", "DE", "0,99 XYZ"},
        {0.99, "USD", "", "", "$0.99"},
        {-3, "USD", "en", "US", "$0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " " + c.currency + " " + c.language);
        EXPECT_EQ(LocaleUtils::FormatPrice(c.amount, c.currency, c.language, c.country), c.text);
    }
}
