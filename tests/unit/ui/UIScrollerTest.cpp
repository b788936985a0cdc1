#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/UIScroller.h"
#include "unit/platform/canvas/CanvasFixture.h"

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Zelkor::UI::UIScroller;

namespace UIScrollerTests {

// A row of chunks 100 apart under a content element, a reference element, and a
// scroller set up before it is created, as a template would build it.
class UIScrollerTest : public CanvasTesting::CanvasFixture {
protected:
    UIScroller& Build(int chunkCount, int index, int itemsCount, int itemIndex,
                      float chunkSize = 0) {
        reference = &Place("reference", {0, 0}, canvasObject);
        content = &Place("content", {0, 0}, canvasObject);
        for (int i = 0; i < chunkCount; ++i) {
            chunks.push_back(&Place(("chunk" + std::to_string(i)).c_str(),
                                    {100.0f * static_cast<float>(i - index), 0},
                                    &content->gameObject()));
        }
        GameObject* holder = GameObject::Create("list", canvasObject);
        holder->SetActive(false);
        UIScroller& s = holder->AddComponent<UIScroller>();
        s.target = reference;
        s.chunks = chunks;
        s.index = index;
        s.itemsCount = itemsCount;
        s.itemIndex = itemIndex;
        s.chunkSize = chunkSize;
        s.OnChunkMoved.Add([this](RectTransform* chunk, int item) {
            moved.emplace_back(chunk->gameObject().name(), item);
        });
        holder->SetActive(true);  // created now
        return s;
    }
    RectTransform& Place(const char* name, Vector2 position, GameObject* parent) {
        return RectTransform::Of(
            *Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {90, 90}, parent));
    }
    float X(int chunk) const {
        return chunks[static_cast<std::size_t>(chunk)]->anchoredPosition().x;
    }
    bool Shown(int chunk) const {
        return chunks[static_cast<std::size_t>(chunk)]->gameObject().activeSelf();
    }
    void MoveReference(float x) { reference->SetAnchoredPosition({x, 0}); }

    RectTransform* reference = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> chunks;
    std::vector<std::pair<std::string, int>> moved;
};

using Moves = std::vector<std::pair<std::string, int>>;

TEST_F(UIScrollerTest, WorksOutItsSpacingWhenCreatedAndDrawsBeforeTheFirstFrame) {
    UIScroller& s = Build(5, 2, 10, 2);
    EXPECT_EQ(s.indexFromCenterToFront, 2);
    EXPECT_EQ(s.indexFromCenterToBack, 2);
    EXPECT_FLOAT_EQ(s.chunkSize, 100);
    EXPECT_FLOAT_EQ(s.offsetTrigger, 50);
    EXPECT_FLOAT_EQ(s.backToFrontDistance, 500);
    EXPECT_TRUE(moved.empty());
    Frame();
    EXPECT_EQ(moved,
              (Moves{{"chunk0", 0}, {"chunk1", 1}, {"chunk2", 2}, {"chunk3", 3}, {"chunk4", 4}}));
}

TEST_F(UIScrollerTest, RecyclesAChunkBy500EachTimeTheReferencePasses50BeyondTheCentre) {
    UIScroller& s = Build(5, 2, 10, 2);
    Frame();
    moved.clear();

    MoveReference(50);  // not beyond the trigger
    Frame();
    EXPECT_TRUE(moved.empty());

    MoveReference(51);
    Frame();
    EXPECT_EQ(moved, (Moves{{"chunk0", 5}}));
    EXPECT_FLOAT_EQ(X(0), 300);
    EXPECT_EQ(s.index, 3);
    EXPECT_EQ(s.itemIndex, 3);
    Frame();  // 51 is now 49 before the new centre chunk (at 100)
    EXPECT_EQ(moved.size(), 1u);

    MoveReference(151);
    Frame();
    EXPECT_EQ(moved.back(), (std::pair<std::string, int>{"chunk1", 6}));
    EXPECT_FLOAT_EQ(X(1), 400);

    // Back again: the front chunk jumps to the back, one per frame.
    MoveReference(-51);
    Frame();
    EXPECT_EQ(moved.back(), (std::pair<std::string, int>{"chunk1", 1}));
    EXPECT_FLOAT_EQ(X(1), -100);
    EXPECT_EQ(s.itemIndex, 3);
    Frame();
    EXPECT_EQ(moved.back(), (std::pair<std::string, int>{"chunk0", 0}));
    EXPECT_FLOAT_EQ(X(0), -200);
    Frame();  // the third goes back as item -1, before the first item: hidden
    EXPECT_EQ(s.itemIndex, 1);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(moved.size(), 4u);
    EXPECT_FALSE(Shown(4));
    EXPECT_FLOAT_EQ(X(4), -300);
    // The shown chunks are in place again: item i at x = 100 (i - 2).
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(i)) << i;
        EXPECT_FLOAT_EQ(X(i), 100.0f * static_cast<float>(i - 2)) << i;
    }
}

