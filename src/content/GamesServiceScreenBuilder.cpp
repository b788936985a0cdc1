/*
 * Builds one canvas with three layers, a sign-in sheet, an achievements list and a leaderboard,
 * and fills the GamesServiceScreen component with pointers to their parts. Panel makes the frame
 * that all three share, and Rows, PlayerName and CloseButton add what the two lists have in
 * common. Labels for changing data are created empty. The canvas stays inactive until all the
 * pointers are set.
 */
#include "content/GamesServiceScreenBuilder.h"

#include <string>

#include "content/menus/MenuWidgets.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/ui/GamesServiceScreen.h"

namespace Content {

using Platform::Color;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using W = Menus::MenuWidgets;
using Screen = Zelkor::Social::UI::GamesServiceScreen;

namespace {

// The service's look: slate panels, a blue band, flat buttons.
constexpr Color kShade = Color::Hex(0x0b0f16, 0.72f);
constexpr Color kPanel = Color::Hex(0x1f2633);
constexpr Color kBand = Color::Hex(0x2f6fb3);
constexpr Color kRow = Color::Hex(0x2a3343);
constexpr Color kRowAlt = Color::Hex(0x252d3b);
constexpr Color kText = Color::Hex(0xf2f5fa);
constexpr Color kMuted = Color::Hex(0xa7b1c2);
constexpr Color kPrimary = Color::Hex(0x3b8ad9);
constexpr Color kSecondary = Color::Hex(0x4a5466);
constexpr Color kUnlocked = Color::Hex(0x7ad98f);
// The texts and rows below a band are placed from this height, so changing it moves them in all
// three panels, and the close button is sized to fit inside it.
constexpr float kBandHeight = 64;

// Makes a plain coloured rectangle with a centred label that fills it. MakeButton has to run
// before the last line, which fetches the Button from the object and dereferences it unchecked.
Platform::Button& FlatButton(const std::string& name, GameObject& parent, Vector2 anchor,
                             Vector2 position, Vector2 size, const std::string& label, Color face) {
    GameObject& object = W::Node(name, parent, anchor, position, size);
    Platform::Image& image = W::AddImage(object, nullptr, true, face);
    W::MakeButton(object, image);
    W::AddText(W::Fill("Label", object), label, W::kLabelSize, kText, TextAnchor::MiddleCenter, true);
    return *object.GetComponent<Platform::Button>();
}

// A shaded full-screen layer with a centred panel under a titled band.
GameObject& Panel(const std::string& name, GameObject& root, Vector2 size, const std::string& title,
                  GameObject*& layer) {
    // The caller gets two objects: the whole layer through this reference, for the screen to hold,
    // and the panel as the return value, for placing parts on.
    layer = &W::Fill(name, root);
    W::AddImage(*layer, nullptr, true, kShade);
    GameObject& panel = W::Node("GamesPanel", *layer, W::kCenter, {0, 0}, size);
    W::AddImage(panel, nullptr, true, kPanel);
    // PlayerName finds the band by this name, so the two must stay the same.
    GameObject& band = W::Node("GamesBand", panel, W::kTop, {0, 0}, {size.x, kBandHeight});
    W::AddImage(band, nullptr, false, kBand);
    W::Label("Title", band, W::kLeft, {28, 0}, {size.x * 0.6f, kBandHeight}, title, 34, kText,
             TextAnchor::MiddleLeft, true);
    return panel;
}

// Stacks `count` rows downwards from `top`, 44 apart and 40 high, which leaves a gap of 4. For the
// achievements `top` is 80, so the first row is at -80 and the eighth at -(80 + 7 * 44) = -388, in
// a panel 470 high.
std::vector<Screen::Row> Rows(GameObject& panel, int count, float width, float top) {
    std::vector<Screen::Row> rows;
    constexpr float kHeight = 44;
    for (int i = 0; i < count; ++i) {
        GameObject& row = W::Node("GamesRow", panel, W::kTop, {0, -(top + kHeight * static_cast<float>(i))},
                                  {width, kHeight - 4});
        W::AddImage(row, nullptr, false, i % 2 == 0 ? kRow : kRowAlt);
        // The entry only points at objects that belong to the panel, so copying it into the vector
        // is cheap and the vector may be moved freely.
        Screen::Row entry;
        entry.object = &row;
        entry.title = &W::Label("RowTitle", row, W::kLeft, {18, 0}, {width * 0.65f, kHeight - 4}, "",
                                W::kBodySize, kText, TextAnchor::MiddleLeft);
        entry.value = &W::Label("RowValue", row, W::kRight, {-18, 0}, {width * 0.3f, kHeight - 4}, "",
                                W::kBodySize, kMuted, TextAnchor::MiddleRight, true);
        rows.push_back(entry);
    }
    return rows;
}

// Adds an empty name label at the right of the title band. The panel must come from Panel(),
// because the band is looked up by name and dereferenced unchecked. The offset of 86 clears the
// close button, which takes up 8 + 48 = 56 from the same edge.
Platform::Text& PlayerName(GameObject& panel, Vector2 size) {
    GameObject& band = *panel.FindChild("GamesBand");
    return W::Label("GamesPlayer", band, W::kRight, {-86, 0}, {size.x * 0.35f, kBandHeight}, "",
                    W::kSmallSize, kText, TextAnchor::MiddleRight);
}

// Sits over the band's right end but is a child of the panel. 48 high with 8 above and below fills
// the band's 64 exactly.
Platform::Button& CloseButton(GameObject& panel) {
    return FlatButton(Screen::CLOSE_BUTTON, panel, W::kTopRight, {-8, -8}, {48, 48}, "X", kSecondary);
}

}  // namespace

GameObject& GamesServiceScreenBuilder::Build() {
    GameObject* canvasObject = GameObject::Create(kName);
    Platform::RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Platform::Canvas>().SetSortingOrder(kSortingOrder);
    // Switched off before the screen component is added and on again as the last step, so the
    // component does not become active while its pointers are still unset.
    canvasObject->SetActive(false);
    auto& screen = canvasObject->AddComponent<Screen>();

    // Wider and taller than the information popup ("Signing in...") under it.
    const Vector2 sheetSize{640, 380};
    GameObject& sheet = Panel(Screen::SIGN_IN_SHEET, *canvasObject, sheetSize, "Sign in", screen.signInSheet);
    W::Label("GamesSignInText", sheet, W::kTop, {0, -kBandHeight - 48}, {580, 36},
             "Sign in to keep your achievements", W::kBodySize, kText);
    W::Label("GamesSignInText2", sheet, W::kTop, {0, -kBandHeight - 86}, {580, 36},
             "and your best score on the leaderboard.", W::kBodySize, kText);
    screen.signInPlayer = &W::Label("GamesSignInPlayer", sheet, W::kTop, {0, -kBandHeight - 142}, {580, 30},
             "", W::kSmallSize, kMuted);
    // The two buttons are 230 wide with centres 135 to either side of the middle, which leaves 40
    // between them.
    screen.cancelButton = &FlatButton(Screen::CANCEL_BUTTON, sheet, W::kBottom, {-135, 34},
                                      {230, 64}, "Cancel", kSecondary);
    screen.signInButton = &FlatButton(Screen::SIGN_IN_BUTTON, sheet, W::kBottom, {135, 34},
                                      {230, 64}, "Sign in", kPrimary);

    const Vector2 listSize{720, 470};
    GameObject& achievements = Panel(Screen::ACHIEVEMENTS_SCREEN, *canvasObject, listSize,
                                     "Achievements", screen.achievementsScreen);
    // Value labels are created in the muted colour too, so a row looks locked until its colour is
    // changed.
    screen.unlockedColor = kUnlocked;
    screen.lockedColor = kMuted;
    // The width of 720 - 48 = 672 leaves 24 free on each side, and the rows begin 16 below the
    // band.
    screen.achievementRows = Rows(achievements, kAchievementRows, listSize.x - 48, kBandHeight + 16);
    screen.achievementsPlayer = &PlayerName(achievements, listSize);
    // Both lists add their close button to the same vector; the sign-in sheet has none and is left
    // through Cancel.
    screen.closeButtons.push_back(&CloseButton(achievements));

    GameObject& leaderboard = Panel(Screen::LEADERBOARD_SCREEN, *canvasObject, listSize,
                                    "Leaderboard", screen.leaderboardScreen);
    W::Label("GamesLeaderboardHeading", leaderboard, W::kTop, {0, -kBandHeight - 22}, {listSize.x - 48, 32},
             "Your best scores", W::kSmallSize, kMuted, TextAnchor::MiddleLeft);
    // Starts lower than in the achievements list to make room for the heading, which runs from 86
    // to 118 below the top; the rows begin at 120.
    screen.leaderboardRows = Rows(leaderboard, kLeaderboardRows, listSize.x - 48, kBandHeight + 56);
    screen.leaderboardPlayer = &PlayerName(leaderboard, listSize);
    screen.closeButtons.push_back(&CloseButton(leaderboard));

    canvasObject->SetActive(true);
    return *canvasObject;
}

}  // namespace Content
