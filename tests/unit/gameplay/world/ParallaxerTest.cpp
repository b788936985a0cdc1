/*
 * Checks how a layer follows a moving target: its position is its start plus the target's
 * displacement times a factor, channel by channel. The fixture creates the target and Layer() ties
 * a new layer to it; the tests then move the target and step frames or call UpdateNow. The start
 * is taken once, by the first frame or the first UpdateNow, whichever comes sooner, so earlier
 * moves of the target do not count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/Parallaxer.h"

using Platform::Vector3;
using Zelkor::Gameplay::Parallaxer;

namespace {

class ParallaxerTest : public WorldTesting::WorldTest {
protected:
    Parallaxer& Layer(Vector3 position, Vector3 factor) {
        auto& layer = Thing("Layer", position)->AddComponent<Parallaxer>();
        layer.target = target;
        layer.parallaxFactor = factor;
        return layer;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4);
        EXPECT_NEAR(actual.y, expected.y, 1e-4);
        EXPECT_NEAR(actual.z, expected.z, 1e-4);
    }

    Platform::Transform* target = &Thing("Camera", {2, 1, -10})->transform();
};

}  // namespace

TEST_F(ParallaxerTest, ALayerMovesByItsFactorOfTheTargetsDisplacementPerChannel) {
    struct Row {
        Vector3 factor;
        Vector3 expected;  // after the target moved by (10, 4, 2)
    };
    const std::vector<Row> rows = {
        {{0, 0, 0}, {5, 3, 1}},                                      // still
        {{1, 1, 1}, {15, 7, 3}},                                     // follows exactly
        {{0.5f, 0.25f, 0}, {10, 4, 1}}, {{-0.5f, 0, 0}, {0, 3, 1}},  // against the target
        {{2, 0, 0}, {25, 3, 1}},
    };
    std::vector<Parallaxer*> layers;
    for (const Row& row : rows) layers.push_back(&Layer({5, 3, 1}, row.factor));
    Frames(1);  // the start positions are taken
    for (Parallaxer* layer : layers) {
        ExpectNear(layer->startPosition, {5, 3, 1});
        // The offset is the layer's start minus the target's: (5, 3, 1) - (2, 1, -10) = (3, 2,
        // 11).
        ExpectNear(layer->offset, {3, 2, 11});
    }
    target->SetPosition({12, 5, -8});
    Frames(1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(layers[i]->transform().position(), rows[i].expected);
    }
}

TEST_F(ParallaxerTest, TheStartIsTakenBeforeTheFirstFrameNotWhenCreated) {
    Parallaxer& layer = Layer({5, 3, 0}, {0.5f, 0.5f, 0});
    target->SetPosition({4, 1, -10});  // before the layer's first frame: not a displacement
    Frames(1);
    ExpectNear(layer.transform().position(), {5, 3, 0});
    // From x 4 to 8 is a displacement of 4, so x becomes 5 + 0.5 x 4 = 7; counting from the
    // creation, with the target at x 2, would give 8.
    target->SetPosition({8, 1, -10});
    Frames(1);
    ExpectNear(layer.transform().position(), {7, 3, 0});
}

TEST_F(ParallaxerTest, UpdateNowPlacesTheLayerAtOnceAndMayComeBeforeTheFirstFrame) {
    Parallaxer& layer = Layer({5, 3, 0}, {0.5f, 1, 0});
    // A reset before the layer's first frame: it starts from here.
    layer.UpdateNow();
    ExpectNear(layer.transform().position(), {5, 3, 0});
    // The target has moved by (-10, 2, 0) since the first UpdateNow: 5 + 0.5 x -10 = 0 and 3 + 1 x
    // 2 = 5.
    target->SetPosition({-8, 3, -10});
    layer.UpdateNow();
    ExpectNear(layer.transform().position(), {0, 5, 0});
    // The first frame does not take the start again.
    Frames(1);
    ExpectNear(layer.startPosition, {5, 3, 0});
    ExpectNear(layer.transform().position(), {0, 5, 0});
}

TEST_F(ParallaxerTest, WithoutATargetTheLayerStaysPut) {
    Parallaxer& layer = Layer({5, 3, 0}, {1, 1, 1});
    // Both the frame and the direct call must accept a null target.
    layer.target = nullptr;
    Frames(2);
    layer.UpdateNow();
    ExpectNear(layer.transform().position(), {5, 3, 0});
}
