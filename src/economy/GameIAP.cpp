#include "economy/GameIAP.h"

namespace Product::InAppPurchase {

Platform::Event<> GameIAP::OnDoubleGemsPurchased;
Platform::Event<std::uint32_t> GameIAP::OnGemsPurchased;
Platform::Event<const std::string&> GameIAP::OnWeaponPurchased;
Platform::Event<const std::string&> GameIAP::OnSuitPurchased;
Platform::Event<> GameIAP::OnStarterPackPurchased;

void GameIAP::GrantCoins(std::uint32_t) {}

void GameIAP::UpdatePurchasesInState() {}

void GameIAP::GrantProduct(const std::string&) {}

}  // namespace Product::InAppPurchase
