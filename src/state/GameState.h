#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utils/EnumNames.h"

namespace Zelkor {

// The one record of everything the game remembers about the player between launches.
// Exactly one record is current: `instance`. Every record is made by Create(), which
// makes it current at once, before any field is read from a file, so a record that
// fails half-way through decoding is still reachable as `instance`.
//
// Ownership: `instance` is a shared pointer owned by the class. A replaced record stays
// alive for as long as someone (a caller of Deserialize, a screen) still holds it, so
// replacing the current record never leaves a dangling reference; records cannot be
// copied, so there is never a record that did not pass through `instance`.
//
// Beside the persisted fields, the static sets are the live truth for ownership during
// play; the lists are their persisted copies, rebuilt from the sets by
// BeforeSerialization() and the other way by AfterDeserialization().
//
// The file encoding is the Protocol Buffers wire format (proto2), one message, field
// numbers as in the field table of GameStateFields.
class GameState {
public:
    enum class ShopEngagementType : std::int32_t {
        Stranger = 1,
        Visitor = 2,
        Sharer = 3,
        Buyer = 4,
        RealBuyer = 10,
    };
    enum class ItemStatus : std::int32_t { Locked = -1, Unequipped = 0, Equipped = 1 };
    enum class Gender : std::int32_t { Unknown = 0, Female = 1, Male = 2 };
    enum class Achievement : std::int32_t { Placeholder = 0 };

    // The current record; absent until one is created.
    static std::shared_ptr<GameState> instance;
    // Unix seconds of today's local midnight, set by every load of a stored state; 0 until then.
    static double LocalToday;
    // Product ids of the weapons and suits owned, and the achievements earned.
    static std::set<std::string> OwnedWeapons;
    static std::set<std::string> OwnedSuits;
    static std::set<Achievement> EarnedAchievements;

    // A record with every default, which becomes `instance` before it is returned.
    static std::shared_ptr<GameState> Create();

    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Equal when every persisted field is equal.
    bool operator==(const GameState& other) const = default;

    // The sets from the lists: OwnedWeapons from _OwnedWeapons, OwnedSuits from
    // _OwnedSuits, EarnedAchievements from _EarnedAchievements (duplicates collapse).
    void AfterDeserialization();
    // The lists from the sets, in the sets' order.
    void BeforeSerialization();
    // Same as AfterDeserialization().
    void Init();

    // Fold one reported age range bound into MinAge / MaxAge of `instance`: once both are
    // known the lower bound only rises and the upper only falls, never crossing. A 0
    // bound is taken as it is; otherwise a 0 age changes nothing. A negative age changes
    // nothing either. Throws
    // Platform::NullValueException when there is no current record.
    static void UpdateMinAge(std::int32_t age);
    static void UpdateMaxAge(std::int32_t age);

    // Writes the message field by field straight into `stream`. An absent Version throws
    // Platform::NullValueException before anything is written; a stream that fails
    // throws Platform::IOException.
    static void Serialize(std::ostream& stream, const GameState& record);
    static std::vector<std::uint8_t> SerializeToBytes(const GameState& record);
    // A varint byte count, then the message.
    static void SerializeLengthDelimited(std::ostream& stream, const GameState& record);

    // Decoding. The variants without a record create one (it becomes `instance` before
    // reading starts) and fill it until the end of the stream; the variants with a record
    // fill that one, appending to its lists. Failures: Platform::TruncationException
    // when the stream ends inside a key or number (or, bounded, before the bound), with
    // everything read so far kept in the record; Platform::FormatException for a
    // malformed message; Platform::IOException when the stream cannot be read (a stream
    // already failed when handed over fails before any record is made).
    static std::shared_ptr<GameState> Deserialize(std::istream& stream);
    static GameState& Deserialize(std::istream& stream, GameState& record);
    static std::shared_ptr<GameState> Deserialize(std::span<const std::uint8_t> bytes);
    static GameState& Deserialize(std::span<const std::uint8_t> bytes, GameState& record);
    // A varint byte count N first, then fields until N bytes of message were read.
    static std::shared_ptr<GameState> DeserializeLengthDelimited(std::istream& stream);
    static GameState& DeserializeLengthDelimited(std::istream& stream, GameState& record);
    // Fields until `length` bytes were read.
    static std::shared_ptr<GameState> DeserializeLength(std::istream& stream, std::size_t length);
    static GameState& DeserializeLength(std::istream& stream, std::size_t length,
                                        GameState& record);

