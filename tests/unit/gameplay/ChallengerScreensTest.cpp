// The challenger's widgets (name, score, picture, the group shown while there is one) and
// the button after a run that announces the next challenger.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/Picture.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "social/FakeChallengersManager.h"
#include "social/Leaderboard.h"
#include "social/ui/ChallengerNameText.h"
#include "social/ui/ChallengerProfilePicture.h"
#include "social/ui/ChallengerScoreText.h"
#include "social/ui/ChallengerUI.h"
#include "social/ui/GeneratedAvatar.h"
#include "social/ui/VictoryConditionalMenuButton.h"
#include "ui/InterstitialPopups.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace ChallengerScreenTests {

using Platform::GameObject;
using Product::GameEngine;
using Zelkor::UI::Menu;

// A 500-long first level, a roster of three (one with a picture of its own, one without a
// name), an engine whose board the tests lay out, and a menu manager with the screens the
// button leads to.
class ChallengerScreens : public RunTesting::RunWorld {
protected:
    ChallengerScreens() {
        // The first level ends at 500, which the tests below use to place a challenger inside the
        // current level or beyond it.
        Levels({{500, "sand"}, {700, "moss"}});
        // The manager creates a screen from the template registered under its path, so the screens
        // that a click can open are registered before the manager becomes active.
        for (const char* menu : {"Menus/ChallengeFriendPopup", "Menus/GameGuiMenu",
                                 "Menus/LevelsMenu", "Menus/GameOverMenu"}) {
            runtime.RegisterTemplate(menu, [](GameObject& root) {
                root.AddComponent<Zelkor::UI::ZelkorMenu>();
            });
        }
        GameObject* canvasObject = GameObject::Create("Canvas");
        manager = &Inactive<Zelkor::UI::UIManager>("Menus");
        manager->canvas = &canvasObject->AddComponent<Platform::Canvas>();
        manager->gameObject().SetActive(true);
        Inactive<Zelkor::UI::InterstitialPopups>("Interstitials").gameObject().SetActive(true);

        // The roster is filled in while the object is still inactive, so it is complete when the
        // manager comes up and the widgets can look names and pictures up in it.
        auto& challengers = Inactive<Product::FakeChallengersManager>("Challengers");
        challengers.fakeChallengers = {{"c.ayla", "Ayla", nullptr},
                                       {"c.pic", "Pic", picture},
                                       {"c.blank", "", nullptr}};
        challengers.fakeChallengerScores = {{1, 1, {1, 1, 1}, {1, 1, 1}}};
        state->FakeChallengers.emplace();  // a later launch: the roster keeps its order
        challengers.gameObject().SetActive(true);
        engine = &Inactive<GameEngine>("Engine");
        engine->gameObject().SetActive(true);
    }

    // The player with `best` and the participants; `challenger` is the current one.
    void Board(std::uint32_t best, const std::vector<std::pair<std::string, std::uint32_t>>& others,
               const std::string& challenger) {
        // The best score is written to both the state and the leaderboard so that the two agree.
        // The challenger is set directly and not fetched, so a test may name one who is not on the
        // board, such as "c.gone". Clearing lastChallengerId allows the same one to be announced
        // again.
        state->Highscore = best;
        engine->leaderboard = Zelkor::Social::Leaderboard();
        engine->leaderboard.SetPlayerScore(best);
        for (const auto& [id, score] : others) engine->leaderboard.SetScore(id, score);
        engine->challengerId = challenger;
        engine->lastChallengerId.clear();
    }

    // A widget T on a new object with a text (or an image), created.
    template <class T>
    T& WithText(const std::string& name) {
        // The object is active from the start, so a widget comes up as soon as it is added; the
        // Text has to be there before it. A widget with nothing to show may hide its object at
        // once.
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Platform::Text>();
        return object->AddComponent<T>();
    }

    // Initialised before the constructor's body runs, which puts it into the roster. The fixture
    // keeps its own reference, so a test can compare the picture by address.
    std::shared_ptr<Platform::Picture> picture = Platform::Picture::Filled(4, 4, Platform::Color{});
    Zelkor::UI::UIManager* manager = nullptr;
    GameEngine* engine = nullptr;
};

