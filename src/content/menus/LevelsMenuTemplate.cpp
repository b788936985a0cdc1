#include "content/menus/LevelsMenuTemplate.h"

#include <string>
#include <vector>

#include "content/menus/CarouselStrip.h"
#include "content/menus/LevelsArt.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PointerLane.h"
#include "gameplay/ui/product/LevelButton.h"
#include "gameplay/ui/product/LevelsList.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/ui/FriendPointer.h"
#include "social/ui/LeaderboardList.h"
#include "social/ui/LeaderboardProfilePicture.h"
#include "ui/MagnifyAtCenter.h"
#include "ui/MenuButton.h"
#include "ui/UIScroller.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;
using L = LevelsMenuTemplate;

namespace {

constexpr Vector2 kCard{L::kCardWidth, 176};
constexpr float kStripHeight = 390;
// Heights in the strip, from its centre: the cards below, the map's road above them.
constexpr float kCardsY = -92;
constexpr float kRoadY = 40;
constexpr Vector2 kPin{46, 58};
// The pointers' feet: on the road, or raised on a stem for every other rank.
constexpr float kGroundY = kRoadY + 5;
constexpr float kRaisedY = kGroundY + 58;
// The name plate's top from the pointer's top: above a raised pointer, under the road for
// one standing on it.
constexpr float kPlateHeight = 26;
constexpr float kPlateWidth = 100;
constexpr float kRaisedPlateY = kPlateHeight;
constexpr float kGroundPlateY = -(kPin.y + 12);

// One level card on a slot: the face, its number and start, the chosen marker, and the
// button (open levels) or the lock (locked ones).
void Card(GameObject& slot, int number) {
    GameObject& card = W::Node("Card", slot, W::kCenter, {0, 0}, kCard);
    auto& level = card.AddComponent<Product::UI::LevelButton>();
    auto& magnify = card.AddComponent<Zelkor::UI::MagnifyAtCenter>();
    magnify.shouldOffsetByDistance = false;

    // Open: the face is the button. Locked: a stone face that only takes drags.
    GameObject& button = W::Fill("LevelButton" + std::to_string(number), card);
    Platform::Image& face = W::AddImage(button, LevelsArt::Card(kCard, false), true);
    W::MakeButton(button, face);
    level.levelButton = &W::Action(button, Action::None);
    GameObject& locked = W::Fill("Locked", card);
    W::AddImage(locked, LevelsArt::Card(kCard, true), true);
    W::Picture("Padlock", locked, W::kBottom, {0, 40}, {34, 34}, LevelsArt::Padlock(34));
    locked.SetActive(false);
    level.locked = &locked;

    W::Label("Caption", card, W::kTop, {0, -8}, {140, 26}, "LEVEL", W::kSmallSize, P::TextLight,
             TextAnchor::MiddleCenter, true);
    level.levelNumberText = &W::Label("Number", card, W::kTop, {0, -40}, {140, 62}, "1", 56,
                                      P::TextDark, TextAnchor::MiddleCenter, true);
    level.distance = &W::Label("Distance", card, W::kBottom, {0, 12}, {140, 28}, "0 M",
                               W::kSmallSize, P::TextDark, TextAnchor::MiddleCenter, true);

    GameObject& chosen = W::Node("Chosen", card, W::kCenter, {0, 0}, kCard + Vector2{16, 16});
    W::AddImage(chosen, LevelsArt::ChosenRing(kCard + Vector2{16, 16}));
    chosen.SetActive(false);
    level.selected = &chosen;
}

// The button of a slot given level `index` + 1 takes that level's name, so scripts and
// players press a level by its number wherever the strip stands.
void NameAfterLevel(Platform::RectTransform* chunk, int index) {
    if (auto* level = chunk->gameObject().GetComponentInChildren<Product::UI::LevelButton>(true)) {
        if (level->levelButton != nullptr)
            level->levelButton->gameObject().SetName("Level" + std::to_string(index + 1));
    }
}

// The pointer's parts: its pin, the picture in it and the name over it.
Product::UI::FriendPointer& Pointer(GameObject& root, bool player) {
    PointerLane* lane = nullptr;
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetAnchorMin(W::kCenter);
    rect.SetAnchorMax(W::kCenter);
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta(kPin);
    rect.SetAnchoredPosition({0, kGroundY});
    auto& pointer = root.AddComponent<Product::UI::FriendPointer>();
    // The map measures each level from its card's centre to the next card's, so a level's
    // racers spread over the whole spacing rather than the narrow gap between two cards.
    pointer.level1X = 0;
    pointer.levelButtonWidth = 0;
    pointer.levelsXDistance = static_cast<int>(L::kSpacing);
    pointer.advanceTime = 1.5f;
    if (!player) {
        // After the pointer, so it knows where the pointer stands.
        lane = &root.AddComponent<PointerLane>();
        lane->groundY = kGroundY;
        lane->raisedY = kRaisedY;
        lane->groundPlateY = kGroundPlateY;
        lane->raisedPlateY = kRaisedPlateY;
        lane->minGap = kPlateWidth + 4;
        GameObject& stem =
            W::Node("Stem", root, W::kBottom, {0.5f, 1}, {0, 4}, {4, kRaisedY - kGroundY + 4});
        W::AddImage(stem, nullptr, false, P::PanelRim);
        stem.SetActive(false);
        lane->stem = &stem;
    }

    W::AddImage(root, LevelsArt::Pin(kPin, false));
    GameObject& frame = W::Fill("Frame", root);
    W::AddImage(frame, LevelsArt::Pin(kPin, true));
    frame.SetActive(player);
    pointer.playerFrame = &frame;

    GameObject& face = W::Node("Picture", root, W::kTop, {0, -5}, {kPin.x - 10, kPin.x - 10});
    W::AddImage(face, nullptr, false);
    pointer.picture = &face.AddComponent<Product::UI::LeaderboardProfilePicture>();

    GameObject& plate =
        W::Node("NamePlate", root, W::kTop, {0, kGroundPlateY}, {kPlateWidth, kPlateHeight});
    W::AddImage(plate, MenuArt::Plate({kPlateWidth, kPlateHeight}));
    if (lane != nullptr) lane->namePlate = &plate;
    pointer.nameText = &W::Label("Name", plate, W::kCenter, {0, 0}, {kPlateWidth - 4, kPlateHeight},
                                 player ? "You" : "", 18, player ? P::Accent : P::TextLight,
                                 TextAnchor::MiddleCenter, true);
    return pointer;
}

}  // namespace

