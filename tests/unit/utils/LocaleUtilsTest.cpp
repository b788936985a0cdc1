/*
 * Checks how LocaleUtils derives country, language and system language from the process locale,
 * which the tests steer through LC_ALL. ScopedLocale sets that variable for one scope and then
 * puts the former state back, so a locale does not leak into later tests. The country and language
 * codes are kept after the first ask, while language() and language2LetterISO() follow the locale
 * of the moment.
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

// Give the object a name: an unnamed temporary would restore the old locale at the end of its own
// statement.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* value) {
        // The old text is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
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
    // Empty means LC_ALL was not set at all, so the destructor removes it instead of setting an
    // empty text.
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
    // The device already reports the new country, so the equal codes above come from kept values
    // and not from a locale change that failed.
    EXPECT_EQ(Platform::Device::LocaleCountry(), "AT");
}

TEST(LocaleUtils, SystemLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* name;
        const char* code;
    };
    // Chinese needs the region to choose between two names, and nb is reported as no. An unlisted
    // language is Unknown by name yet still gets the code en.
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
        ScopedLocale locale(c.locale);
        EXPECT_EQ(LocaleUtils::language(), c.name) << c.locale;
        EXPECT_EQ(LocaleUtils::language2LetterISO(), c.code) << c.locale;
    }
    EXPECT_EQ(LocaleUtils::FromLocale("iw", ""), Language::Hebrew);
    EXPECT_EQ(LocaleUtils::FromLocale("sr", "RS"), Language::SerboCroatian);
    EXPECT_STREQ(LocaleUtils::NameOf(Language::Afrikaans), "Afrikaans");
    EXPECT_STREQ(LocaleUtils::NameOf(Language::Unknown), "Unknown");
}