TEST_F(ChallengerScreens, TheNameIsTheRosterNameElseFriend) {
    auto& text = WithText<Product::UI::ChallengerNameText>("Name");
    text.format = "Beat {0}!";
    struct Case {
        std::string challenger;
        bool shown;
        std::string text;
    };
    // Whether the text is shown depends on there being a challenger at all, not on knowing the
    // name. An id outside the roster and an entry with an empty name both fall back to "Friend".
    const Case cases[] = {
        {"c.ayla", true, "Beat Ayla!"},
        {"fb.1234", true, "Beat Friend!"},  // a participant the roster does not know
        {"c.blank", true, "Beat Friend!"},  // a roster entry without a name
        {"", false, "Beat Friend!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenger);
        Board(100, {{"c.ayla", 300}, {"fb.1234", 200}, {"c.blank", 150}}, c.challenger);
        EXPECT_EQ(Zelkor::UI::ZelkorMenu::DrawIfNeeded(text.gameObject()), c.shown);
        // Drawn directly as well, because DrawIfNeeded returns false for the case without a
        // challenger; the text must come out right even there.
        text.OnDraw();
        EXPECT_EQ(text.GetComponent<Platform::Text>()->text(), c.text);
    }
    text.format = "no place for it";  // a format without the name shows the name alone
    Board(100, {{"c.ayla", 300}}, "c.ayla");
    EXPECT_EQ(text.GetText(), "Ayla");
}

TEST_F(ChallengerScreens, TheScoreShowsOnlyForAChallengerOnTheBoard) {
    auto& score = WithText<Product::UI::ChallengerScoreText>("Score");
    // The format groups thousands, so 1250 is shown as "1,250".
    score.format = "#,0";
    Board(100, {{"c.ayla", 1250}}, "c.ayla");
    // Drawn as its screen draws it (it hid itself when created without a challenger).
    EXPECT_TRUE(Zelkor::UI::ZelkorMenu::DrawIfNeeded(score.gameObject()));
    EXPECT_EQ(score.GetComponent<Platform::Text>()->text(), "1,250");
    EXPECT_TRUE(score.gameObject().activeSelf());

    // Two ways to have no score: no challenger at all, and an id that the board does not hold.
    for (const std::string& challenger : {std::string(), std::string("c.gone")}) {
        SCOPED_TRACE(challenger);
        Board(100, {{"c.ayla", 1250}}, challenger);
        EXPECT_FALSE(score.ShouldDraw());
        // Switched on by hand so that the effect of GetValue can be seen: when there is no score
        // it returns 0 and also switches its own object off.
        score.gameObject().SetActive(true);
        EXPECT_EQ(score.GetValue(), 0);
        EXPECT_FALSE(score.gameObject().activeSelf());  // it hid itself
    }
}

TEST_F(ChallengerScreens, AScorePassedByTheScreenIsShownInsteadOfTheBoards) {
    auto& score = WithText<Product::UI::ChallengerScoreText>("Score");
    Board(100, {{"c.ayla", 1250}}, "c.ayla");
    score.gameObject().SetActive(true);
    // The screen passes the score as text. 1200 differs from the 1250 on the board, so the result
    // shows which source was used; no format is set here, so the digits come out ungrouped.
    score.Init(Zelkor::UI::MenuParameters{{GameEngine::CHALLENGER_SCORE_PARAMETER, "1200"}});
    EXPECT_EQ(score.GetComponent<Platform::Text>()->text(), "1200");
    // The whole text has to be a number. "12x" is not read as 12 but ignored, and the board's 1250
    // is used.
    score.Init(Zelkor::UI::MenuParameters{{GameEngine::CHALLENGER_SCORE_PARAMETER, "12x"}});
    EXPECT_EQ(score.GetValue(), 1250);  // not a number: the board's
    // Init without parameters gives the board's score too, so an earlier 1200 does not linger.
    score.Init(std::nullopt);
    EXPECT_EQ(score.GetValue(), 1250);
}

TEST_F(ChallengerScreens, TheGroupIsShownWhileThereIsAChallengerToRace) {
    auto& group = GameObject::Create("Group")->AddComponent<Product::UI::ChallengerUI>();
    auto& other = GameObject::Create("Other")->AddComponent<Product::UI::ChallengerUI>();
    // The second group is the opposite of the first, so in every case below exactly one of the two
    // is to be drawn.
    other.showIfNoChallenger = true;
    struct Case {
        const char* what;
        std::string challenger;
        std::uint32_t score;
        bool racing;
    };
    // The player's best is 100 and the level ends at 500. A score of 300 lies between them and can
    // be raced, 600 is past the end of the level, and 90 is below the best.
    const Case cases[] = {
        {"a challenger above the best, in the level", "c.ayla", 300, true},
        {"no challenger", "", 300, false},
        {"a challenger in the next level", "c.ayla", 600, false},
        {"a challenger already beaten", "c.ayla", 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board(100, {{"c.ayla", c.score}}, c.challenger);
        EXPECT_EQ(group.ShouldDraw(), c.racing);
        EXPECT_EQ(other.ShouldDraw(), !c.racing);
    }
    // The board is laid out as in the first case, where the group was shown, so the refusal comes
    // from isEnabled alone.
    group.isEnabled = false;
    Board(100, {{"c.ayla", 300}}, "c.ayla");
    EXPECT_FALSE(group.ShouldDraw());
}

TEST_F(ChallengerScreens, ThePictureIsTheRostersOrAGeneratedFaceElseThePlaceholder) {
    GameObject* object = GameObject::Create("Picture");
    // Inactive until the placeholder is on the image, because the widget later goes back to the
    // sprite that the image had at the start.
    object->SetActive(false);
    auto& image = object->AddComponent<Platform::Image>();
    Platform::Shape dot;
    dot.Add(Platform::Shape::Circle({0, 0}, 1, Platform::Color::White()));
    const auto placeholder = Platform::Sprite::FromShape(dot, "placeholder");
    image.SetSprite(placeholder);
    auto& face = object->AddComponent<Product::UI::ChallengerProfilePicture>();
    Board(100, {{"c.ayla", 300}, {"c.pic", 200}, {"fb.1", 150}}, "c.ayla");
    object->SetActive(true);  // shown: refreshed at once
    // Compares the sprites themselves: the generator returns the same sprite again for the same
    // id, so the widget's and the test's are one object.
    EXPECT_EQ(image.sprite(), Product::UI::GeneratedAvatar::For("c.ayla"));

    engine->challengerId = "c.pic";
    face.OnDraw();
    ASSERT_NE(image.sprite(), nullptr);
    // A roster entry with its own picture gets a sprite made around that picture, so the picture
    // inside is compared and not the sprite.
    EXPECT_EQ(image.sprite()->picture(), picture.get());

    // Neither "fb.1", which is on the board but not in the roster, nor an empty id has a face. The
    // image was showing Pic's picture just before, so the placeholder has to be put back and not
    // merely left in place.
    for (const char* nobody : {"fb.1", ""}) {
        engine->challengerId = nobody;
        face.OnDraw();
        EXPECT_EQ(image.sprite(), placeholder) << nobody;
    }
}

TEST(GeneratedAvatar, EachRosterFaceIsItsOwnAndComesBackTheSame) {
    // A look is stored as the list of its parts. Two equal looks would fall together in the set
    // and make it smaller than the roster, so equal sizes mean that every face differs.
    std::set<std::vector<int>> looks;
    for (const Product::FakeChallenger& c : Product::FakeChallengersManager::DefaultRoster()) {
        const auto look = Product::UI::GeneratedAvatar::LookOf(c.id);
        looks.insert({look.background, look.skin, look.hair, look.hairColor, look.eyes,
                      look.mouth, look.extra});
        // Asking twice must give the same look: it follows from the id alone, so a challenger
        // keeps the same face wherever it is shown.
        EXPECT_EQ(Product::UI::GeneratedAvatar::LookOf(c.id), look);
    }
    EXPECT_EQ(looks.size(), Product::FakeChallengersManager::DefaultRoster().size());
    // The badge's colour alone already tells most of them apart.
    std::set<int> backgrounds;
    for (const Product::FakeChallenger& c : Product::FakeChallengersManager::DefaultRoster()) {
        backgrounds.insert(Product::UI::GeneratedAvatar::LookOf(c.id).background);
    }
    // A lower bound and not the roster's size, since background colours may repeat as long as the
    // whole looks differ.
    EXPECT_GE(backgrounds.size(), 5u);

    const auto sprite = Product::UI::GeneratedAvatar::For("challenger.ayla", 96);
    // The second call returns the very same sprite and does not draw a new one, while another id
    // of the same size gets its own.
    EXPECT_EQ(Product::UI::GeneratedAvatar::For("challenger.ayla", 96), sprite);
    EXPECT_NE(Product::UI::GeneratedAvatar::For("challenger.borin", 96), sprite);
    // The second argument is the side of the square. The sprite is 96 by 96 with its lower corner
    // at the origin, so nothing of the face reaches outside that square.
    EXPECT_FLOAT_EQ(sprite->size().x, 96);
    EXPECT_FLOAT_EQ(sprite->size().y, 96);
    EXPECT_FLOAT_EQ(sprite->min().x, 0);
    EXPECT_FLOAT_EQ(sprite->min().y, 0);
}

// After a failed run the button announces a new challenger on its way to the next run;
// after a run that reached the temple it leads to the level map and announces nothing.
TEST_F(ChallengerScreens, TheButtonAfterARunAnnouncesTheChallengerOnlyAfterAFailedRun) {
    // One run serves both cases; the loop just changes completedLevel, which the button looks at
    // when it is clicked.
    GameObject* runObject = GameObject::Create("Run");
    auto& run = runObject->AddComponent<Product::GameImpl>();
    struct Case {
        bool completedLevel;
        Menu leadsTo;
        Menu pending;
        std::size_t announced;
    };
    // After a completed run the click leads to the level map with nothing pending. After a failed
    // one it leads to the next run, with the challenge popup first and one event sent.
    for (const Case& c : {Case{true, Menu::LevelsMenu, Menu::None, 0},
                          Case{false, Menu::GameGuiMenu, Menu::ChallengeFriendPopup, 1}}) {
        SCOPED_TRACE(c.completedLevel);
        // The event queue is static and the manager is shared by both cases, so both are emptied
        // to let each case count from zero.
        Zelkor::Reporting::BI::eventsQueue.clear();
        manager->interstitialPopup = Menu::None;
        Board(100, {{"c.ayla", 300}}, "c.ayla");
        run.completedLevel = c.completedLevel;

        GameObject* object = GameObject::Create("PlayAgainButton");
        // Inactive until the action and both menus are set, so the button does not come up half
        // configured.
        object->SetActive(false);
        auto& click = object->AddComponent<Platform::Button>();
        auto& button = object->AddComponent<Product::UI::VictoryConditionalMenuButton>();
        button.action = Zelkor::UI::UIManager::MenuAction::Toggle;
        button.menu = Menu::GameGuiMenu;
        // On a completed run the click puts this menu in the place of button.menu, which is why
        // the check after the click reads button.menu. On a failed run button.menu keeps
        // GameGuiMenu.
        button.conditionalMenu = Menu::LevelsMenu;
        object->SetActive(true);
        Frames(1);

        click.Click();
        EXPECT_EQ(button.menu, c.leadsTo);
        // The challenge is pending, or already up when nothing had to move out first.
        const Menu popup = manager->popups.empty() ? manager->interstitialPopup
                                                   : manager->popups.back();
        EXPECT_EQ(popup, c.pending);
        // Without a challenge the manager goes straight to the target, which is then currentMenu.
        // With one, the popup comes first and the target waits in menuAfterInterstitial, here
        // GameGuiMenu.
        EXPECT_EQ(c.pending == Menu::None ? manager->currentMenu : manager->menuAfterInterstitial,
                  c.leadsTo);
        EXPECT_EQ(Events("FBChallenger").size(), c.announced);
        // A popup left open would be the one that popups.back() finds in a following case, and the
        // old button would stay in the scene, so both are removed.
        manager->HideAllPopups();
        Platform::GameObject::DestroyImmediate(object);
    }
}

}  // namespace ChallengerScreenTests