void LevelsMenuTemplate::BuildPointer(GameObject& root) {
    Pointer(root, false);
}

void LevelsMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);

    GameObject& heading = W::Node("Heading", root, W::kTop, {0, -8}, {700, 56});
    W::ShadowedLabel("Title", heading, W::kCenter, {0, 0}, {700, 56}, "Choose your level", 40,
                     P::TextLight, TextAnchor::MiddleCenter);
    W::Slide(heading, Edge::Top, Edge::Top);

    CarouselStrip carousel(root, {0, 12}, {960, kStripHeight}, "Levels");
    GameObject& row = *carousel.row;

    // The map scrolls with the cards: level k's button is at x = (k - 1) * kSpacing.
    const int levels =
        Product::LevelsConfig::instance != nullptr ? Product::LevelsConfig::LevelCount() : 12;
    GameObject& map = W::Node("Map", row, W::kCenter, {0, 0}, {0, 0});
    const float roadLength = kSpacing * static_cast<float>(levels - 1) + 14;
    GameObject& road = W::Node("Road", map, W::kCenter, {0, 0.5f}, {-7, kRoadY}, {roadLength, 14});
    W::AddImage(road, LevelsArt::Road(roadLength, kSpacing));
    GameObject& mine = W::Node("PlayerPointer", map, W::kCenter, {0, 0}, kPin);
    auto& list = map.AddComponent<Product::UI::LeaderboardList>();
    list.friendPointerPrefab =
        std::string(Zelkor::UI::ZelkorMenu::SHARED_PREFABS_FOLDER) + "/" + kPointerName;
    list.playerPointer = &Pointer(mine, true);

    std::vector<Platform::RectTransform*> slots;
    for (int i = 0; i < kCards; ++i) {
        GameObject& slot = W::Node("Slot" + std::to_string(i + 1), row, W::kCenter,
                                   {kSpacing * static_cast<float>(i - kCards / 2), kCardsY}, kCard);
        slots.push_back(&Platform::RectTransform::Of(slot));
        Card(slot, i + 1);
    }
    carousel.Scroll(slots).OnChunkMoved.Add(&NameAfterLevel);
    carousel.Complete(row.AddComponent<Product::UI::LevelsList>(), 0.82f, kSpacing * 1.4f);

    GameObject& back = W::TextButton("BackButton", root, W::kBottomLeft, {36, 22}, {200, 68},
                                     "Back", Style::Teal, MenuArt::Icon::Back, 30);
    W::Action(back, Action::Back);
    W::Slide(back, Edge::Bottom, Edge::Bottom);
    GameObject& play = W::TextButton("PlayButton", root, W::kBottom, {0, 18}, {300, 84}, "Play",
                                     Style::Sun, MenuArt::Icon::Play, 44);
    W::Action(play, Action::Toggle, Menu::GameGuiMenu);
    W::Slide(play, Edge::Bottom, Edge::Bottom);
}

}  // namespace Content::Menus
