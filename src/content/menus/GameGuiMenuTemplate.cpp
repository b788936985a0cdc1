#include "content/menus/GameGuiMenuTemplate.h"

#include "content/menus/CinematicDistanceLabel.h"
#include "content/menus/LiveDrawables.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "content/menus/TutorialOverlay.h"
#include "economy/ui/GameCoinsCounter.h"
#include "economy/ui/GameHighscore.h"
#include "economy/ui/GameScoreCounter.h"
#include "economy/ui/HighScoreText.h"
#include "gameplay/ui/GameInputCapture.h"
#include "gameplay/ui/GameStarter.h"
#include "gameplay/ui/PauseButton.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/ui/ChallengerNameText.h"
#include "social/ui/ChallengerProfilePicture.h"
#include "social/ui/ChallengerScoreText.h"
#include "social/ui/ChallengerUI.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

void GameGuiMenuTemplate::Build(GameObject& root) {
    // The tutorial overlay is a shared part drawn behind the screen: drawn first, it
    // decides whether this is a tutorial run before the run starts.
    W::Screen(root).sharedPrefabsBehind.emplace_back(TutorialOverlay::kName);

    // First of the screen's drawables, so the run is started (and reset) before the
    // run's badges are asked whether they show.
    GameObject& starter = W::Node("GameStarter", root, W::kCenter, {0, 0}, {0, 0});
    starter.AddComponent<Zelkor::Gameplay::UI::GameStarter>();

    // The touch surface: an invisible full-screen image that takes the pointers.
    GameObject& inputGroup = W::Fill("InputGroup", root);
    inputGroup.AddComponent<Platform::CanvasGroup>();
    GameObject& inputArea = W::Fill("InputArea", inputGroup);
    W::AddImage(inputArea, nullptr, true, Platform::Color::Clear());
    inputArea.AddComponent<Zelkor::Gameplay::UI::GameInputCapture>();

    // The score, top left.
    GameObject& scorePlate = W::Node("ScorePlate", root, W::kTopLeft, {18, -16}, {230, 74});
    W::AddImage(scorePlate, MenuArt::Plate({230, 74}));
    W::Label("ScoreCaption", scorePlate, W::kTopLeft, {18, -6}, {200, 24}, "Score", 19,
             P::TextLightMuted, TextAnchor::MiddleLeft);
    GameObject& score = W::Node("ScoreCounter", scorePlate, W::kBottomLeft, {18, 4}, {200, 44});
    W::AddText(score, "0", 38, P::TextLight, TextAnchor::MiddleLeft, true);
    auto& scoreCounter = score.AddComponent<Product::UI::GameScoreCounter>();
    scoreCounter.format = "#,0";
    scoreCounter.gainPercentPerSec = 8;
    W::Slide(scorePlate, Edge::Top, Edge::Top);

    // The best score to beat, under it.
    GameObject& best = W::Node("BestScore", root, W::kTopLeft, {18, -96}, {230, 42});
    best.AddComponent<Product::UI::GameHighscore>();
    W::AddImage(best, MenuArt::Plate({230, 42}));
    W::Picture("Cup", best, W::kLeft, {10, 0}, {32, 32}, MenuArt::Trophy(32));
    W::Label("BestCaption", best, W::kLeft, {50, 0}, {70, 30}, "Best", 20, P::TextLightMuted,
             TextAnchor::MiddleLeft);
    GameObject& bestValue = W::Node("BestValue", best, W::kRight, {-14, 0}, {110, 32});
    W::AddText(bestValue, "0", 24, P::Accent, TextAnchor::MiddleRight, true);
    bestValue.AddComponent<Product::UI::HighScoreText>().format = "#,0";
    W::Slide(best, Edge::Top, Edge::Top);
    root.AddComponent<LiveDrawables>().targets.push_back(&best);

    // Whom the run races, in the best score's place: shown while there is a challenger,
    // when the best-score marker is not.
    GameObject& challenger = W::Node("Challenger", root, W::kTopLeft, {18, -96}, {230, 58});
    challenger.AddComponent<Product::UI::ChallengerUI>();
    W::AddImage(challenger, MenuArt::Plate({230, 58}));
    GameObject& face = W::Node("ChallengerPicture", challenger, W::kLeft, {6, 0}, {48, 48});
    W::AddImage(face, PopupParts::NoPicture(48));
    face.AddComponent<Product::UI::ChallengerProfilePicture>();
    GameObject& name = W::Node("ChallengerName", challenger, W::kTopLeft, {62, -4}, {160, 24});
    W::AddText(name, "", 19, P::TextLightMuted, TextAnchor::MiddleLeft);
    name.AddComponent<Product::UI::ChallengerNameText>().format = "Beat {0}";
    GameObject& target = W::Node("ChallengerScore", challenger, W::kBottomLeft, {62, 3}, {160, 30});
    W::AddText(target, "0", 24, P::Accent, TextAnchor::MiddleLeft, true);
    target.AddComponent<Product::UI::ChallengerScoreText>().format = "#,0";
    W::Slide(challenger, Edge::Top, Edge::Top);

    // The run's gems, top right beside the pause button.
    GameObject& gems = W::Node("GemsPlate", root, W::kTopRight, {-110, -16}, {170, 74});
    W::AddImage(gems, MenuArt::Plate({170, 74}));
    W::Picture("Gem", gems, W::kLeft, {10, 0}, {50, 50}, MenuArt::Gem(50));
    GameObject& gemCount = W::Node("GemsCounter", gems, W::kRight, {-16, 0}, {100, 50});
    W::AddText(gemCount, "0", 38, P::TextLight, TextAnchor::MiddleRight, true);
    auto& gemsCounter = gemCount.AddComponent<Product::UI::GameCoinsCounter>();
    gemsCounter.format = "#,0";
    gemsCounter.gainPerSec = 30;
    W::Slide(gems, Edge::Top, Edge::Top);

    GameObject& pause = W::IconButton("PauseButton", root, W::kTopRight, {-16, -14}, 76,
                                      MenuArt::ButtonStyle::Teal, MenuArt::Icon::Pause);
    auto& pauseButton = pause.AddComponent<Zelkor::Gameplay::UI::PauseButton>();
    pauseButton.pauseMenu = Menu::PauseMenu;
    pauseButton.gameMenu = Menu::GameGuiMenu;
    W::Slide(pause, Edge::Right, Edge::Right);

    // Last, so it draws over the panels: the start cinematic's distance text, at its place
    // in the world.
    GameObject& distance = W::Node("CinematicDistance", root, W::kCenter, {0, 0}, {400, 80});
    Platform::Text& distanceText =
        W::AddText(distance, "", W::kLabelSize, P::TextLight, TextAnchor::MiddleCenter, true);
    distanceText.SetEnabled(false);
    distance.AddComponent<CinematicDistanceLabel>();
}

}  // namespace Content::Menus
