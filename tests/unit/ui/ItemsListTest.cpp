#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "ui/ItemsList.h"
#include "ui/ListItem.h"
#include "ui/MagnifyAtCenter.h"
#include "ui/ScrollingDragInputCapture.h"
#include "ui/UIScroller.h"
#include "unit/platform/canvas/CanvasFixture.h"

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Zelkor::UI::ItemsList;
using Zelkor::UI::ListItem;
using Zelkor::UI::ScrollingDragInputCapture;
using Zelkor::UI::UIScroller;

namespace ItemsListTests {

// The shop's part an item plays, kept in the fixture: which items are owned and current.
struct Catalogue {
    std::set<int> owned;
    int current = -1;
};

class TestItem : public ListItem {
public:
    Catalogue* catalogue = nullptr;
    int item = -1;
    int selections = 0;
    bool isSelected() const override { return item == catalogue->current; }
    bool isOwned() const override { return catalogue->owned.count(item) > 0; }
    void Configure(int index) override {
        item = index;
        productId = "item" + std::to_string(index);
    }

protected:
    void OnSelected() override {
        catalogue->current = item;
        ++selections;
    }
};

// Five slots 200 apart under a content element scrolled by a full-screen drag capture,
// with the list and its scroller on one object, as a menu template builds it.
class ItemsListTest : public CanvasTesting::CanvasFixture {
protected:
    ItemsListTest() { runtime.clock().SetFixedDeltaTime(1.0 / 60); }

    ItemsList& Build(int itemsCount, int currentItem = 0) {
        catalogue.current = currentItem;
        GameObject* area = Box("area", 0, 0, 960, 540);
        area->AddComponent<Platform::Image>();
        area->SetActive(false);
        content = &Place("content", {0, 0}, canvasObject);
        for (int i = 0; i < 5; ++i) {
            RectTransform& chunk =
                Place(("chunk" + std::to_string(i)).c_str(),
                      {200.0f * static_cast<float>(i - 2), 0}, &content->gameObject());
            chunks.push_back(&chunk);
            GameObject* body = Element("item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                       {90, 90}, &chunk.gameObject());
            GameObject* marker = GameObject::Create("selected", body);
            marker->SetActive(false);
            TestItem& item = body->AddComponent<TestItem>();
            item.catalogue = &catalogue;
            item.selected = marker;
            items.push_back(&item);
        }
        capture = &area->AddComponent<ScrollingDragInputCapture>();
        capture->scrollingPoint = content;

        GameObject* holder = GameObject::Create("list", canvasObject);
        holder->SetActive(false);
        UIScroller& s = holder->AddComponent<UIScroller>();
        s.target = reference = &Place("reference", {0, 0}, canvasObject);
        s.chunks = chunks;
        s.index = 2;
        s.itemsCount = itemsCount;
        s.itemIndex = currentItem < 0 ? 0 : currentItem;
        list = &holder->AddComponent<ItemsList>();
        list->dragInputCapture = capture;
        area->SetActive(true);
        holder->SetActive(true);
        return *list;
    }
    RectTransform& Place(const char* name, Vector2 position, GameObject* parent) {
        return RectTransform::Of(
            *Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {90, 90}, parent));
    }
    float X() const { return content->anchoredPosition().x; }
    // A drag by `dx` pixels in ten steps, then the release.
    void Drag(float dx) {
        Down({480, 270});
        Frame();
        for (int i = 1; i <= 10; ++i) {
            Move({480 + dx * static_cast<float>(i) / 10, 270});
            Frame();
        }
        Up({480 + dx, 270});
        Frame();
    }

