#include <gtest/gtest.h>

#include <string>

#include "MenuScreensWorld.h"
#include "content/SkeletonLibrary.h"
#include "economy/GameShop.h"
#include "economy/ui/SuitPreview.h"
#include "platform/canvas/SkeletonGraphic.h"
#include "platform/canvas/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace MenuScreenTests {

// The weapons and suits screens over the shipped catalogue and the sandbox store, for a
// player who owns the starting items, the scattergun and the knight's suit.
class ShopScreens : public MenuScreensWorld {
protected:
    ShopScreens() {
        GameObject::Create("Shop")->AddComponent<Product::GameShop>();
        state->CurrentWeapon = Id("normal");
        state->CurrentSuit = Id("suitnormal");
        Zelkor::GameState::OwnedWeapons = {Id("normal"), Id("scattergun")};
        Zelkor::GameState::OwnedSuits = {Id("suitnormal"), Id("suitknight")};
    }
    ~ShopScreens() override {
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
    }
    static std::string Id(const char* suffix) { return Product::GameShop::ProductId(suffix); }
    std::string LabelOf(Menu menu, const std::string& button) const {
        const GameObject* label = Get(menu, button).FindChild("Label");
        return label != nullptr ? label->GetComponent<Platform::Text>()->text() : "";
    }
    // Whether the child `part` of the card `card` is shown.
    bool CardShows(Menu menu, const std::string& card, const char* part) const {
        const GameObject* child = Get(menu, card).FindChild(part);
        return child != nullptr && child->activeInHierarchy();
    }
    // A finger dragging the carousel by `dx` pixels from its centre, in small moves.
    void DragCarousel(Menu menu, float dx) {
        const Vector2 from = CenterOf(Get(menu, "Carousel"));
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, from});
        Frames(1);
        for (int i = 1; i <= 12; ++i) {
            const Vector2 at{from.x + dx * static_cast<float>(i) / 12, from.y};
            runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Move, at});
            Frames(1);
        }
        runtime.input().Queue(
            Platform::PointerEvent{0, Platform::PointerPhase::Up, {from.x + dx, from.y}});
        Frames(1);
    }
};

// From the main menu: the weapons screen stands on the current weapon, marked, with its
// name and description; an owned weapon says so; one not owned offers its price. A press
// on an owned weapon's card equips it and the row goes to it; the back button returns.
TEST_F(ShopScreens, TheWeaponsScreenShowsPricesAndChoosesOwnedWeapons) {
    Open(Menu::MainMenu);
    Tap(Menu::MainMenu, "WeaponsButton");
    Settle();
    ASSERT_EQ(manager->currentMenu, Menu::WeaponsMenu);
    EXPECT_EQ(TextOf(Menu::WeaponsMenu, "ItemName"), "Sun Blaster");
    EXPECT_EQ(TextOf(Menu::WeaponsMenu, "ItemDescription"), "Fires one straight shot.");
    EXPECT_TRUE(CardShows(Menu::WeaponsMenu, "Item4", "Equipped"));
    // Item5 is the triple shot (not owned), Item6 the scattergun (owned).
    EXPECT_TRUE(Shown(Menu::WeaponsMenu, "Buy5"));
    EXPECT_EQ(LabelOf(Menu::WeaponsMenu, "Buy5"), "$0.99");
    EXPECT_FALSE(Shown(Menu::WeaponsMenu, "Buy6"));
    EXPECT_TRUE(CardShows(Menu::WeaponsMenu, "Item6", "Owned"));

    Tap(Menu::WeaponsMenu, "Item6");
    Settle();
    EXPECT_EQ(state->CurrentWeapon, Id("scattergun"));
    EXPECT_EQ(TextOf(Menu::WeaponsMenu, "ItemName"), "Scattergun");
    EXPECT_TRUE(CardShows(Menu::WeaponsMenu, "Item6", "Equipped"));
    EXPECT_FALSE(CardShows(Menu::WeaponsMenu, "Item4", "Equipped"));

    Tap(Menu::WeaponsMenu, "BackButton");
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::MainMenu);
}

