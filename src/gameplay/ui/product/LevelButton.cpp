/*
 * Binds one level card to the player's progress and handles its click. Configure sets the level
 * number that the other methods depend on; until then it is 0, and the card counts as neither
 * selected nor owned. The game state is read on each query, while the visible marker, button and
 * lock change only when Configure runs.
 */
#include "gameplay/ui/product/LevelButton.h"

#include "gameplay/GameEngine.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "ui/MenuButton.h"
#include "ui/TextFormat.h"
#include "ui/UIManager.h"

namespace Product::UI {

bool LevelButton::isSelected() const {
    const auto& state = Zelkor::GameState::instance;
    // The check for a positive number comes before the cast, which would turn a negative one into
    // a huge level.
    return state != nullptr && levelNumber > 0 &&
           state->CurrentLevel == static_cast<std::uint32_t>(levelNumber);
}

bool LevelButton::isOwned() const {
    const auto& state = Zelkor::GameState::instance;
    return state != nullptr && levelNumber > 0 &&
           state->LastLevel >= static_cast<std::uint32_t>(levelNumber);
}

void LevelButton::Configure(int index) {
    levelNumber = index + 1;
    productId = "level" + std::to_string(levelNumber);
    if (levelNumberText != nullptr) levelNumberText->SetText(std::to_string(levelNumber));
    if (distance != nullptr && LevelsConfig::instance != nullptr) {
        distance->SetText(Zelkor::UI::TextFormat::FormatNumber(
                              LevelsConfig::GetDistanceToLevel(levelNumber - 1), "#,0") +
                          " M");
    }
    if (selected != nullptr) selected->SetActive(isSelected());
    // With LastLevel 3, cards 1 to 3 show the button and card 4 shows the lock.
    const bool owned = isOwned();
    if (levelButton != nullptr) levelButton->gameObject().SetActive(owned);
    if (locked != nullptr) locked->SetActive(!owned);
}

void LevelButton::Awake() {
    ListItem::Awake();
    // Both live in the same card, so the step needs no removal.
    if (levelButton != nullptr) levelButton->beforeCallback.Add([this] { BeforeClick(); });
}

void LevelButton::BeforeClick() {
    // Selecting comes first, so the challenger step below runs with this level already chosen.
    if (isOwned()) ItemSelected();
    if (GameEngine::instance != nullptr) GameEngine::instance->SetChallengerInterstitialPopup();
    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    data->Set("id", productId);
    data->Set("menu", Zelkor::UI::UIManager::instance != nullptr
                          ? Zelkor::UI::UIManager::instance->currentMenu
                          : Zelkor::UI::Menu::None);
    Zelkor::Reporting::BI::Event("click", data);
}

void LevelButton::OnSelected() {
    if (Zelkor::GameState::instance != nullptr && levelNumber > 0)
        Zelkor::GameState::instance->CurrentLevel = static_cast<std::uint32_t>(levelNumber);
}

}  // namespace Product::UI