    Catalogue catalogue;
    RectTransform* content = nullptr;
    RectTransform* reference = nullptr;
    std::vector<RectTransform*> chunks;
    std::vector<TestItem*> items;
    ScrollingDragInputCapture* capture = nullptr;
    ItemsList* list = nullptr;
};

TEST_F(ItemsListTest, DefaultsBeforeTheFirstDraw) {
    ItemsList& l = Build(10);
    EXPECT_FLOAT_EQ(ItemsList::SNAP_DELAY, 1);
    EXPECT_TRUE(l.snapEnabled);
    EXPECT_TRUE(l.limitDragRange);
    EXPECT_FALSE(l.initialized);
    EXPECT_EQ(l.scroller, l.gameObject().GetComponent<UIScroller>());
}

struct RangeCase {
    int items;
    float minX;
    bool drawn;
};

// The row can be dragged from its first item (x = 0) to its last; an empty list has no range.
TEST_F(ItemsListTest, DragRangeCoversTheItems) {
    for (const RangeCase& c : {RangeCase{10, -1800, true}, RangeCase{3, -400, true},
                               RangeCase{1, 0, true}, RangeCase{0, 0, false}}) {
        SCOPED_TRACE(c.items);
        ItemsList& l = Build(c.items);
        EXPECT_EQ(l.ShouldDraw(), c.drawn);
        l.OnDraw();
        EXPECT_TRUE(l.initialized);
        EXPECT_EQ(l.scroller->itemsCount, c.items);
        EXPECT_FLOAT_EQ(capture->maxX, 0);
        EXPECT_FLOAT_EQ(capture->minX, c.minX);
        EXPECT_LE(capture->minX, capture->maxX);
        chunks.clear();
        items.clear();
    }
}

TEST_F(ItemsListTest, RealDragsStayWithinTheRange) {
    ItemsList& l = Build(10);
    l.snapEnabled = false;
    l.OnDraw();
    Drag(-300);
    EXPECT_LT(X(), -100);  // the row followed the finger
    Frames(240);
    EXPECT_LE(X(), 0.5f);
    EXPECT_GE(X(), -1800.5f);

    Drag(5000);  // far past the first item: it springs back to it
    Frames(240);
    EXPECT_NEAR(X(), 0, 1);
    Drag(-5000);  // far past the last item: it comes back inside the range
    Frames(240);
    EXPECT_LT(X(), -1000);
    EXPECT_GE(X(), -1800.5f);
}

TEST_F(ItemsListTest, AnEmptyListTakesNoDrag) {
    ItemsList& l = Build(0);
    l.OnDraw();
    Drag(-300);
    EXPECT_FLOAT_EQ(X(), 0);
    Frames(120);
    EXPECT_FLOAT_EQ(X(), 0);
}

// Drawing puts the row on the current item, jumping or gliding.
TEST_F(ItemsListTest, DrawingGoesToTheCurrentItem) {
    ItemsList& l = Build(10, 3);
    l.OnDraw();
    EXPECT_FLOAT_EQ(X(), -600);
    EXPECT_FALSE(capture->isSnapped());

    l.scrollToSelectedOnDraw = true;
    l.scroller->itemIndex = 1;
    l.OnDraw();
    EXPECT_FLOAT_EQ(capture->snapTo, -200);
    Frames(300);
    EXPECT_NEAR(X(), -200, 1);
}

// After a rest of SNAP_DELAY the centre item is selected, owned or not.
TEST_F(ItemsListTest, RestingSelectsTheCentreItemWhenOwned) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        catalogue.owned.clear();
        if (owned) catalogue.owned.insert(0);
        ItemsList& l = Build(10, -1);
        l.OnDraw();
        TestItem* centre = items[2];
        ASSERT_EQ(centre->item, 0);
        Frames(30);  // half the delay
        EXPECT_EQ(centre->selections, 0);
        Frames(45);
        EXPECT_EQ(centre->selections, owned ? 1 : 0);
        EXPECT_EQ(catalogue.current, owned ? 0 : -1);
        EXPECT_EQ(centre->selected->activeSelf(), owned);
        EXPECT_EQ(capture->isSnapped(), owned);
        chunks.clear();
        items.clear();
    }
}

