/*
 * Builds draw lists from small scenes and checks their order, vertices, colours and text runs. A
 * renderer's sorting layer is compared first, then its order within the layer, then its place in
 * the hierarchy. Squares carry an id in their red channel, which DrawnIds reads back to name the
 * renderers in drawing order. Positions are expected in screen pixels, with 54 to the unit and the
 * world origin at (480, 270). The fixture sets the sorting layers again for every test, so a test
 * may replace them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

// A unit square whose colour's red channel carries an id, so a draw list tells which
// renderer drew which triangles.
SpriteRenderer& Square(GameObject* object, int id, const std::string& layer, int order) {
    // Adds a new component on every call, so one object can carry several squares.
    auto& r = object->AddComponent<SpriteRenderer>();
    r.SetShape(
        Shape{{Shape::Box({0, 0}, {1, 1}, Color(static_cast<float>(id) / 100.0f, 0, 0, 1))}});
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return r;
}

// Works for lists made of squares alone: each takes six vertices, and the first one stands for it.
// Rounding undoes the division, so 0.07 comes back as 7 despite float error.
std::vector<int> DrawnIds(const DrawList& list) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < list.vertices.size(); i += 6) {
        ids.push_back(static_cast<int>(std::lround(list.vertices[i].color.r * 100)));
    }
    return ids;
}

class RenderSystemTest : public RenderFixture {
protected:
    // Starts from an empty list each time, so nothing is left over from an earlier build.
    DrawList Build() {
        DrawList list;
        runtime.GetService<RenderSystem>().BuildDrawList(list);
        return list;
    }
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c");
    Square(root, 1, "Default", 0);
    Square(a, 2, "Foreground", 0);
    Square(a1, 3, "Default", 0);
    Square(b, 4, "Default", -1);
    Square(c, 5, "Background", 10);
    Square(b, 6, "Default", 0);  // same object, second renderer: after the first
    Square(c, 7, "UI", -100);
    // 5 comes first despite its order of 10, and 7 last despite -100, because the layer outranks
    // the order. Inside Default, 4 leads with -1, and the ties 1, 3, 6 follow the hierarchy: root,
    // a1 below a, then b.
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{5, 4, 1, 3, 6, 2, 7}));

    // Reordering the hierarchy changes ties only.
    a1->SetParent(c);
    // a1 now sits under c, which comes after the whole root tree, so 3 moves behind 6. The others
    // stay where they were.
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{5, 4, 1, 6, 3, 2, 7}));
    EXPECT_EQ(runtime.GetService<RenderSystem>().lastRendererCount(), 7u);
}

TEST_F(RenderSystemTest, SkipsDisabledRenderersAndInactiveObjects) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    GameObject* other = GameObject::Create("other");
    Square(parent, 1, "Default", 0);
    Square(child, 2, "Default", 0);
    SpriteRenderer& off = Square(other, 3, "Default", 0);
    off.SetEnabled(false);
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{1, 2}));
    // The child's own flag is untouched, but an inactive parent hides it too.
    parent->SetActive(false);
    EXPECT_TRUE(DrawnIds(Build()).empty());
    parent->SetActive(true);
    // Now the child is off by its own flag while its parent is drawn.
    child->SetActive(false);
    off.SetEnabled(true);
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{1, 3}));
}

TEST_F(RenderSystemTest, UnknownLayerDrawsAsDefaultWithOneWarning) {
    std::vector<std::string> warnings;
    EventToken token = Log::Subscribe([&](const LogMessage& m) {
        if (m.kind == LogKind::Warning) warnings.push_back(m.text);
    });
    Square(GameObject::Create("x"), 1, "Nowhere", 0);
    Square(GameObject::Create("y"), 2, "Default", -1);
    Square(GameObject::Create("z"), 3, "Background", 0);
    // Square 1 comes after square 2, which has order -1 in Default, so the unknown layer sorts as
    // Default with its own order kept.
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{3, 2, 1}));
    // A second build meets the unknown name again and must not repeat the warning.
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{3, 2, 1}));
    Log::Unsubscribe(token);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Nowhere\""), std::string::npos);
}

TEST_F(RenderSystemTest, LayerIdsAreStableAndNamesRoundTrip) {
    // Taken before the layers are replaced, to compare with the id afterwards.
    int foreground = SortingLayers::IdOf("Foreground");
    SortingLayers::SetLayers({"Default", "Sky", "Foreground"});
    EXPECT_EQ(SortingLayers::IdOf("Foreground"), foreground);
    EXPECT_EQ(SortingLayers::IndexOf("Foreground"), 2);
    // Default keeps id 0 wherever it stands in the list; its index was 1 before the change and is
    // 0 now.
    EXPECT_EQ(SortingLayers::IdOf("Default"), 0);
    auto& r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    r.SetSortingLayerID(foreground);
    EXPECT_EQ(r.sortingLayerName(), "Foreground");
    EXPECT_EQ(r.sortingLayerIndex(), 2);
    // The list must contain Default, and the next line shows that names may not repeat.
    EXPECT_THROW(SortingLayers::SetLayers({"Sky"}), FormatException);
    EXPECT_THROW(SortingLayers::SetLayers({"Default", "Sky", "Sky"}), FormatException);
}

TEST_F(RenderSystemTest, SpriteVerticesAreTintedFlippedAndPlacedOnScreen) {
    GameObject* o = GameObject::Create("o");
    o->transform().SetPosition({1, 2, 0});
    o->transform().SetLocalScale({2, 1, 1});
    auto& r = o->AddComponent<SpriteRenderer>();
    // A right triangle pointing to +x with its right angle at the origin.
    r.SetShape(Shape{{Shape::Polygon({{0, 0}, {1, 0}, {0, 1}}, Color(1, 0.5f, 1, 1))}});
    r.SetColor(Color(0.5f, 1, 0, 0.5f));

    DrawList list = Build();
    ASSERT_EQ(list.vertices.size(), 3u);
    ASSERT_EQ(list.commands.size(), 1u);
    // 0 stands for no picture, as plain shapes have none.
    EXPECT_EQ(list.commands[0].picture, 0u);
    float maxX = -1e9f;
    for (const DrawVertex& v : list.vertices) {
        // The shape's colour times the renderer's, channel by channel: 1 * 0.5, 0.5 * 1, 1 * 0, 1
        // * 0.5.
        EXPECT_EQ(v.color, Color(0.5f, 0.5f, 0, 0.5f));
        maxX = std::max(maxX, v.position.x);
    }
    // World (1 + 2, 2) -> screen 480 + 3 * 54.
    EXPECT_FLOAT_EQ(maxX, 480 + 3 * 54.0f);

    r.SetFlipX(true);
    list = Build();
    float minX = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.vertices) {
        minX = std::min(minX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    // The corner at local x 1 becomes -1, is scaled by 2 and moved by 1, which gives world x -1
    // and pixel 426.
    EXPECT_FLOAT_EQ(minX, 480 - 1 * 54.0f);  // mirrored about the object: world x -1
    // The flip leaves y alone: the corner at local y 1 is at world y 3.
    EXPECT_FLOAT_EQ(maxY, 270 + 3 * 54.0f);

    // Undone first so that the next result comes from the vertical flip alone: world y 2 - 1 = 1.
    r.SetFlipX(false);
    r.SetFlipY(true);
    list = Build();
    float minY = 1e9f;
    for (const DrawVertex& v : list.vertices) minY = std::min(minY, v.position.y);
    EXPECT_FLOAT_EQ(minY, 270 + 1 * 54.0f);
}

TEST_F(RenderSystemTest, PictureSpritesCarryTheirIdAndUvs) {
    auto picture = Picture::Filled(100, 100, Color::White());
    auto& r = GameObject::Create("p")->AddComponent<SpriteRenderer>();
    r.SetPicture(picture);
    DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].picture, picture->id());
    ASSERT_EQ(list.vertices.size(), 6u);
    // 100 pixels at 100 per unit = one unit = 54 screen pixels, around the centre.
    for (const DrawVertex& v : list.vertices) {
        EXPECT_FLOAT_EQ(std::fabs(v.position.x - 480), 27);
        // Screen y grows upwards while v grows downwards from the top of the picture, so the upper
        // vertices have v 0.
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y > 270 ? 0.0f : 1.0f);
    }
}

TEST_F(RenderSystemTest, SpritesOffScreenAndNothingWithoutACamera) {
    GameObject* far = GameObject::Create("far");
    // Far outside a view that reaches about 8.9 units to each side.
    far->transform().SetPosition({100, 0, 0});
    Square(far, 1, "Default", 0);
    Square(GameObject::Create("near"), 2, "Default", 0);
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{2}));
    cameraObject->transform().SetPosition({100, 0, -10});
    // The same two objects have swapped roles, so what is left out depends on the camera's view
    // and not on the distance from the origin.
    EXPECT_EQ(DrawnIds(Build()), (std::vector<int>{1}));
    camera->SetEnabled(false);
    // Without an enabled camera the list is empty, and that is not an error.
    EXPECT_TRUE(Build().vertices.empty());
}

TEST_F(RenderSystemTest, WorldTextsBecomeTextRunsAtTheirScreenPosition) {
    GameObject* o = GameObject::Create("text");
    o->transform().SetPosition({-2, 1, 0});
    o->transform().SetLocalScale({1, 2, 1});
    auto& t = o->AddComponent<TextMesh>();
    t.SetText("1,500 M");
    t.SetFontSize(0.5f);
    t.SetColor(Color(1, 1, 0, 1));
    t.SetAlignment(TextAlign::Right);
    Square(GameObject::Create("behind"), 1, "Background", 0);
    DrawList list = Build();
    ASSERT_EQ(list.texts.size(), 1u);
    // One command for the square and one for the text. Background is drawn first, so the text is
    // the second.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].kind, DrawCommand::Kind::Text);
    const TextRun& run = list.texts[0];
    EXPECT_EQ(run.text, "1,500 M");
    EXPECT_FLOAT_EQ(run.position.x, 480 - 2 * 54.0f);
    EXPECT_FLOAT_EQ(run.position.y, 270 + 54.0f);
    // The font size is in world units and follows the vertical scale of 2: 0.5 * 2 * 54 = 54
    // pixels.
    EXPECT_FLOAT_EQ(run.fontSize, 0.5f * 2 * 54);
    EXPECT_EQ(run.align, TextAlign::Right);
    EXPECT_EQ(run.color, Color(1, 1, 0, 1));
}

TEST_F(RenderSystemTest, SteadySceneReusesTheDrawListStorage) {
    for (int i = 0; i < 50; ++i)
        Square(GameObject::Create("s" + std::to_string(i)), i, "Default", i % 3);
    DrawList list;
    auto& system = runtime.GetService<RenderSystem>();
    system.BuildDrawList(list);
    std::size_t vertices = list.vertices.size();
    // The address of the vertex storage after the first build, which had to grow it to 50 * 6 =
    // 300 vertices.
    const DrawVertex* storage = list.vertices.data();
    for (int frame = 0; frame < 3; ++frame) {
        // Empties the list but keeps its memory. The same address after the rebuild shows that a
        // steady scene allocates no new vertex storage.
        list.Clear();
        system.BuildDrawList(list);
        EXPECT_EQ(list.vertices.size(), vertices);
        EXPECT_EQ(list.vertices.data(), storage);
    }
}

}  // namespace
