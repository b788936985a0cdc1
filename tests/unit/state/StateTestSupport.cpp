#include "StateTestSupport.h"

#include <cctype>
#include <stdexcept>

namespace StateTest {

using Zelkor::GameState;

void ResetStatics() {
    GameState::instance.reset();
    GameState::LocalToday = 0;
    GameState::OwnedWeapons.clear();
    GameState::OwnedSuits.clear();
    GameState::EarnedAchievements.clear();
}

std::shared_ptr<GameState> FullRecord() {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "1.1.06";
    s->NewVersion = true;
    s->UserId = "user-1";
    s->Udid = "device-\xC3\xBC";  // "device-ü"
    s->Adid = "";
    s->UserGender = GameState::Gender::Female;
    s->MinAge = 18;
    s->MaxAge = 24;
    s->Verified = true;
    s->Visits = 7;
    s->Games = 300;
    s->IsSoundEnabled = true;
    s->IsMusicEnabled = true;
    s->InstallTime = 1700000000.25;
    s->TimedPromotionTime = -2.5;
    s->RatedGame = true;
    s->OpenedFacebook = true;
    s->LoggedInToFacebook = true;
    s->LoggedInToGameCenter = true;
    s->LoggedInToGooglePlay = true;
    s->ShopEngagement = GameState::ShopEngagementType::RealBuyer;
    s->GiveRewardToFacebookLogin = true;
    s->LastShareGameTime = 0.125;
    s->LastShareScoreTime = 1e15 + 0.5;
    s->Coins = 4294967295u;
    s->Highscore = 123456;
    s->Xp = 300;
    s->XpLevel = 12;
    s->XpProgress = 0.5f;
    s->LastBalance = 1;
    s->MaxSecondsInGame = 200;
    s->MaxCoinsInGame = 150;
    s->TotalCoinsEarned = 99999;
    s->TotalCoinsSpent = 5000;
    s->FreeCoinsReadyTime = 1700003600;
    s->_OwnedWeapons = {"com.zelkor.mirkzal.pistol", "com.zelkor.mirkzal.laser",
                        "com.zelkor.mirkzal.bow"};
    s->CurrentWeapon = "com.zelkor.mirkzal.laser";
    s->DoubleCoins = true;
    s->_EarnedAchievements = {GameState::Achievement::Placeholder,
                              GameState::Achievement::Placeholder};
    s->GiftDate = 3.0;
    s->CrashScore = 11;
    s->CrashCoins = 12;
    s->StarterPackTimeout = 1700086400;
    s->FreeCoinsCollectedTimes = 3;
    s->MaxFriendsPlaying = 4;
    s->_OwnedSuits = {"com.zelkor.mirkzal.suit1"};
    s->CurrentSuit = "com.zelkor.mirkzal.suit1";
    s->SavedJsonConfig = "{\"ads\":{\"on\":true}}";
    s->MessageId = 77;
    s->CurrentLevel = 2;
    s->LastLevel = 3;
    s->LastVisitDate = 1699920000;
    s->FirstVisitToday = true;
    s->ConsecutiveDailyVisits = 5;
    s->ChosenMiniDailyReward = {"coins50", "weapon"};
    s->ChosenGrandDailyReward = "grand";
    s->FakeChallengers = std::vector<std::uint32_t>{0, 150, 3000000000u};
    s->FakeChallengerOrder = {"challenger.enna", "challenger.ayla"};
    return s;
}

std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            throw std::invalid_argument("not a hexadecimal digit: " + std::string(1, c));
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd number of hexadecimal digits");
    return bytes;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t byte : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace StateTest