// The runner on the suits screen wears the suit at the centre of the row, owned or not;
// dragging onto a suit not owned leaves the current suit as it was.
TEST_F(ShopScreens, TheRunnerWearsTheSuitAtTheCentre) {
    Open(Menu::MainMenu);
    Tap(Menu::MainMenu, "SuitsButton");
    Settle();
    ASSERT_EQ(manager->currentMenu, Menu::SuitsMenu);
    // No run controller with a player here: the figure gets the player's skeleton itself.
    GameObject& runner = Get(Menu::SuitsMenu, "Runner");
    Content::SkeletonLibrary skeletons;
    runner.GetComponent<Platform::SkeletonGraphic>()->SetSkeletonData(
        skeletons.Get(Content::SkeletonLibrary::kPlayer));
    auto* preview = runner.GetComponent<Product::UI::SuitPreview>();
    Frames(2);
    EXPECT_EQ(preview->skin(), "Player1");

    DragCarousel(Menu::SuitsMenu, -200);
    Seconds(2);
    EXPECT_EQ(TextOf(Menu::SuitsMenu, "ItemName"), "Ninja");
    EXPECT_EQ(preview->skin(), "Ninja");
    EXPECT_EQ(runner.GetComponent<Platform::SkeletonGraphic>()->skeleton()->skinName(), "Ninja");
    EXPECT_EQ(state->CurrentSuit, Id("suitnormal"));
}

}  // namespace MenuScreenTests

#include <set>

#include "content/LotteryPrizeIcons.h"
#include "economy/Lottery.h"
#include "economy/ui/ShopButton.h"
#include "platform/render/SkeletonData.h"

namespace MenuScreenTests {

// Every weapon and suit of the shipped catalogue has an icon of its own, and the lottery's
// prize shows the weapons' icons (a weapon without one keeps the skeleton's drawing).
TEST_F(ShopScreens, EveryItemHasItsOwnIconAndTheLotteryShowsThem) {
    std::set<const Platform::Sprite*> icons;
    std::size_t items = 0;
    auto check = [&](const std::string& id, const std::string& iconImage) {
        SCOPED_TRACE(id);
        auto icon = Product::UI::ShopButton::Icon(iconImage);
        ASSERT_NE(icon, nullptr) << iconImage;
        icons.insert(icon.get());
        ++items;
    };
    for (int i = 0; i < Product::GameShop::weaponsConfig.Count(); ++i) {
        const std::string& id = Product::GameShop::weaponsConfig.GetAt(i);
        check(id, Product::GameShop::weaponsConfig.Get(id).iconImage);
    }
    for (int i = 0; i < Product::GameShop::suitsConfig.Count(); ++i) {
        const std::string& id = Product::GameShop::suitsConfig.GetAt(i);
        check(id, Product::GameShop::suitsConfig.Get(id).iconImage);
    }
    EXPECT_EQ(items, 12u);
    EXPECT_EQ(icons.size(), items);

    Content::SkeletonLibrary skeletons;
    auto original = skeletons.Get(Content::SkeletonLibrary::kLottery);
    // The blaster loses its icon: it keeps the skeleton's drawing.
    std::string& blasterIcon = Product::GameShop::weaponsConfig.Get(Id("normal")).iconImage;
    const std::string kept = blasterIcon;
    blasterIcon = "icons/none";
    auto shown = Content::LotteryPrizeIcons::WithCatalogueIcons(original);
    blasterIcon = kept;
    const int slot = shown->FindSlot(Product::Lottery::PRIZE_SLOT);
    const Platform::SkeletonData::Skin* skin = shown->defaultSkin();
    ASSERT_NE(skin, nullptr);
    const auto* disc = skin->Find(slot, "gun_disc");
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->sprite, Product::UI::ShopButton::Icon("icons/weapons/disc"));
    EXPECT_EQ(skin->Find(slot, "gun_blaster")->sprite,
              original->defaultSkin()->Find(slot, "gun_blaster")->sprite);
    // The shared skeleton itself is left as read.
    EXPECT_NE(original->defaultSkin()->Find(slot, "gun_disc")->sprite, disc->sprite);
}

}  // namespace MenuScreenTests
