/*
 * Matches taps against three independent series and runs the action of each one completed. A tap
 * goes through Advance once per series, which tests it against the region expected next and moves
 * or clears that series' counter. The actions change the shared game state and then report it;
 * without a state they do neither.
 */
#include "gameplay/ui/product/Cheats.h"

#include <string>

#include "platform/canvas/PointerEventData.h"
#include "platform/render/Screen.h"
#include "reporting/BI.h"
#include "state/GameState.h"

namespace Product {

namespace {

void ReportCheat(const char* type) {
    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    data->Set("type", std::string(type));
    Zelkor::Reporting::BI::Event("CHEAT", data);
}

}  // namespace

void Cheats::OnPointerClick(Platform::PointerEventData& eventData) {
    OnTap(eventData.position);
}

void Cheats::OnTap(Platform::Vector2 position) {
    if (Advance(clearPurchases, CLEAR_PURCHASES_TAPS, position)) ClearPurchases();
    if (Advance(coins, COINS_TAPS, position)) AddCoins();
    if (Advance(level, LEVEL_TAPS, position)) UnlockLevel();
}

bool Cheats::InRegion(Region region, Platform::Vector2 position, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // On a screen 1000 pixels wide the middle lies between 250 and 750, while the sides end at 200
    // and begin at 800; a tap at 220 belongs to no region.
    const bool middle = position.x > 0.25f * w && position.x < 0.75f * w;
    switch (region) {
        case Region::Left:
            return position.x < 0.2f * w;
        case Region::Right:
            return position.x > 0.8f * w;
        case Region::MiddleBottom:
            return middle && position.y < 0.25f * h;
        case Region::MiddleTop:
            return middle && position.y > 0.75f * h;
    }
    return false;
}

bool Cheats::Advance(int& counter, std::span<const Region> series, Platform::Vector2 position) {
    const auto next = static_cast<std::size_t>(counter);
    // The cast turns a negative counter into a huge index, so this test catches it as well as one
    // past the end.
    if (next >= series.size() ||
        !InRegion(series[next], position, Platform::Screen::width(), Platform::Screen::height())) {
        // A miss is not tried again as a first step: for the coins series, three taps on the right
        // leave the counter at 0, not 1.
        counter = 0;
        return false;
    }
    ++counter;
    if (static_cast<std::size_t>(counter) < series.size()) return false;
    counter = 0;
    return true;
}

void Cheats::ClearPurchases() {
    if (Zelkor::GameState::instance == nullptr) return;
    Zelkor::GameState::instance->ShopEngagement = Zelkor::GameState::ShopEngagementType::Stranger;
    ReportCheat("ClearTransactions");
}

void Cheats::AddCoins() {
    if (Zelkor::GameState::instance == nullptr) return;
    Zelkor::GameState::instance->Coins += COINS_CHEAT_AMOUNT;
    ReportCheat("Coins");
}

void Cheats::UnlockLevel() {
    if (Zelkor::GameState::instance == nullptr) return;
    Zelkor::GameState::instance->LastLevel += 1;
    ReportCheat("Level");
}

}  // namespace Product