// Selecting glides the row to the item and hides the other markers; selecting the
// current item again only shows its marker.
TEST_F(ItemsListTest, SelectingAnItemSnapsToItAndClearsTheOthers) {
    catalogue.owned = {0, 1, 2};
    ItemsList& l = Build(10, 0);
    l.snapOffset = 10;
    l.OnDraw();
    items[2]->selected->SetActive(true);  // item 0 is current
    ASSERT_EQ(items[3]->item, 1);
    std::vector<std::string> raised;
    items[3]->OnSelectedEvent.Add([&](ListItem*, const std::string& id) { raised.push_back(id); });
    EXPECT_TRUE(items[3]->SelectIfPossible());
    EXPECT_EQ(raised, std::vector<std::string>{"item1"});
    EXPECT_EQ(catalogue.current, 1);
    EXPECT_FLOAT_EQ(capture->snapTo, 10 - 200);
    EXPECT_TRUE(items[3]->selected->activeSelf());
    EXPECT_FALSE(items[2]->selected->activeSelf());

    capture->snapTo = ScrollingDragInputCapture::NO_SNAP;
    items[2]->selected->SetActive(true);
    items[3]->ItemSelected();  // already current
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(items[3]->selections, 1);
    EXPECT_TRUE(items[2]->selected->activeSelf());
    EXPECT_FALSE(capture->isSnapped());

    ASSERT_EQ(items[4]->item, 2);
    catalogue.owned.erase(2);
    EXPECT_FALSE(items[4]->SelectIfPossible());
    EXPECT_EQ(catalogue.current, 1);
}

struct ScaleCase {
    float d;
    float scale;
};

// Full size at the centre, half way between at half the distance, the floor beyond it.
TEST(MagnifyAtCenterScale, FallsSmoothlyToTheFloor) {
    Zelkor::UI::MagnifyAtCenter m;
    m.scaleOffZero = 0.5f;
    m.sqrScalingDistance = 200;
    for (const ScaleCase& c :
         {ScaleCase{0, 1}, ScaleCase{100, 0.75f}, ScaleCase{200, 0.5f}, ScaleCase{500, 0.5f}}) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(m.ScaleAt(c.d), c.scale, 1e-5f);
    }
}

// The list hands its scaling values to the items' effects; the item at the centre is full
// size, the others smaller and shifted towards the centre, and a drag moves the growth along.
TEST_F(ItemsListTest, TheCentreItemIsMagnified) {
    std::vector<Zelkor::UI::MagnifyAtCenter*> effects;
    ItemsList& l = Build(10);
    for (TestItem* item : items) {
        effects.push_back(&item->gameObject().AddComponent<Zelkor::UI::MagnifyAtCenter>());
    }
    l.scaleOffZero = 0.5f;
    l.sqrScalingDistance = 400;
    l.distanceOffsetFactor = -0.1f;
    l.maxDistanceOffset = 30;
    l.snapEnabled = false;
    l.OnDraw();
    EXPECT_FLOAT_EQ(effects[0]->scaleOffZero, 0.5f);
    EXPECT_FLOAT_EQ(effects[4]->maxDistanceOffset, 30);
    Frame();
    EXPECT_FLOAT_EQ(effects[2]->transform().localScale().x, 1);
    EXPECT_NEAR(effects[3]->transform().localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(effects[4]->transform().localScale().y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(effects[3]->gameObject()).anchoredPosition().x, -20);
    EXPECT_FLOAT_EQ(RectTransform::Of(effects[4]->gameObject()).anchoredPosition().x, -30);

    capture->SetScrollingPoint(-200);
    Frame();
    EXPECT_LT(effects[2]->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(effects[3]->transform().localScale().x, 1);
}

}  // namespace ItemsListTests

namespace ItemsListTests {

// Items that catch pointers (cards with pictures) take the drags themselves: the list
// hears the drag end through the item, so the row comes to rest and the owned item now at
// the centre is selected.
TEST_F(ItemsListTest, ADragBegunOnAnItemEndsAndTheRowSettles) {
    catalogue.owned = {0, 1, 2};
    ItemsList& l = Build(10, 0);
    for (TestItem* item : items) item->gameObject().AddComponent<Platform::Image>();
    l.OnDraw();
    Drag(-200);
    EXPECT_FALSE(capture->isDragging);
    Frames(140);
    EXPECT_EQ(catalogue.current, 1);
    EXPECT_NEAR(X(), -200, 2);
}

}  // namespace ItemsListTests
