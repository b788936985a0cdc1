/*
 * Binds each persisted member of GameState to its field number and name, and answers look-ups in
 * that table. One constant array holds the entries as pointers to members, so it refers to no
 * particular record; a caller applies the pointer to the record it works on. A second array, built
 * from the first, turns a number into an entry by index, while names are found by scanning. The
 * wire type is not stored but derived from the type of the member.
 */
#include "state/GameStateFields.h"

#include <array>
#include <type_traits>

namespace Zelkor::State {

namespace {

using G = GameState;
using F = GameStateFields::Field;

// Nothing sorts or checks these entries: All() hands them out as they stand here, so a new field
// must be placed by its number. Numbers 10 and 51 have no entry.
const std::array kFields = {
    F{1, "Version", &G::Version},
    F{2, "NewVersion", &G::NewVersion},
    F{3, "UserId", &G::UserId},
    F{4, "Udid", &G::Udid},
    F{5, "Adid", &G::Adid},
    F{6, "UserGender", &G::UserGender},
    F{7, "MinAge", &G::MinAge},
    F{8, "MaxAge", &G::MaxAge},
    F{9, "Verified", &G::Verified},
    F{11, "Visits", &G::Visits},
    F{12, "Games", &G::Games},
    F{13, "IsSoundEnabled", &G::IsSoundEnabled},
    F{14, "IsMusicEnabled", &G::IsMusicEnabled},
    F{15, "InstallTime", &G::InstallTime},
    F{16, "TimedPromotionTime", &G::TimedPromotionTime},
    F{17, "RatedGame", &G::RatedGame},
    F{18, "OpenedFacebook", &G::OpenedFacebook},
    F{19, "LoggedInToFacebook", &G::LoggedInToFacebook},
    F{20, "LoggedInToGameCenter", &G::LoggedInToGameCenter},
    F{21, "LoggedInToGooglePlay", &G::LoggedInToGooglePlay},
    F{22, "ShopEngagement", &G::ShopEngagement},
    F{23, "GiveRewardToFacebookLogin", &G::GiveRewardToFacebookLogin},
    F{24, "LastShareGameTime", &G::LastShareGameTime},
    F{25, "LastShareScoreTime", &G::LastShareScoreTime},
    F{26, "Coins", &G::Coins},
    F{27, "Highscore", &G::Highscore},
    F{28, "Xp", &G::Xp},
    F{29, "XpLevel", &G::XpLevel},
    F{30, "XpProgress", &G::XpProgress},
    F{31, "LastBalance", &G::LastBalance},
    F{32, "MaxSecondsInGame", &G::MaxSecondsInGame},
    F{33, "MaxCoinsInGame", &G::MaxCoinsInGame},
    F{34, "TotalCoinsEarned", &G::TotalCoinsEarned},
    F{35, "TotalCoinsSpent", &G::TotalCoinsSpent},
    F{36, "FreeCoinsReadyTime", &G::FreeCoinsReadyTime},
    F{37, "_OwnedWeapons", &G::_OwnedWeapons},
    F{38, "CurrentWeapon", &G::CurrentWeapon},
    F{39, "DoubleCoins", &G::DoubleCoins},
    F{40, "_EarnedAchievements", &G::_EarnedAchievements},
    F{41, "GiftDate", &G::GiftDate},
    F{42, "CrashScore", &G::CrashScore},
    F{43, "CrashCoins", &G::CrashCoins},
    F{44, "StarterPackTimeout", &G::StarterPackTimeout},
    F{45, "FreeCoinsCollectedTimes", &G::FreeCoinsCollectedTimes},
    F{46, "MaxFriendsPlaying", &G::MaxFriendsPlaying},
    F{47, "_OwnedSuits", &G::_OwnedSuits},
    F{48, "CurrentSuit", &G::CurrentSuit},
    F{49, "SavedJsonConfig", &G::SavedJsonConfig},
    F{50, "MessageId", &G::MessageId},
    F{52, "CurrentLevel", &G::CurrentLevel},
    F{53, "LastLevel", &G::LastLevel},
    F{54, "LastVisitDate", &G::LastVisitDate},
    F{55, "FirstVisitToday", &G::FirstVisitToday},
    F{56, "ConsecutiveDailyVisits", &G::ConsecutiveDailyVisits},
    F{57, "ChosenMiniDailyReward", &G::ChosenMiniDailyReward},
    F{58, "ChosenGrandDailyReward", &G::ChosenGrandDailyReward},
    F{59, "FakeChallengers", &G::FakeChallengers},
    F{60, "FakeChallengerOrder", &G::FakeChallengerOrder},
};

// Must be at least the greatest number in kFields: it sizes kByNumber, and filling that table does
// not check the index. A field 61 added without raising it would be stored past the last slot.
constexpr std::uint32_t kHighestNumber = 60;

// Field by number, for the decoder's look-up of every key.
const std::array<const F*, kHighestNumber + 1> kByNumber = [] {
    std::array<const F*, kHighestNumber + 1> table{};
    // Slots without a field (0, 10 and 51) keep the null they were initialised with. If two
    // entries shared a number, the later one would win.
    for (const F& field : kFields) table[field.number] = &field;
    return table;
}();

}  // namespace

std::span<const GameStateFields::Field> GameStateFields::All() {
    return kFields;
}

const GameStateFields::Field* GameStateFields::ByNumber(std::uint32_t number) {
    // The range test must come first, since a number may exceed the table: 61 gives null here, 10
    // gives the null in its slot.
    return number <= kHighestNumber ? kByNumber[number] : nullptr;
}

const GameStateFields::Field* GameStateFields::ByName(std::string_view name) {
    for (const F& field : kFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

std::uint32_t GameStateFields::WireType(const Field& field) {
    // Only the type of the member pointer matters, so no record is needed.
    return std::visit(
        [](auto member) -> std::uint32_t {
            using T = std::remove_cvref_t<decltype(std::declval<GameState&>().*member)>;
            if constexpr (std::is_same_v<T, std::optional<std::string>> ||
                          std::is_same_v<T, std::vector<std::string>>) {
                return 2;
            } else if constexpr (std::is_same_v<T, double>) {
                return 1;
            } else if constexpr (std::is_same_v<T, float>) {
                return 5;
            } else {
                // Covers bools, unsigned integers, enumerations and the lists of numbers:
                // FakeChallengers gives 0, for one element. A new member type also lands here
                // unless it gets its own branch.
                return 0;
            }
        },
        field.member);
}

}  // namespace Zelkor::State