    // Persisted fields, in the order of their field numbers. Absent texts are empty
    // optionals: an absent text is not written, an empty one is.
    std::optional<std::string> Version;
    bool NewVersion = false;
    std::optional<std::string> UserId;
    std::optional<std::string> Udid;
    std::optional<std::string> Adid;
    Gender UserGender = Gender::Unknown;
    std::uint32_t MinAge = 0;
    std::uint32_t MaxAge = 0;
    bool Verified = false;
    std::uint32_t Visits = 0;
    std::uint32_t Games = 0;
    bool IsSoundEnabled = false;
    bool IsMusicEnabled = false;
    double InstallTime = 0;
    double TimedPromotionTime = 0;
    bool RatedGame = false;
    bool OpenedFacebook = false;
    bool LoggedInToFacebook = false;
    bool LoggedInToGameCenter = false;
    bool LoggedInToGooglePlay = false;
    // 0 in a constructed record, below every named value.
    ShopEngagementType ShopEngagement = ShopEngagementType{0};
    bool GiveRewardToFacebookLogin = false;
    double LastShareGameTime = 0;
    double LastShareScoreTime = 0;
    std::uint32_t Coins = 0;
    std::uint32_t Highscore = 0;
    std::uint32_t Xp = 0;
    std::uint32_t XpLevel = 0;
    float XpProgress = 0;
    std::uint32_t LastBalance = 0;
    std::uint32_t MaxSecondsInGame = 0;
    std::uint32_t MaxCoinsInGame = 0;
    std::uint32_t TotalCoinsEarned = 0;
    std::uint32_t TotalCoinsSpent = 0;
    double FreeCoinsReadyTime = 0;
    std::vector<std::string> _OwnedWeapons;
    std::optional<std::string> CurrentWeapon;
    bool DoubleCoins = false;
    std::vector<Achievement> _EarnedAchievements;
    double GiftDate = 0;
    std::uint32_t CrashScore = 0;
    std::uint32_t CrashCoins = 0;
    double StarterPackTimeout = 0;
    std::uint32_t FreeCoinsCollectedTimes = 0;
    std::uint32_t MaxFriendsPlaying = 0;
    std::vector<std::string> _OwnedSuits;
    std::optional<std::string> CurrentSuit;
    std::optional<std::string> SavedJsonConfig;
    std::uint32_t MessageId = 0;
    std::uint32_t CurrentLevel = 0;
    std::uint32_t LastLevel = 0;
    double LastVisitDate = 0;
    bool FirstVisitToday = false;
    std::uint32_t ConsecutiveDailyVisits = 0;
    std::vector<std::string> ChosenMiniDailyReward;
    std::optional<std::string> ChosenGrandDailyReward;
    // Absent in a constructed record (the generated challengers' very first start);
    // decoding always leaves a list, possibly empty.
    std::optional<std::vector<std::uint32_t>> FakeChallengers;
    // The generated challengers' ids in the order their slots were dealt (slot i's score
    // is FakeChallengers[i]); empty until the roster has been dealt and stored.
    std::vector<std::string> FakeChallengerOrder;

private:
    GameState() = default;
};

}  // namespace Zelkor

namespace Zelkor::Utils {

template <>
struct EnumNames<GameState::ShopEngagementType> {
    using T = GameState::ShopEngagementType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Stranger, "Stranger"}, {T::Visitor, "Visitor"},     {T::Sharer, "Sharer"},
        {T::Buyer, "Buyer"},       {T::RealBuyer, "RealBuyer"},
    };
};

template <>
struct EnumNames<GameState::ItemStatus> {
    using T = GameState::ItemStatus;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Locked, "Locked"}, {T::Unequipped, "Unequipped"}, {T::Equipped, "Equipped"}};
};

template <>
struct EnumNames<GameState::Gender> {
    using T = GameState::Gender;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Unknown, "Unknown"}, {T::Female, "Female"}, {T::Male, "Male"}};
};

template <>
struct EnumNames<GameState::Achievement> {
    using T = GameState::Achievement;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Placeholder, "Placeholder"}};
};

}  // namespace Zelkor::Utils
