/*
 * Checks the GameState record in memory: its defaults, its enumerations, the hand-over of the
 * current record and the rules for the age bounds. Owned items live twice, as lists in each
 * record, which are what gets encoded, and as static sets shared by all records.
 * AfterDeserialization and Init fill the sets from the lists, and BeforeSerialization fills the
 * lists from the sets, so a save has to call it before encoding. Create and Deserialize both
 * replace GameState::instance, on which the static age updates work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "StateTestSupport.h"
#include "platform/core/Exceptions.h"
#include "state/CurrentBundleVersion.h"
#include "state/GameState.h"

using StateTest::StateTestBase;
using Zelkor::GameState;
using Achievement = GameState::Achievement;
using Engagement = GameState::ShopEngagementType;

namespace {

class GameStateModel : public StateTestBase {};

// How many times field 37 (_OwnedWeapons, key AA 02) occurs in the encoding.
int OwnedWeaponEntries(const std::vector<std::uint8_t>& bytes, const std::string& id) {
    // The key is 37 * 8 + 2 = 298 as a varint: low seven bits 2A with the continuation bit give
    // AA, then 02. The length is written as one byte, which matches the encoding only for ids
    // shorter than 128 bytes. "w1" is searched for as AA 02 02 77 31.
    std::vector<std::uint8_t> entry{0xAA, 0x02, static_cast<std::uint8_t>(id.size())};
    entry.insert(entry.end(), id.begin(), id.end());
    int count = 0;
    // Each search resumes one byte after the start of the last match. The loop stops before the
    // increment once nothing is found, so the iterator never moves past the end.
    for (auto it = bytes.begin();
         (it = std::search(it, bytes.end(), entry.begin(), entry.end())) != bytes.end(); ++it) {
        ++count;
    }
    return count;
}

}  // namespace

TEST_F(GameStateModel, StaticsStartEmptyAndANewRecordHoldsTheDefaults) {
    // The statics have to be read before the first Create, which sets the instance.
    EXPECT_EQ(GameState::instance, nullptr);
    EXPECT_EQ(GameState::LocalToday, 0.0);

    std::shared_ptr<GameState> s = GameState::Create();
    EXPECT_FALSE(s->Version.has_value());
    EXPECT_FALSE(s->UserId.has_value());
    EXPECT_FALSE(s->Udid.has_value());
    EXPECT_FALSE(s->Adid.has_value());
    EXPECT_FALSE(s->CurrentWeapon.has_value());
    EXPECT_FALSE(s->CurrentSuit.has_value());
    EXPECT_FALSE(s->SavedJsonConfig.has_value());
    EXPECT_FALSE(s->ChosenGrandDailyReward.has_value());
    EXPECT_FALSE(s->NewVersion);
    EXPECT_FALSE(s->IsSoundEnabled);
    EXPECT_FALSE(s->IsMusicEnabled);
    EXPECT_EQ(s->UserGender, GameState::Gender::Unknown);
    EXPECT_EQ(static_cast<int>(s->ShopEngagement), 0);
    EXPECT_EQ(s->Visits, 0u);
    EXPECT_EQ(s->Coins, 0u);
    EXPECT_EQ(s->XpProgress, 0.0f);
    EXPECT_EQ(s->InstallTime, 0.0);
    EXPECT_TRUE(s->_OwnedWeapons.empty());
    EXPECT_TRUE(s->_OwnedSuits.empty());
    EXPECT_TRUE(s->_EarnedAchievements.empty());
    EXPECT_TRUE(s->ChosenMiniDailyReward.empty());
    // The generated challengers' first start is told by an absent list.
    EXPECT_FALSE(s->FakeChallengers.has_value());
}

TEST_F(GameStateModel, EnumerationsHaveTheirNumbersAndEngagementComparesBySize) {
    EXPECT_EQ(static_cast<int>(Engagement::Stranger), 1);
    EXPECT_EQ(static_cast<int>(Engagement::Visitor), 2);
    EXPECT_EQ(static_cast<int>(Engagement::Sharer), 3);
    EXPECT_EQ(static_cast<int>(Engagement::Buyer), 4);
    EXPECT_EQ(static_cast<int>(Engagement::RealBuyer), 10);
    EXPECT_EQ(static_cast<int>(GameState::ItemStatus::Locked), -1);
    EXPECT_EQ(static_cast<int>(GameState::ItemStatus::Unequipped), 0);
    EXPECT_EQ(static_cast<int>(GameState::ItemStatus::Equipped), 1);
    EXPECT_EQ(static_cast<int>(GameState::Gender::Female), 1);
    EXPECT_EQ(static_cast<int>(GameState::Gender::Male), 2);
    EXPECT_EQ(static_cast<int>(Achievement::Placeholder), 0);

    // A new record holds 0, one below Stranger, so a "less than" test treats it as lower than
    // every named level compared here. The step from Buyer at 4 to RealBuyer at 10 leaves the
    // order intact.
    EXPECT_LT(GameState::Create()->ShopEngagement, Engagement::Stranger);
    EXPECT_LT(Engagement::Buyer, Engagement::RealBuyer);
    EXPECT_EQ(Zelkor::CurrentBundleVersion::version, "1.1.06");
}

TEST_F(GameStateModel, EveryNewRecordBecomesCurrentAtOnceAndReplacedOnesStayUsable) {
    std::shared_ptr<GameState> first = GameState::Create();
    EXPECT_EQ(GameState::instance, first);
    first->Coins = 10;

    std::shared_ptr<GameState> second = GameState::Create();
    EXPECT_EQ(GameState::instance, second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->Coins, 10u);  // the holder of the replaced record still has it
    EXPECT_EQ(second->Coins, 0u);
}

TEST_F(GameStateModel, ADecodeThatFailsHasStillReplacedTheCurrentRecord) {
    std::shared_ptr<GameState> before = GameState::Create();
    // Version, then a key cut off inside its varint.
    std::istringstream cut(std::string("\x0A\x01x\x80", 4));
    // 0A is the key of field 1 with a length, 01 the length and x the text, so Version is already
    // stored when the reader reaches 80, whose continuation bit promises a byte that is not there.
    // The new record became current before the failure and keeps what was read up to it.
    EXPECT_THROW(GameState::Deserialize(cut), Platform::TruncationException);
    ASSERT_NE(GameState::instance, nullptr);
    EXPECT_NE(GameState::instance, before);
    EXPECT_EQ(GameState::instance->Version, "x");

    // The explicit length matters: a plain literal would end at the zero byte and give an empty
    // stream. A key of 0 means field number 0, which the wire format does not allow, hence a
    // format error and not a truncation.
    std::istringstream bad(std::string("\x00", 1));
    EXPECT_THROW(GameState::Deserialize(bad), Platform::FormatException);
    // Version is absent and no longer "x", which shows that each decode starts on a record of its
    // own instead of filling the current one.
    EXPECT_FALSE(GameState::instance->Version.has_value());
}

TEST_F(GameStateModel, AfterDeserializationRebuildsTheSetsAndDuplicatesCollapse) {
    // The stale entries show that the sets are replaced and not merged. As they are static,
    // anything left in them would pass from one record to the next.
    GameState::OwnedWeapons = {"stale"};
    GameState::OwnedSuits = {"stale"};
    std::shared_ptr<GameState> s = GameState::Create();
    s->_OwnedWeapons = {"w1", "w2", "w1"};
    s->_OwnedSuits = {"s1", "s1"};
    s->_EarnedAchievements = {Achievement::Placeholder, Achievement::Placeholder};

    s->AfterDeserialization();
    EXPECT_EQ(GameState::OwnedWeapons, (std::set<std::string>{"w1", "w2"}));
    EXPECT_EQ(GameState::OwnedSuits, (std::set<std::string>{"s1"}));
    EXPECT_EQ(GameState::EarnedAchievements, (std::set<Achievement>{Achievement::Placeholder}));

    // The next save writes the doubled weapon once.
    s->BeforeSerialization();
    // Create leaves Version unset although the message requires it, so it is given a value before
    // encoding.
    s->Version = "v";
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*s);
    EXPECT_EQ(OwnedWeaponEntries(bytes, "w1"), 1);
    EXPECT_EQ(OwnedWeaponEntries(bytes, "w2"), 1);
}

TEST_F(GameStateModel, BeforeSerializationReplacesTheListsWithTheSets) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->_OwnedWeapons = {"sold"};
    s->_OwnedSuits = {"old"};
    s->_EarnedAchievements = {Achievement::Placeholder};
    GameState::OwnedWeapons = {"a", "b"};
    // Empty sets must empty the lists as well. Otherwise an item removed during play would come
    // back from the list at the next load.
    GameState::OwnedSuits = {};
    GameState::EarnedAchievements = {};

    s->BeforeSerialization();
    std::vector<std::string> weapons = s->_OwnedWeapons;
    // Sorted so that the check does not depend on the order in which the set is copied into the
    // list.
    std::sort(weapons.begin(), weapons.end());
    EXPECT_EQ(weapons, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(s->_OwnedSuits.empty());
    EXPECT_TRUE(s->_EarnedAchievements.empty());
}

TEST_F(GameStateModel, InitRebuildsTheSetsLikeAfterDeserialization) {
    std::shared_ptr<GameState> s = GameState::Create();
    GameState::OwnedWeapons = {"stale"};
    s->_OwnedWeapons = {"w"};
    s->_OwnedSuits = {"s"};
    s->_EarnedAchievements = {Achievement::Placeholder};
    s->Init();
    EXPECT_EQ(GameState::OwnedWeapons, (std::set<std::string>{"w"}));
    EXPECT_EQ(GameState::OwnedSuits, (std::set<std::string>{"s"}));
    EXPECT_EQ(GameState::EarnedAchievements.size(), 1u);
}

TEST_F(GameStateModel, AgeBoundsNarrowAndNeverCross) {
    struct Step {
        bool min;  // UpdateMinAge, else UpdateMaxAge
        std::int32_t age;
        std::uint32_t minAge, maxAge;
    };
    // All steps work on one record, so each row starts from the bounds the row before it left, and
    // rows cannot be reordered freely. For example, 28 lowers the upper bound from 30 to 28; after
    // that a lower bound of 28 is refused, since it must stay strictly below, while 27 is taken. A
    // bound of 0 stands for unknown.
    const Step steps[] = {
        {true, -1, 0, 0},     // a negative age is no age, even for an unknown bound
        {false, -5, 0, 0},    //
        {true, 25, 25, 0},    // unknown lower bound: taken
        {true, 20, 25, 0},    // below the lower bound: kept
        {true, 0, 25, 0},     // no age: kept
        {false, 30, 25, 30},  // unknown upper bound: taken
        {false, 40, 25, 30},  // above the upper bound: kept
        {false, 24, 25, 30},  // not above the lower bound: kept
        {false, 25, 25, 30},  // equal to the lower bound: kept
        {false, 28, 25, 28},  // between: the upper bound falls
        {true, 28, 25, 28},   // not below the upper bound: kept
        {true, 27, 27, 28},   // between: the lower bound rises
        {false, 0, 27, 28},
    };
    GameState::Create();
    for (const Step& step : steps) {
        if (step.min) {
            GameState::UpdateMinAge(step.age);
        } else {
            GameState::UpdateMaxAge(step.age);
        }
        // The message names the call and its age, because the loop would otherwise not tell which
        // row failed.
        EXPECT_EQ(GameState::instance->MinAge, step.minAge)
            << (step.min ? "UpdateMinAge(" : "UpdateMaxAge(") << step.age << ")";
        EXPECT_EQ(GameState::instance->MaxAge, step.maxAge)
            << (step.min ? "UpdateMinAge(" : "UpdateMaxAge(") << step.age << ")";
    }
}

TEST_F(GameStateModel, AgeBoundsWithoutAnUpperBoundRiseFreelyAndZeroIsTakenWhenUnknown) {
    GameState::Create();
    GameState::UpdateMinAge(18);
    GameState::UpdateMinAge(21);  // no upper bound yet: any higher age is taken
    EXPECT_EQ(GameState::instance->MinAge, 21u);
    // The stored 0 cannot be told from an unknown bound, so the 65 that follows is taken as if no
    // upper bound had ever been given. Negative ages differ: they are refused even when the bound
    // is unknown.
    GameState::UpdateMaxAge(0);  // an unknown bound takes whatever comes, 0 included
    EXPECT_EQ(GameState::instance->MaxAge, 0u);
    GameState::UpdateMaxAge(65);
    EXPECT_EQ(GameState::instance->MaxAge, 65u);
}

// No record is created here, so GameState::instance is null, and both updates must report that
// with an exception before they compare any bounds.
TEST_F(GameStateModel, AgeUpdatesNeedACurrentRecord) {
    EXPECT_THROW(GameState::UpdateMinAge(20), Platform::NullValueException);
    EXPECT_THROW(GameState::UpdateMaxAge(20), Platform::NullValueException);
}
