/*
 * Lays out the pause screen once, from back to front: the shade, then a panel holding the score,
 * the two ways out and the audio switches. The panel's children hang from its top or bottom edge,
 * so they slide with it and need no movables of their own. Leaving is handled by components on the
 * buttons, not by code here.
 */
#include "content/menus/PauseMenuTemplate.h"

#include "content/menus/AudioSwitches.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/GameOverScoreText.h"
#include "gameplay/ui/PauseButton.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void PauseMenuTemplate::Build(GameObject& root) {
    W::Screen(root);
    // The shade blocks presses but does not close the screen, so a stray tap cannot resume the
    // run.
    W::Dimmer(root, P::Dim, false);

    GameObject& panel = W::TitledPanel("Panel", root, W::kCenter, {0, 0}, {440, 450}, "Paused");
    W::Slide(panel, Edge::Top, Edge::Top);

    GameObject& scoreRow = W::Node("ScoreRow", panel, W::kTop, {0, -96}, {360, 44});
    W::AddImage(scoreRow, MenuArt::RowStripe({360, 44}));
    W::Label("ScoreCaption", scoreRow, W::kLeft, {18, 0}, {160, 40}, "Score", W::kBodySize,
             P::TextMuted, TextAnchor::MiddleLeft);
    GameObject& score = W::Node("ScoreValue", scoreRow, W::kRight, {-18, 0}, {180, 40});
    W::AddText(score, "0", 30, P::TextDark, TextAnchor::MiddleRight, true);
    // The format groups thousands, so a score of 12345 reads 12,345.
    score.AddComponent<Product::UI::GameOverScoreText>().format = "#,0";

    GameObject& resume = W::TextButton("ResumeButton", panel, W::kTop, {0, -158}, {320, 80},
                                       "Resume", Style::Sun, MenuArt::Icon::Play, 36);
    // Resume carries a PauseButton instead of a plain menu action, because the world has to start
    // moving again as well as the screen change.
    auto& pauseButton = resume.AddComponent<Zelkor::Gameplay::UI::PauseButton>();
    pauseButton.pauseMenu = Menu::PauseMenu;
    pauseButton.gameMenu = Menu::GameGuiMenu;

    GameObject& home = W::TextButton("HomeButton", panel, W::kTop, {0, -254}, {320, 70}, "Home",
                                     Style::Teal, MenuArt::Icon::Home);
    W::Action(home, Action::Toggle, Menu::MainMenu);

    // Both captions sit 91 units right of their switch's x (-122 to -31, 50 to 141), so move a
    // switch and its caption together.
    const float switchesY = 34;
    // The two switches side by side, each with its name on its right.
    AudioSwitches::Music(panel, {0.5f, 0}, {-122, switchesY});
    W::Label("MusicCaption", panel, {0.5f, 0}, {-31, switchesY + 20}, {90, 32}, "Music",
             W::kBodySize, P::TextDark, TextAnchor::MiddleLeft, true);
    AudioSwitches::Sound(panel, {0.5f, 0}, {50, switchesY});
    W::Label("SoundCaption", panel, {0.5f, 0}, {141, switchesY + 20}, {90, 32}, "Sound",
             W::kBodySize, P::TextDark, TextAnchor::MiddleLeft, true);
}

}  // namespace Content::Menus