TEST_F(UIScrollerTest, UpdateNowRecyclesUntilInPlaceAndStopsAtTheLastItem) {
    UIScroller& s = Build(5, 2, 10, 2);
    Frame();
    moved.clear();
    MoveReference(520);
    s.UpdateNow();
    EXPECT_EQ(s.itemIndex, 7);  // centre chunk at 500 now
    EXPECT_EQ(moved,
              (Moves{{"chunk0", 5}, {"chunk1", 6}, {"chunk2", 7}, {"chunk3", 8}, {"chunk4", 9}}));

    moved.clear();
    MoveReference(5000);
    s.UpdateNow();
    EXPECT_EQ(s.itemIndex, 9);  // the last item is at the centre; no further
    // The two chunks recycled past the end (items 10 and 11) are hidden, not given items.
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(s.MoveIfNeeded());
}

TEST_F(UIScrollerTest, ChunksRecycledPastEitherEndAreHidden) {
    UIScroller& s = Build(5, 2, 4, 2);
    Frame();
    EXPECT_FALSE(Shown(4));  // item 4 does not exist
    EXPECT_TRUE(Shown(3));
    moved.clear();

    MoveReference(-251);
    Frame();  // the front chunk 4 goes to the back as item -1
    EXPECT_FALSE(Shown(4));
    EXPECT_FLOAT_EQ(X(4), -300);
    Frame();  // chunk 3 goes behind it as item -2
    EXPECT_FALSE(Shown(3));
    EXPECT_FLOAT_EQ(X(3), -400);
    EXPECT_EQ(s.itemIndex, 0);
    Frame();
    EXPECT_EQ(s.itemIndex, 0);  // the first item is at the centre: no further
    EXPECT_TRUE(moved.empty());

    // Forward to the last item (3): chunk 3 comes to the front as item 3; chunks 4 and 0
    // follow as items 4 and 5, past the end.
    MoveReference(200);
    s.UpdateNow();
    EXPECT_EQ(s.itemIndex, 3);
    EXPECT_EQ(moved, (Moves{{"chunk3", 3}}));
    EXPECT_TRUE(Shown(3));
    EXPECT_FLOAT_EQ(X(3), 100);
    EXPECT_FALSE(Shown(4));
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

TEST_F(UIScrollerTest, TheCentreChunksParentCountsAndPositionsCanStay) {
    UIScroller& s = Build(3, 1, 10, 5);
    Frame();
    moved.clear();
    content->SetAnchoredPosition({-200, 0});  // the row moved left: the centre chunk is at -200
    MoveReference(-160);
    Frame();
    EXPECT_EQ(s.itemIndex, 5);  // 40 past the centre: within half a chunk
    MoveReference(-140);
    s.setPosition = false;
    Frame();
    EXPECT_EQ(s.itemIndex, 6);
    EXPECT_EQ(moved, (Moves{{"chunk0", 7}}));
    EXPECT_FLOAT_EQ(X(0), -100);  // not moved
}

TEST_F(UIScrollerTest, GivenSizesAndLimitedChunks) {
    UIScroller& s = Build(5, 2, 10, 0, 80);
    EXPECT_FLOAT_EQ(s.chunkSize, 80);  // not measured
    EXPECT_FLOAT_EQ(s.offsetTrigger, 40);
    EXPECT_FLOAT_EQ(s.backToFrontDistance, 400);
    s.LimitUsedChunks(3);
    EXPECT_EQ(s.itemsCount, 3);
    EXPECT_EQ(s.indexFromCenterToFront, 0);
    EXPECT_EQ(s.indexFromCenterToBack, 2);
    EXPECT_FLOAT_EQ(s.backToFrontDistance, 240);
    s.LimitUsedChunks(7);  // more items than chunks: only the count changes
    EXPECT_EQ(s.itemsCount, 7);
    EXPECT_EQ(s.indexFromCenterToFront, 0);
    EXPECT_FLOAT_EQ(s.backToFrontDistance, 240);
}

TEST_F(UIScrollerTest, ASingleChunkWithoutASizeIsReported) {
    std::vector<std::string> failures;
    auto token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::UncaughtFailure) failures.push_back(m.text);
    });
    Build(1, 0, 3, 0);
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("The scroller \"list\" needs two chunks to measure the chunk size"),
              std::string::npos)
        << failures[0];
}

}  // namespace UIScrollerTests
