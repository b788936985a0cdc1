#include <gtest/gtest.h>

#include <string>

#include "../GameImplTestSupport.h"
#include "gameplay/GameEngine.h"
#include "gameplay/ui/product/LevelButton.h"
#include "gameplay/ui/product/LevelsList.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/Leaderboard.h"
#include "ui/InterstitialCancelerButton.h"
#include "ui/InterstitialPopups.h"
#include "ui/MenuButton.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace LevelButtonTests {

using Platform::GameObject;
using Product::UI::LevelButton;
using Zelkor::UI::Menu;

// A level card as the levels screen builds one, over a table of 1,500 / 700 / 900 / 400 with
// three levels unlocked, and a menu manager. The card's menu button carries a popup
// canceller that drops a pending rate-us popup; it is created before the card, as a
// button made ahead of its card would be.
class LevelCard : public RunTesting::RunWorld {
protected:
    LevelCard() {
        Levels({{1500, "sand"}, {700, "moss"}, {900, "ice"}, {400, "ash"}});
        state->LastLevel = 3;
        state->CurrentLevel = 1;
        GameObject* canvasObject = GameObject::Create("Canvas");
        manager = &Inactive<Zelkor::UI::UIManager>("Menus");
        manager->canvas = &canvasObject->AddComponent<Platform::Canvas>();
        manager->gameObject().SetActive(true);
        manager->currentMenu = Menu::LevelsMenu;

        GameObject* buttonObject = GameObject::Create("LevelButton");
        buttonObject->SetActive(false);
        buttonObject->AddComponent<Platform::Button>();
        menuButton = &buttonObject->AddComponent<Zelkor::UI::MenuButton>();
        auto& canceller = buttonObject->AddComponent<Zelkor::UI::InterstitialCancelerButton>();
        canceller.cancelType = Zelkor::UI::InterstitialCancelerButton::CancelType::blacklist;
        canceller.interstitials = {Menu::RateUsPopup};
        buttonObject->SetActive(true);

        GameObject* slot = GameObject::Create("Slot");
        Platform::RectTransform::Of(*slot);
        GameObject* card = GameObject::Create("Card", slot);
        card->SetActive(false);
        button = &card->AddComponent<LevelButton>();
        button->levelButton = menuButton;
        button->locked = GameObject::Create("Locked", card);
        button->selected = GameObject::Create("Selected", card);
        button->levelNumberText =
            &GameObject::Create("Number", card)->AddComponent<Platform::Text>();
        button->distance = &GameObject::Create("Distance", card)->AddComponent<Platform::Text>();
        card->SetActive(true);
    }

    Zelkor::UI::UIManager* manager = nullptr;
    Zelkor::UI::MenuButton* menuButton = nullptr;
    LevelButton* button = nullptr;
};

TEST_F(LevelCard, ALevelShowsItsNumberItsStartAndWhetherItIsOpen) {
    struct Case {
        int index;
        const char* id;
        const char* number;
        const char* distance;
        bool open;
        bool current;
    };
    for (const Case& c :
         {Case{0, "level1", "1", "0 M", true, true}, Case{1, "level2", "2", "1,500 M", true, false},
          Case{2, "level3", "3", "2,200 M", true, false},
          Case{3, "level4", "4", "3,100 M", false, false}}) {
        SCOPED_TRACE(c.id);
        button->Configure(c.index);
        EXPECT_EQ(button->levelNumber, c.index + 1);
        EXPECT_EQ(button->productId, c.id);
        EXPECT_EQ(button->levelNumberText->text(), c.number);
        EXPECT_EQ(button->distance->text(), c.distance);
        EXPECT_EQ(button->isOwned(), c.open);
        EXPECT_EQ(menuButton->gameObject().activeSelf(), c.open);
        EXPECT_EQ(button->locked->activeSelf(), !c.open);
        EXPECT_EQ(button->selected->activeSelf(), c.current);
    }
}

// Clicking an open level makes it the level of the next run and reports the click, and the
// canceller's step on the same button still runs: the pending rate-us popup is dropped.
TEST_F(LevelCard, ClickingAnOpenLevelChoosesItAndKeepsTheButtonsOtherSteps) {
    button->Configure(1);
    manager->interstitialPopup = Menu::RateUsPopup;
    Frames(1);  // the button's action is built
    menuButton->OnClick();
    EXPECT_EQ(state->CurrentLevel, 2u);
    EXPECT_TRUE(button->selected->activeSelf());
    EXPECT_EQ(Zelkor::UI::InterstitialPopups::GetCurrentlySetPopup(), Menu::None);
    auto clicks = Events("click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->Get("id").ToString(), "level2");
    EXPECT_EQ(clicks[0]->Get("menu").ToString(), "LevelsMenu");
}

// The challenger is looked at once the level is chosen: one whose score lies in the level
// just chosen is announced, with the challenge popup waiting for the next menu change.
TEST_F(LevelCard, ChoosingALevelAnnouncesAChallengerOfThatLevel) {
    runtime.RegisterTemplate("Menus/ChallengeFriendPopup",
                             [](GameObject& root) { root.AddComponent<Zelkor::UI::ZelkorMenu>(); });
    Inactive<Zelkor::UI::InterstitialPopups>("Interstitials").gameObject().SetActive(true);
    Challengers();
    auto& engine = Inactive<Product::GameEngine>("Engine");
    engine.gameObject().SetActive(true);
    Frames(1);
    state->Highscore = 1600;  // in level 2 (1,500 to 2,200)
    engine.leaderboard = Zelkor::Social::Leaderboard();
    engine.leaderboard.SetPlayerScore(1600);
    engine.leaderboard.SetScore("rival", 1900);
    engine.challengerId = "rival";
    engine.lastChallengerId.clear();

    button->Configure(1);
    menuButton->OnClick();
    EXPECT_EQ(Zelkor::UI::InterstitialPopups::GetCurrentlySetPopup(), Menu::ChallengeFriendPopup);
    EXPECT_EQ(engine.lastChallengerId, "rival");
    EXPECT_EQ(Events("FBChallenger").size(), 1u);
}

TEST_F(LevelCard, ALockedLevelIsNeverChosen) {
    button->Configure(3);
    button->BeforeClick();
    EXPECT_EQ(state->CurrentLevel, 1u);
    EXPECT_FALSE(button->selected->activeSelf());
    EXPECT_EQ(Events("click").size(), 1u);
}

TEST_F(LevelCard, TheListHasOneItemPerLevelAndStandsOnTheCurrentLevel) {
    GameObject* holder = GameObject::Create("List");
    auto& list = holder->AddComponent<Product::UI::LevelsList>();
    EXPECT_EQ(list.GetItemsCount(), 4);
    state->CurrentLevel = 3;
    EXPECT_EQ(list.GetCurrentIndex(), 2);
}

}  // namespace LevelButtonTests
