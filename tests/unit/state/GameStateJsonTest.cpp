/*
 * Checks the JSON form of a GameState in both directions. Writing is tested by parsing the text of
 * ToJson again and looking at names, order, types and values; reading is tested by applying
 * FromJson to an existing record and comparing its fields. FromJson changes only the fields the
 * text names, so the round-trip tests read into a newly created record. Refused input is checked
 * through the text of the FormatException, which has to name the field and, within a list, the
 * element.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "StateTestSupport.h"
#include "platform/core/Exceptions.h"
#include "state/GameState.h"
#include "state/GameStateFields.h"
#include "state/GameStateJson.h"

using StateTest::StateTestBase;
using Zelkor::GameState;
using Zelkor::State::GameStateFields;
using Zelkor::State::GameStateJson;

namespace {

class GameStateJsonForm : public StateTestBase {};

// ordered_json keeps keys in the order of the text, where plain json would sort them and hide a
// wrong field order. Parsing also throws if ToJson produced invalid JSON.
nlohmann::ordered_json JsonOf(const GameState& s) {
    return nlohmann::ordered_json::parse(GameStateJson::ToJson(s));
}

// Each call reads into a new record, so cases cannot affect one another. Only FormatException is
// turned into text; another exception type escapes and fails the test.
std::string FailureText(const std::string& json) {
    std::shared_ptr<GameState> s = GameState::Create();
    try {
        GameStateJson::FromJson(json, *s);
    } catch (const Platform::FormatException& e) {
        return e.what();
    }
    return "no failure";
}

}  // namespace

TEST_F(GameStateJsonForm, EveryFieldAppearsByItsNameInFieldOrderWithItsType) {
    const nlohmann::ordered_json json = JsonOf(*StateTest::FullRecord());
    ASSERT_TRUE(json.is_object());
    std::vector<std::string> names, expected;
    for (const auto& item : json.items()) names.push_back(item.key());
    for (const auto& field : GameStateFields::All()) expected.emplace_back(field.name);
    // Comparing whole vectors catches a missing, extra or misplaced field at once, with the field
    // table as the reference.
    EXPECT_EQ(names, expected);

    EXPECT_EQ(json["Version"], "1.1.06");
    EXPECT_EQ(json["Udid"], "device-\xC3\xBC");
    EXPECT_EQ(json["Adid"], "");
    EXPECT_EQ(json["NewVersion"], true);
    EXPECT_EQ(json["UserGender"], "Female");
    EXPECT_EQ(json["ShopEngagement"], "RealBuyer");
    // The value is above the signed 32-bit maximum, so writing it through an int would show a
    // negative number.
    EXPECT_TRUE(json["Coins"].is_number_unsigned());
    EXPECT_EQ(json["Coins"], 4294967295u);
    EXPECT_TRUE(json["InstallTime"].is_number_float());
    EXPECT_EQ(json["InstallTime"], 1700000000.25);
    // The parser picks the number type from the text, so the writer has to keep a decimal point or
    // exponent even for whole values.
    EXPECT_TRUE(json["GiftDate"].is_number_float());  // 3.0 stays a double
    EXPECT_EQ(json["XpProgress"], 0.5);
    EXPECT_EQ(json["_OwnedWeapons"], nlohmann::ordered_json::array({"com.zelkor.mirkzal.pistol",
                                                                    "com.zelkor.mirkzal.laser",
                                                                    "com.zelkor.mirkzal.bow"}));
    EXPECT_EQ(json["_EarnedAchievements"],
              nlohmann::ordered_json::array({"Placeholder", "Placeholder"}));
    // 3000000000 does not fit a signed 32-bit integer either, so elements need the same unsigned
    // handling as Coins.
    EXPECT_EQ(json["FakeChallengers"], nlohmann::ordered_json::array({0, 150, 3000000000u}));
}

TEST_F(GameStateJsonForm,
       ANewRecordShowsNullsForAbsentTextsAndChallengersAndNumbersForUnnamedValues) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->XpProgress = 0.1f;
    const nlohmann::ordered_json json = JsonOf(*s);
    for (const char* name : {"Version", "UserId", "Udid", "Adid", "CurrentWeapon", "CurrentSuit",
                             "SavedJsonConfig", "ChosenGrandDailyReward", "FakeChallengers"}) {
        // These fields can be absent, and null keeps that apart from an empty text or an empty
        // list.
        EXPECT_TRUE(json[name].is_null()) << name;
    }
    // This list has no absent state, so an empty one shows as an array and not as null.
    EXPECT_EQ(json["_OwnedSuits"], nlohmann::ordered_json::array());
    EXPECT_EQ(json["ShopEngagement"], 0);  // below every named value
    EXPECT_EQ(json["UserGender"], "Unknown");
    EXPECT_TRUE(json["InstallTime"].is_number_float());
    // A float shows with the digits a float needs.
    EXPECT_NE(GameStateJson::ToJson(*s).find("\"XpProgress\": 0.1,"), std::string::npos)
        << GameStateJson::ToJson(*s);
}

TEST_F(GameStateJsonForm, ARecordSurvivesARoundTripThroughItsJson) {
    std::shared_ptr<GameState> full = StateTest::FullRecord();
    // The short text 0.1 has to lead back to the same float, or the comparison below fails.
    full->XpProgress = 0.1f;  // a float whose double is not a short number
    const std::string json = GameStateJson::ToJson(*full);
    std::shared_ptr<GameState> back = GameState::Create();
    GameStateJson::FromJson(json, *back);
    EXPECT_TRUE(*back == *full) << json;

    // A record with nothing set tests the other extreme: the nulls written for absent fields must
    // be accepted on reading.
    std::shared_ptr<GameState> fresh = GameState::Create();
    std::shared_ptr<GameState> freshBack = GameState::Create();
    GameStateJson::FromJson(GameStateJson::ToJson(*fresh), *freshBack);
    EXPECT_TRUE(*freshBack == *fresh);
    // The binary form writes nothing for either an absent or an empty list, but JSON must not turn
    // one into the other.
    EXPECT_FALSE(freshBack->FakeChallengers.has_value());
}

// JSON has no literal for NaN or the infinities, so they travel as strings. The float field is
// covered beside the doubles because it has a range check of its own.
TEST_F(GameStateJsonForm, NumbersJsonCannotHoldAreNamedTexts) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->InstallTime = std::numeric_limits<double>::quiet_NaN();
    s->GiftDate = std::numeric_limits<double>::infinity();
    s->LastVisitDate = -std::numeric_limits<double>::infinity();
    s->XpProgress = -std::numeric_limits<float>::infinity();
    const nlohmann::ordered_json json = JsonOf(*s);
    EXPECT_EQ(json["InstallTime"], "NaN");
    EXPECT_EQ(json["GiftDate"], "Infinity");
    EXPECT_EQ(json["LastVisitDate"], "-Infinity");
    EXPECT_EQ(json["XpProgress"], "-Infinity");

    std::shared_ptr<GameState> back = GameState::Create();
    GameStateJson::FromJson(json.dump(), *back);
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(back->InstallTime));
    EXPECT_EQ(back->GiftDate, std::numeric_limits<double>::infinity());
    EXPECT_EQ(back->LastVisitDate, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(back->XpProgress, -std::numeric_limits<float>::infinity());
}

TEST_F(GameStateJsonForm, FieldsLeftOutKeepTheirValuesAndNullsMakeAbsent) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Highscore = 9;
    s->UserId = "kept";
    s->CurrentWeapon = "gone";
    s->FakeChallengers = std::vector<std::uint32_t>{1};
    // The record is filled first, so the result shows three outcomes: named fields are replaced,
    // nulls clear the optional ones, and Highscore and UserId, which the text leaves out, stay.
    // Enumerations accept a number or a name, even mixed within one array.
    GameStateJson::FromJson(
        R"({"Coins": 3, "CurrentWeapon": null, "FakeChallengers": null, "InstallTime": 12,
            "UserGender": 2, "ShopEngagement": "Visitor", "_EarnedAchievements": [0, "Placeholder"]})",
        *s);
    EXPECT_EQ(s->Coins, 3u);
    EXPECT_EQ(s->Highscore, 9u);
    EXPECT_EQ(s->UserId, "kept");
    EXPECT_FALSE(s->CurrentWeapon.has_value());
    EXPECT_FALSE(s->FakeChallengers.has_value());
    EXPECT_EQ(s->InstallTime, 12.0);  // an integer is a fine double
    EXPECT_EQ(s->UserGender, GameState::Gender::Male);
    EXPECT_EQ(s->ShopEngagement, GameState::ShopEngagementType::Visitor);
    EXPECT_EQ(s->_EarnedAchievements.size(), 2u);
}

TEST_F(GameStateJsonForm, BadInputIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        // Only a part of the message is compared, so an entry may stop before wording that does
        // not matter to the case.
        const char* text;  // the failure text holds it
    };
    // Some cases sit right at a limit: 4294967296 is one more than the largest uint32. 2.0 is
    // refused for Coins although it is whole, because the parser reads it as a floating-point
    // number. Null is fine for a text but not for a number or for _OwnedWeapons. Element indexes
    // in messages count from 0, so the 3 in ["a", 3] is reported at [1].
    const Case cases[] = {
        {R"({"Nope": 1})", "Unknown field 'Nope'"},
        {R"({"coins": 1})", "Unknown field 'coins'"},
        {R"({"Coins": -1})", "Field 'Coins': -1 is out of range of an unsigned 32-bit integer"},
        {R"({"Coins": 4294967296})", "Field 'Coins': 4294967296 is out of range"},
        {R"({"Coins": 1.5})", "Field 'Coins': expected an unsigned 32-bit integer, got number"},
        {R"({"Coins": 2.0})", "Field 'Coins': expected an unsigned 32-bit integer, got number"},
        {R"({"Coins": "5"})", "Field 'Coins': expected an unsigned 32-bit integer, got string"},
        {R"({"Coins": null})", "Field 'Coins': expected an unsigned 32-bit integer, got null"},
        {R"({"NewVersion": 1})", "Field 'NewVersion': expected true or false, got number"},
        {R"({"UserId": 5})", "Field 'UserId': expected a text or null, got number"},
        {R"({"InstallTime": "soon"})", "Field 'InstallTime': expected a number"},
        {R"({"InstallTime": null})", "Field 'InstallTime': expected a number"},
        {R"({"XpProgress": 1e300})", "Field 'XpProgress': 1e+300 is out of range of a single"},
        {R"({"UserGender": "Other"})", "Field 'UserGender': unknown value \"Other\""},
        {R"({"UserGender": true})", "Field 'UserGender': expected a value name or an integer"},
        {R"({"ShopEngagement": 5000000000})", "Field 'ShopEngagement': 5000000000 is out of range"},
        {R"({"ShopEngagement": -5000000000})",
         "Field 'ShopEngagement': -5000000000 is out of range"},
        {R"({"_OwnedWeapons": "a"})", "Field '_OwnedWeapons': expected an array, got string"},
        {R"({"_OwnedWeapons": null})", "Field '_OwnedWeapons': expected an array, got null"},
        {R"({"_OwnedWeapons": ["a", 3]})", "Field '_OwnedWeapons[1]': expected a text, got number"},
        {R"({"_EarnedAchievements": ["Gold"]})", "Field '_EarnedAchievements[0]': unknown value"},
        {R"({"FakeChallengers": [1, -2]})", "Field 'FakeChallengers[1]': -2 is out of range"},
        {R"({"FakeChallengers": {}})",
         "Field 'FakeChallengers': expected an array or null, got object"},
        {R"([1, 2])", "Expected a JSON object of the record's fields, got array"},
        {R"("text")", "Expected a JSON object of the record's fields, got string"},
        {R"({"Coins": 1)", "Invalid JSON: "},
        {R"({"Coins": 1} x)", "Invalid JSON: "},
        {"", "Invalid JSON: "},
        {R"({"UserId": "\ud800"})", "Invalid JSON: "},     // half of a surrogate pair
        {"{\"UserId\": \"\xC0\x80\"}", "Invalid JSON: "},  // not UTF-8
    };
    for (const Case& c : cases) {
        const std::string text = FailureText(c.json);
        // If the input was accepted, the text is "no failure", which holds none of the expected
        // parts, so the case fails.
        EXPECT_NE(text.find(c.text), std::string::npos) << c.json << "\n  gave: " << text;
    }
}

TEST_F(GameStateJsonForm, EnumerationValuesWithoutANameShowAsNumbersAndReadBack) {
    std::shared_ptr<GameState> s = GameState::Create();
    // A number without a name is kept as it is, in a single field and in a list, so reading and
    // writing again does not lose it.
    GameStateJson::FromJson(R"({"ShopEngagement": 7, "_EarnedAchievements": [3]})", *s);
    EXPECT_EQ(static_cast<int>(s->ShopEngagement), 7);
    const nlohmann::ordered_json json = JsonOf(*s);
    EXPECT_EQ(json["ShopEngagement"], 7);
    EXPECT_EQ(json["_EarnedAchievements"], nlohmann::ordered_json::array({3}));
}

TEST_F(GameStateJsonForm, TextsThatAreNotUtf8ShowRepaired) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->UserId = std::string("a\xFF", 2);
    s->_OwnedSuits = {std::string("\xED\xA0\x80", 3)};
    const nlohmann::ordered_json json = JsonOf(*s);
    // One bad byte gives one replacement character, U+FFFD. If the raw byte got through, the parse
    // in JsonOf would throw.
    EXPECT_EQ(json["UserId"], "a\xEF\xBF\xBD");
    // The encoded surrogate is replaced byte by byte, so three bytes give three replacement
    // characters, the same repair the binary encoding makes.
    EXPECT_EQ(json["_OwnedSuits"][0], "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}
