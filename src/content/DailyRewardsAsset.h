#pragma once

#include <string>
#include <string_view>

namespace Zelkor::Engagement {
class DailyChallenge;
}  // namespace Zelkor::Engagement

namespace Product {
class GameShop;
}  // namespace Product

namespace Content {

// The daily rewards' tables (assets/catalogue/daily_rewards.json), read strictly into a
// daily challenge: the cycle length (1 to MAX_DAYS_IN_CYCLE, one menu slot a day), the mini
// reward days (distinct days before the last), the coins by day and past the list, and the
// mini and grand candidates, each a weapon or suit the shop sells with a weight of 0 or
// more. No list may be empty and no candidate list may weigh nothing in all. A bad file
// is a FormatException naming the file and entry, and leaves the challenge as it was.
class DailyRewardsAsset {
public:
    static constexpr const char* ASSET = "catalogue/daily_rewards.json";
    static constexpr int MAX_DAYS_IN_CYCLE = 10;

    // `fileName` names the file in the errors. The items must be in the shop's catalogue
    // lists (GameShop::weapons and suits, as read).
    static void Read(std::string_view text, const std::string& fileName,
                     Zelkor::Engagement::DailyChallenge& challenge, const Product::GameShop& shop);
    // Read from the assets.
    static void Load(Zelkor::Engagement::DailyChallenge& challenge, const Product::GameShop& shop);
};

}  // namespace Content
