/*
 * Builds small canvas trees, turns them into a draw list and checks the commands, vertices and
 * text runs that come out, without a window. Elements come from the shared fixture, and Draw
 * refills one list that the helpers then read, so results of an earlier draw are gone after the
 * next. Positions in the list are screen pixels with y pointing up, and a plain rectangle is six
 * vertices, which the tests use to find the graphic they want. The button test also runs frames,
 * because input and tints are handled there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawContext.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

using namespace Platform;
using CanvasTesting::CanvasFixture;

namespace {

class CanvasDrawTest : public CanvasFixture {
protected:
    Image& Colored(const std::string& name, float x, float y, float w, float h, Color color,
                   GameObject* parent = nullptr) {
        Image& image = Box(name, x, y, w, h, parent)->AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // Clearing first keeps the commands of an earlier draw out of the counts. The returned
    // reference is to the shared member, so it shows the new content after the next call.
    const DrawList& Draw() {
        list.Clear();
        Canvas::BuildDrawList(list);
        return list;
    }
    // Bounds of the vertices of one triangles command.
    Rect Bounds(const DrawCommand& c) const {
        // `first` is an index into the list's shared vertex array. The search starts from a real
        // vertex, so the command must have at least one.
        Vector2 lo = list.vertices[c.first].position, hi = lo;
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
            Vector2 p = list.vertices[i].position;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
    // The colour of the first vertex of each triangles command, in order.
    std::vector<Color> CommandColors() const {
        std::vector<Color> colors;
        for (const DrawCommand& c : list.commands) {
            // Texts have no triangles, so they add no entry here.
            if (c.kind == DrawCommand::Kind::Triangles)
                colors.push_back(list.vertices[c.first].color);
        }
        return colors;
    }

    DrawList list;
};

// The tolerance of a thousandth of a pixel absorbs float rounding from scaling and fitting.
void ExpectRectNear(const Rect& a, const Rect& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3f) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3f) << what;
}

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// "over" is created before the other graphics but must come out last, so the order of creation
// among graphics does not decide. The canvases have equal sorting orders at first, and the one
// created later is on top.
TEST_F(CanvasDrawTest, GraphicsDrawBackToFrontByCanvasThenHierarchy) {
    GameObject* top = GameObject::Create("Top");
    Canvas& topCanvas = top->AddComponent<Canvas>();
    Colored("over", 0, 0, 10, 10, kGrey, top);
    Image& back = Colored("back", 0, 0, 100, 100, kRed);
    Colored("child", 10, 10, 20, 20, kGreen, &back.gameObject());
    Colored("sibling", 50, 50, 20, 20, kBlue);

    Draw();
    // Commands of one flat colour merge; each graphic is 2 triangles.
    EXPECT_EQ(list.vertices.size(), 4u * 6u);
    ASSERT_EQ(list.commands.size(), 1u);
    // Graphics share no vertices, so graphic n starts at vertex n * 6. The lambda reads the member
    // list, so it stays valid for the second draw.
    auto colorAt = [&](std::size_t graphic) { return list.vertices[graphic * 6].color; };
    EXPECT_EQ(colorAt(0), kRed);
    EXPECT_EQ(colorAt(1), kGreen);
    EXPECT_EQ(colorAt(2), kBlue);
    EXPECT_EQ(colorAt(3), kGrey);  // the later root canvas draws over the first
    // Graphics are counted one by one, even though they were merged into a single command.
    EXPECT_EQ(CanvasSystem::Of(runtime).lastGraphicCount(), 4u);

    // The lower order moves the second canvas behind the first. Deactivating "back" also hides its
    // child "child", which leaves two of the four graphics.
    topCanvas.SetSortingOrder(-1);
    back.gameObject().SetActive(false);
    Draw();
    ASSERT_EQ(list.vertices.size(), 2u * 6u);
    EXPECT_EQ(colorAt(0), kGrey);
    EXPECT_EQ(colorAt(1), kBlue);
}

// The steps run on the same objects and build on each other, so their order matters. At first "a"
// gets 0.8 * 0.5 = 0.4 and "b" gets 1 * 0.5 * 0.5 = 0.25. Once the inner group ignores its
// parents, "b" depends on the inner alpha alone, so disabling the outer group changes only "a".
TEST_F(CanvasDrawTest, CanvasGroupsMultiplyTheAlphaOfEverythingUnderThem) {
    GameObject* panel = Box("panel", 0, 0, 500, 500);
    auto& outer = panel->AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    Colored("a", 0, 0, 10, 10, kRed.WithAlpha(0.8f), panel);
    GameObject* inner = Box("inner", 0, 0, 100, 100, panel);
    auto& innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    Colored("b", 0, 0, 10, 10, kGreen, inner);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<float> alphas;
    };
    const Step steps[] = {
        {"nested groups", [] {}, {0.4f, 0.25f}},
        {"inner ignores its parents",
         [&] { innerGroup.SetIgnoreParentGroups(true); },
         {0.4f, 0.5f}},
        {"outer disabled", [&] { outer.SetEnabled(false); }, {0.8f, 0.5f}},
        {"inner transparent: not drawn", [&] { innerGroup.SetAlpha(0); }, {0.8f}},
        {"alpha is clamped", [&] { innerGroup.SetAlpha(7); }, {0.8f, 1}},
    };
    for (const Step& step : steps) {
        step.change();
        Draw();
        std::vector<float> alphas;
        // One alpha is taken per rectangle. A graphic with alpha 0 adds no vertices, so it makes
        // this list shorter instead of adding a zero.
        for (std::size_t i = 0; i < list.vertices.size(); i += 6)
            alphas.push_back(list.vertices[i].color.a);
        ASSERT_EQ(alphas.size(), step.alphas.size()) << step.what;
        for (std::size_t i = 0; i < alphas.size(); ++i)
            EXPECT_NEAR(alphas[i], step.alphas[i], 1e-5f) << step.what;
    }
}

TEST_F(CanvasDrawTest, ImagesStretchTheirSpriteOverTheRectangleInScreenPixels) {
    auto picture = Picture::Filled(40, 20, Color::White());
    // The region is given in pixels from the top left of the 40 x 20 picture. That makes u run
    // from 10/40 = 0.25 to 30/40 = 0.75, and v from 0 to 10/20 = 0.5.
    auto region = Sprite::FromPicture(picture, Picture::Rect{10, 0, 20, 10});
    Image& image = Colored("image", 100, 50, 200, 100, kBlue);
    image.SetSprite(region);
    Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].picture, picture->id());
    ExpectRectNear(Bounds(list.commands[0]), {100, 50, 200, 100}, "picture sprite");
    // The region's UVs; the bottom left of the rectangle shows the region's bottom left.
    float uMin = 1, uMax = 0, vMin = 1, vMax = 0;
    for (const DrawVertex& v : list.vertices) {
        uMin = std::min(uMin, v.uv.x);
        uMax = std::max(uMax, v.uv.x);
        vMin = std::min(vMin, v.uv.y);
        vMax = std::max(vMax, v.uv.y);
        // v grows downwards, so the bottom left corner of the element has the larger v, 0.5.
        if (v.position == Vector2(100, 50)) {
            EXPECT_EQ(v.uv, Vector2(0.25f, 0.5f));
        }
        EXPECT_EQ(v.color, kBlue);
    }
    EXPECT_FLOAT_EQ(uMin, 0.25f);
    EXPECT_FLOAT_EQ(uMax, 0.75f);
    EXPECT_FLOAT_EQ(vMin, 0);
    EXPECT_FLOAT_EQ(vMax, 0.5f);
    EXPECT_EQ(image.nativeSize(), Vector2(20, 10));
    // The native size is that of the region, 20 x 10, not that of the whole picture.
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().rect().size(), Vector2(20, 10));

    // A shape's triangles are fitted to the rectangle, its colours tinted by the image's.
    Shape shape;
    // The circle lies away from the origin on purpose: its own bounds are mapped to the element,
    // so where it sits in shape space must not matter.
    shape.Add(Shape::Circle({3, 3}, 1, Color(1, 1, 1, 0.5f), 16));
    image.SetSprite(Sprite::FromShape(shape));
    image.SetColor(kRed);
    image.rectTransform().SetSizeDelta({80, 40});
    // Doubling the screen doubles the canvas scale. The element at (100, 50) with size 80 x 40
    // therefore covers (200, 100) with size 160 x 80.
    Screen::SetSize(1920, 1080);
    Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].picture, 0u);
    // Fitting moves the tessellated vertices but adds or drops none. Picture 0 above means that no
    // picture is used.
    EXPECT_EQ(list.vertices.size(), shape.Tessellate().vertices.size());
    ExpectRectNear(Bounds(list.commands[0]), {200, 100, 160, 80}, "shape sprite, doubled screen");
    // The shape's half transparent white times the image's red keeps the alpha of 0.5.
    EXPECT_EQ(list.vertices[0].color, Color(1, 0, 0, 0.5f));

    // No sprite: a plain rectangle.
    image.SetPicture(nullptr);
    Draw();
    ASSERT_EQ(list.vertices.size(), 6u);
    EXPECT_EQ(list.commands[0].picture, 0u);
}

TEST_F(CanvasDrawTest, PreserveAspectFitsTheSpriteByThePivot) {
    auto picture = Picture::Filled(20, 10, Color::White());
    struct Case {
        const char* what;
        Vector2 pivot, size;
        Rect expected;  // relative to the element's lower-left corner at (100, 100)
    };
    // The 2:1 picture is scaled by the smaller ratio and the pivot shares out the space left over.
    // In 100 x 20 the scale is min(100/20, 20/10) = 2, giving 40 x 20 with 60 left over: pivot 0.5
    // shifts it by 30, pivot 1 by 60. In 40 x 100 the size is the same and 80 is left over, so the
    // shifts are 40 and 80.
    const Case cases[] = {
        {"wide rect, centred", {0.5f, 0.5f}, {100, 20}, {30, 0, 40, 20}},
        {"wide rect, pivot left", {0, 0.5f}, {100, 20}, {0, 0, 40, 20}},
        {"wide rect, pivot right", {1, 0.5f}, {100, 20}, {60, 0, 40, 20}},
        {"tall rect, centred", {0.5f, 0.5f}, {40, 100}, {0, 40, 40, 20}},
        {"tall rect, pivot top", {0.5f, 1}, {40, 100}, {0, 80, 40, 20}},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create(c.what, canvasObject);
        auto& rt = RectTransform::Of(*o);
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        // The anchored position is that of the pivot, so adding size times pivot keeps the
        // lower-left corner at (100, 100) in each case.
        rt.SetAnchoredPosition(Vector2(100, 100) + Vector2::Scale(c.size, c.pivot));
        Image& image = o->AddComponent<Image>();
        image.SetPicture(picture);
        image.SetPreserveAspect(true);
        Draw();
        ASSERT_EQ(list.commands.size(), 1u) << c.what;
        Rect e = c.expected;
        ExpectRectNear(Bounds(list.commands[0]), {100 + e.x, 100 + e.y, e.width, e.height}, c.what);
        // The finished element is hidden so that the next draw again holds a single command.
        o->SetActive(false);
    }
}

TEST_F(CanvasDrawTest, FilledImagesShowTheirFillAmountFromTheChosenEnd) {
    Shape shape;  // a diamond: clipping cuts through slanted edges
    shape.Add(Shape::Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, Color::White()));
    Image& image = Colored("bar", 100, 100, 200, 100, Color::White());
    image.SetSprite(Sprite::FromShape(shape));
    image.SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        Rect bounds;
    };
    // The bounds follow from cutting the diamond, whose corners touch the middles of the element's
    // sides. A quarter from the left cuts at x = 150, halfway to the widest part, where the
    // diamond is 50 high: y from 125 to 175. Three quarters from the top cuts at y = 125, below
    // the middle, so the full width of 200 remains.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.25f, {100, 125, 50, 50}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.5f, {100, 100, 100, 100}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::End, 0.25f, {250, 125, 50, 50}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Start, 0.25f, {150, 100, 100, 25}},
        {Image::FillMethod::Vertical, Image::FillOrigin::End, 0.75f, {100, 125, 200, 75}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 1, {100, 100, 200, 100}},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Draw();
        std::string what = std::to_string(static_cast<int>(c.method)) + "/" +
                           std::to_string(static_cast<int>(c.origin)) + " " +
                           std::to_string(c.amount);
        ASSERT_EQ(list.commands.size(), 1u) << what;
        // Cutting a triangle can leave a four-sided piece, which must still come out as whole
        // triangles.
        EXPECT_EQ(list.vertices.size() % 3, 0u) << what;
        ExpectRectNear(Bounds(list.commands[0]), c.bounds, what.c_str());
    }
    // A negative amount is clamped to 0, and an empty fill adds no vertices at all.
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
    Draw();
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(CanvasDrawTest, TextsAreAnchoredAtTheirAlignmentPoint) {
    GameObject* o = Box("label", 100, 100, 200, 50);
    Text& text = o->AddComponent<Text>();
    text.SetText("Score\n1,234");
    text.SetFontSize(20);
    text.SetColor(kGreen);
    struct Case {
        TextAnchor anchor;
        Vector2 position;
        TextAlign align;
        TextVerticalAlign vertical;
    };
    // The label spans x 100 to 300 and y 100 to 150, so the anchors are its corners, side middles
    // and centre. The run's alignment says which part of the text block lies on that point.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 150}, TextAlign::Left, TextVerticalAlign::Top},
        {TextAnchor::UpperCenter, {200, 150}, TextAlign::Center, TextVerticalAlign::Top},
        {TextAnchor::UpperRight, {300, 150}, TextAlign::Right, TextVerticalAlign::Top},
        {TextAnchor::MiddleLeft, {100, 125}, TextAlign::Left, TextVerticalAlign::Middle},
        {TextAnchor::MiddleCenter, {200, 125}, TextAlign::Center, TextVerticalAlign::Middle},
        {TextAnchor::MiddleRight, {300, 125}, TextAlign::Right, TextVerticalAlign::Middle},
        {TextAnchor::LowerLeft, {100, 100}, TextAlign::Left, TextVerticalAlign::Bottom},
        {TextAnchor::LowerCenter, {200, 100}, TextAlign::Center, TextVerticalAlign::Bottom},
        {TextAnchor::LowerRight, {300, 100}, TextAlign::Right, TextVerticalAlign::Bottom},
    };
    for (const Case& c : cases) {
        text.SetAlignment(c.anchor);
        Draw();
        ASSERT_EQ(list.texts.size(), 1u);
        const TextRun& run = list.texts[0];
        EXPECT_EQ(run.position, c.position) << static_cast<int>(c.anchor);
        EXPECT_EQ(run.align, c.align) << static_cast<int>(c.anchor);
        EXPECT_EQ(run.verticalAlign, c.vertical) << static_cast<int>(c.anchor);
        EXPECT_EQ(run.text, "Score\n1,234");
        EXPECT_FLOAT_EQ(run.fontSize, 20);
        // Text wraps at the width of its element.
        EXPECT_FLOAT_EQ(run.wrapWidth, 200);
        EXPECT_EQ(run.color, kGreen);
    }

    // On a doubled screen sizes double; without wrapping the width is unlimited.
    Screen::SetSize(1920, 1080);
    text.SetWrap(false);
    text.SetBold(true);
    // A group also fades graphics on its own object, not just those of its children.
    o->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Draw();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].position, Vector2(600, 200));
    EXPECT_FLOAT_EQ(list.texts[0].fontSize, 40);
    EXPECT_FLOAT_EQ(list.texts[0].wrapWidth, 0);
    EXPECT_TRUE(list.texts[0].bold);
    EXPECT_FLOAT_EQ(list.texts[0].color.a, 0.5f);
    // Empty text adds no command, rather than one with nothing to show.
    text.SetText("");
    Draw();
    EXPECT_TRUE(list.commands.empty());
}

// Nested masks intersect. The inner window starts at 100 + 150 = 250 and would reach 450, but the
// outer one ends at 300, which leaves 50 x 50. The three graphics use no picture, yet their clips
// differ, so they cannot merge into one command.
TEST_F(CanvasDrawTest, MasksClipWhatIsDrawnUnderThem) {
    GameObject* window = Box("window", 100, 100, 200, 200);
    window->AddComponent<RectMask>();
    Colored("frame", 0, 0, 200, 200, kGrey, window);  // the mask's own content
    GameObject* inner = Box("inner", 150, 150, 200, 200, window);
    inner->AddComponent<RectMask>();
    Colored("deep", 0, 0, 500, 500, kBlue, inner);
    Colored("outside", 0, 0, 50, 50, kRed);
    Draw();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_TRUE(list.commands[0].clipped);
    ExpectRectNear({list.commands[0].clip.x, list.commands[0].clip.y, list.commands[0].clip.width,
                    list.commands[0].clip.height},
                   {100, 100, 200, 200}, "outer mask");
    EXPECT_TRUE(list.commands[1].clipped);
    ExpectRectNear({list.commands[1].clip.x, list.commands[1].clip.y, list.commands[1].clip.width,
                    list.commands[1].clip.height},
                   {250, 250, 50, 50}, "both masks");
    EXPECT_FALSE(list.commands[2].clipped);
    // Nothing added after the canvas is clipped.
    list.AddTriangles(list.vertices.data(), 3);
    EXPECT_FALSE(list.commands.back().clipped);
}

TEST_F(CanvasDrawTest, RawImagesShowTheirPictureRegion) {
    auto picture = Picture::Filled(8, 8, Color::White());
    RawImage& raw = Box("raw", 10, 20, 30, 40)->AddComponent<RawImage>();
    raw.SetTexture(picture);
    // The region is the right half and top quarter of the picture, as v counts from the top. Its
    // lower edge is v = 0.25, which is what the bottom left vertex shows.
    raw.SetUvRect({0.5f, 0, 0.5f, 0.25f});
    Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].picture, picture->id());
    ExpectRectNear(Bounds(list.commands[0]), {10, 20, 30, 40}, "raw image");
    for (const DrawVertex& v : list.vertices) {
        if (v.position == Vector2(10, 20)) {
            EXPECT_EQ(v.uv, Vector2(0.5f, 0.25f));
        }  // bottom left
        if (v.position == Vector2(40, 60)) {
            EXPECT_EQ(v.uv, Vector2(1, 0));
        }  // top right
    }
    raw.SetNativeSize();
    // The native size covers the chosen region only: 8 * 0.5 = 4 by 8 * 0.25 = 2.
    EXPECT_EQ(raw.rectTransform().rect().size(), Vector2(4, 2));
}

TEST_F(CanvasDrawTest, ButtonsTintTheirGraphicByState) {
    Image& image = Colored("button", 100, 100, 100, 50, kRed);
    Button& button = image.gameObject().AddComponent<Button>();
    ColorBlock colors;
    // Without a fade the tint reaches its target within the frame that notices the change.
    colors.fadeDuration = 0;
    button.SetColors(colors);
    // No target was set, so the button picks the graphic on its own object.
    EXPECT_EQ(button.targetGraphic(), &image);
    Frame();
    EXPECT_EQ(image.tintColor(), colors.normalColor);

    Down({150, 120});
    Frame();
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(image.tintColor(), colors.pressedColor);
    Draw();
    // The tint is a separate factor: the vertex colour is the image's own colour times the tint,
    // and the own colour stays as it was set.
    EXPECT_EQ(list.vertices[0].color, kRed * colors.pressedColor);
    Up({150, 120});
    Frame();
    EXPECT_EQ(image.tintColor(), colors.normalColor);

    button.SetInteractable(false);
    Frame();
    EXPECT_EQ(image.tintColor(), colors.disabledColor);

    // With a fade the tint moves over real time, reaching the target after the duration.
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    // No frame runs between the new colours and this call, so the fade starts from the disabled
    // colour.
    button.SetInteractable(true);
    Frame();  // the fade starts
    EXPECT_EQ(image.tintColor(), colors.disabledColor);
    Frame();
    // One step of 1/60 s is about a sixth of the 0.1 s fade, so the alpha must lie strictly
    // between both ends. This needs a disabled colour with less alpha than the normal one. Ten
    // more frames go well past the end.
    Color halfway = image.tintColor();
    EXPECT_GT(halfway.a, colors.disabledColor.a);
    EXPECT_LT(halfway.a, colors.normalColor.a);
    Frames(10);
    EXPECT_EQ(image.tintColor(), colors.normalColor);
}

// A graphic whose drawing fails.
class BrokenGraphic : public Graphic {
public:
    void Draw(CanvasDrawContext&) override { throw std::runtime_error("cannot draw"); }
};

TEST_F(CanvasDrawTest, AFailingGraphicIsReportedAndTheOthersStillDraw) {
    // The failing graphic comes first in the hierarchy, so "fine" is drawn only if the walk goes
    // on after the exception.
    Box("broken", 0, 0, 10, 10)->AddComponent<BrokenGraphic>();
    Colored("fine", 0, 0, 10, 10, kGreen);
    std::vector<LogMessage> messages;
    EventToken token =
        Platform::Log::Subscribe([&](const LogMessage& m) { messages.push_back(m); });
    // The failure is expected, so echoing is switched off for the draw and then put back to what
    // it was.
    bool echo = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    Draw();
    Platform::Log::SetEcho(echo);
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(messages.size(), 1u);
    // The report names the object, then the component type and the method that threw.
    EXPECT_EQ(messages[0].where, "broken/BrokenGraphic.Draw");
    EXPECT_EQ(CommandColors(), (std::vector<Color>{kGreen}));
}

}  // namespace
