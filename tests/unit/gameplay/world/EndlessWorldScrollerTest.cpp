/*
 * Tests a ring of chunks along x that follows a target: once the target is more than a trigger
 * distance from the centre chunk, the chunk at the far end jumps to the other end and the centre
 * index shifts by one, wrapping round. The fixture builds the ring on an inactive object, so
 * fields can be set before activation measures it. Tests then place the target and either run
 * frames, each moving at most one chunk, or call UpdateNow, which takes several steps at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/EndlessWorldScroller.h"
#include "platform/core/Exceptions.h"

using Zelkor::Gameplay::EndlessWorldScroller;

namespace {

class EndlessWorldScrollerTest : public WorldTesting::WorldTest {
protected:
    // `count` chunks of `size` from x = 0 under a scroller that starts at `index`.
    EndlessWorldScroller& Ring(int count, float size, int index, bool create = true) {
        // The owner stays inactive while the fields are filled in: the ring is measured on waking,
        // so chunks and index must be there first.
        Platform::GameObject* owner = Inactive("Scroller");
        target = &Thing("Camera")->transform();
        auto& scroller = owner->AddComponent<EndlessWorldScroller>();
        for (int i = 0; i < count; ++i) {
            Platform::GameObject* chunk =
                Thing("Chunk" + std::to_string(i), {size * static_cast<float>(i), 1, 0}, owner);
            scroller.chunks.push_back(&chunk->transform());
        }
        scroller.target = target;
        scroller.index = index;
        target->SetPosition({size * static_cast<float>(index), 0, 0});
        if (create) owner->SetActive(true);
        return scroller;
    }
    // Positions come in the order of the chunk list, not from left to right, so a moved chunk
    // shows up in its own slot.
    static std::vector<float> Xs(const EndlessWorldScroller& scroller) {
        std::vector<float> xs;
        for (const Platform::Transform* chunk : scroller.chunks) xs.push_back(chunk->position().x);
        return xs;
    }

    Platform::Transform* target = nullptr;
};

}  // namespace

TEST_F(EndlessWorldScrollerTest, WhenCreatedItMeasuresTheRing) {
    EndlessWorldScroller& scroller = Ring(5, 10, 2);
    // Index 2 of five chunks leaves two on each side. The trigger is half the measured size, 10 /
    // 2 = 5, and a chunk sent to the front travels the whole ring, 5 x 10 = 50.
    EXPECT_EQ(scroller.indexFromCenterToFront, 2);
    EXPECT_EQ(scroller.indexFromCenterToBack, 2);
    EXPECT_FLOAT_EQ(scroller.chunkSize, 10);
    EXPECT_FLOAT_EQ(scroller.offsetTrigger, 5);
    EXPECT_FLOAT_EQ(scroller.backToFrontDistance, 50);

    // Given sizes are kept; the start index splits the ring unevenly.
    EndlessWorldScroller& given = Ring(4, 10, 0, false);
    // The chunks still lie 10 apart, so 12 survives only if a given size is not measured again.
    // The ring length follows it: 4 x 12 = 48.
    given.chunkSize = 12;
    given.offsetTrigger = 7;
    given.gameObject().SetActive(true);
    EXPECT_EQ(given.indexFromCenterToFront, 3);
    EXPECT_EQ(given.indexFromCenterToBack, 0);
    EXPECT_FLOAT_EQ(given.chunkSize, 12);
    EXPECT_FLOAT_EQ(given.offsetTrigger, 7);
    EXPECT_FLOAT_EQ(given.backToFrontDistance, 48);
}

TEST_F(EndlessWorldScrollerTest, EachFrameMovesAtMostOneChunkTowardsTheTarget) {
    EndlessWorldScroller& scroller = Ring(5, 10, 2);
    struct Row {
        float targetX;
        int index;
        std::vector<float> xs;
    };
    // Each row starts from the state the row before it left, so their order matters. From centre
    // 20, a target at 26 is 6 ahead, more than 5: chunk 0 goes from 0 to 50 and chunk 3 at 30
    // becomes the centre. In the last row the index steps back from 0 and wraps to 4.
    const std::vector<Row> rows = {
        {20, 2, {0, 10, 20, 30, 40}},
        {25, 2, {0, 10, 20, 30, 40}},   // exactly at the trigger: no move
        {26, 3, {50, 10, 20, 30, 40}},  // the chunk furthest behind goes to the front
        {36, 4, {50, 60, 20, 30, 40}},
        {36, 4, {50, 60, 20, 30, 40}},
        {30, 3, {50, 10, 20, 30, 40}},  // back: the chunk furthest ahead goes behind
        {15, 2, {0, 10, 20, 30, 40}},
        {15.5f, 2, {0, 10, 20, 30, 40}},  // within half a chunk behind
        {14, 1, {0, 10, 20, 30, -10}},
        {-100, 0, {0, 10, 20, -20, -10}},  // far away: still one chunk a frame
        {-100, 4, {0, 10, -30, -20, -10}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        target->SetPosition({rows[i].targetX, 0, 0});
        Frames(1);
        EXPECT_EQ(scroller.index, rows[i].index) << "row " << i;
        EXPECT_EQ(Xs(scroller), rows[i].xs) << "row " << i;
    }
    // The chunks only move along x.
    for (const Platform::Transform* chunk : scroller.chunks) EXPECT_EQ(chunk->position().y, 1);
}

TEST_F(EndlessWorldScrollerTest, UpdateNowRecentresAtOnceWhereAFrameMovesOneChunk) {
    EndlessWorldScroller& framed = Ring(5, 10, 2);
    target->SetPosition({55, 0, 0});  // 35 units right
    Frames(1);
    EXPECT_EQ(Xs(framed), (std::vector<float>{50, 10, 20, 30, 40}));

    EndlessWorldScroller& now = Ring(5, 10, 2, false);
    now.gameObject().SetActive(true);
    target->SetPosition({55, 0, 0});
    // Three steps in one call: the centre goes from 20 to 30, 40 and 50, the index to 3, 4 and 0.
    // It stops there because 55 is exactly 5 from 50, which does not exceed the trigger.
    now.UpdateNow();
    EXPECT_EQ(Xs(now), (std::vector<float>{50, 60, 70, 30, 40}));
    EXPECT_EQ(now.index, 0);
    EXPECT_FALSE(now.MoveIfNeeded());
}

TEST_F(EndlessWorldScrollerTest, UpdateNowFollowsAnyJumpKeepingTheRingWhole) {
    EndlessWorldScroller& scroller = Ring(4, 5, 1);
    // Each jump starts where the last one ended. At 77.7 the target is 2.7 past a centre at 75,
    // more than half a chunk, so the centre goes on to 80.
    for (float x : {1000.0f, -333.0f, 2.5f, 77.7f}) {
        target->SetPosition({x, 0, 0});
        scroller.UpdateNow();
        ASSERT_GE(scroller.index, 0);
        ASSERT_LT(scroller.index, 4);
        const float centre =
            scroller.chunks[static_cast<std::size_t>(scroller.index)]->position().x;
        EXPECT_LE(std::fabs(x - centre), 2.5f) << x;
        std::vector<float> xs = Xs(scroller);
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 5, 1e-3) << x;
        // The centre chunk keeps one chunk behind it and two ahead.
        EXPECT_NEAR(centre - xs.front(), 5, 1e-3) << x;
    }
}

TEST_F(EndlessWorldScrollerTest, AShortTriggerDoesNotMakeUpdateNowSwingForEver) {
    EndlessWorldScroller& scroller = Ring(5, 10, 2, false);
    scroller.offsetTrigger = 2;
    scroller.gameObject().SetActive(true);
    // 3 past the centre: moving one chunk forward leaves the target 7 behind the new centre,
    // which on its own would move it straight back.
    target->SetPosition({23, 0, 0});
    // No centre satisfies a trigger of 2 here: the offset is 3 at centre 20 and -7 at centre 30.
    // The call has to settle after the forward step.
    scroller.UpdateNow();
    EXPECT_EQ(scroller.index, 3);
    EXPECT_EQ(Xs(scroller), (std::vector<float>{50, 10, 20, 30, 40}));
}

TEST_F(EndlessWorldScrollerTest, ARingThatCannotBeMeasuredIsAnErrorAndNeverMoves) {
    struct Case {
        const char* name;
        int count;
        float size;
        int index;
    };
    const std::vector<Case> cases = {
        {"no chunks", 0, 10, 0},
        {"one chunk to measure", 1, 10, 0},
        {"two chunks in one place", 2, 0, 0},
        {"index past the end", 3, 10, 3},
        {"negative index", 3, 10, -1},
    };
    for (const Case& c : cases) {
        EndlessWorldScroller& scroller = Ring(c.count, c.size, c.index, false);
        try {
            // Awake is called directly on the inactive object, so the exception arrives in this
            // try block and its message can be checked for the quoted object name.
            scroller.Awake();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("\"Scroller\""), std::string::npos) << e.what();
        }
        target->SetPosition({1000, 0, 0});
        EXPECT_FALSE(scroller.MoveIfNeeded()) << c.name;
        // Returning at all is part of the check: with a chunk size of 0, no number of steps would
        // bring the centre nearer to the target.
        scroller.UpdateNow();
    }
}

TEST_F(EndlessWorldScrollerTest, WithoutATargetNothingMoves) {
    EndlessWorldScroller& scroller = Ring(3, 10, 1);
    scroller.target = nullptr;
    EXPECT_FALSE(scroller.MoveIfNeeded());
    Frames(1);
    EXPECT_EQ(Xs(scroller), (std::vector<float>{0, 10, 20}));
}
