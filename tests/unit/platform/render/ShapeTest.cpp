/*
 * Checks how shape parts become triangle meshes and how they are read from JSON. Parts come from
 * the Shape factories or Shape::FromJson, go through Tessellate, and the mesh is judged by
 * triangle count, bounds, vertex colours and the area MeshArea sums. Exact triangle counts are
 * part of the expectations, so changing a subdivision rule fails here even if the outline stays
 * the same. Malformed JSON must raise a FormatException that starts with the path of the field at
 * fault.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/render/Shape.h"

using namespace Platform;
using nlohmann::json;

namespace {

// Sums half the absolute cross product for each run of three vertices, reading the mesh as a
// triangle list without indices. The absolute value makes winding irrelevant, but overlapping
// triangles count twice. An empty mesh gives 0.
float MeshArea(const Mesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
        Vector2 a = m.vertices[i].position, b = m.vertices[i + 1].position,
                c = m.vertices[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

struct TessellationCase {
    const char* name;
    Shape::Part part;
    std::size_t triangles;
    // Both are expected to be (0, 0) for a mesh without triangles.
    Vector2 min, max;
    float area;  // < 0: not checked
};

TEST(ShapeTest, TessellatesEachKindWithExpectedTrianglesBoundsAndArea) {
    const float pi = 3.14159265f;
    // A polygon gives two triangles fewer than its distinct points: 6 points make 4 for the L, and
    // dropping the repeated closing point leaves 3 points and 1 triangle. Circles and ellipses
    // give one per segment, a rounded box 4 * (segments + 1), here 4 * 5 = 20, and a line two per
    // stretch, including the closing one.
    const TessellationCase cases[] = {
        {"square",
         Shape::Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, Color::White()),
         2,
         {0, 0},
         {2, 2},
         4},
        {"clockwise L (concave)",
         Shape::Polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, Color::White()),
         4,
         {0, 0},
         {2, 2},
         3},
        {"repeated closing point",
         Shape::Polygon({{0, 0}, {1, 0}, {0, 1}, {0, 0}}, Color::White()),
         1,
         {0, 0},
         {1, 1},
         0.5f},
        {"too few points", Shape::Polygon({{0, 0}, {1, 0}}, Color::White()), 0, {0, 0}, {0, 0}, 0},
        {"circle", Shape::Circle({1, 1}, 1, Color::White(), 64), 64, {0, 0}, {2, 2}, -1},
        {"ellipse", Shape::Ellipse({0, 0}, {2, 1}, Color::White(), 16), 16, {-2, -1}, {2, 1}, -1},
        {"box", Shape::Box({0, 0}, {4, 2}, Color::White()), 2, {-2, -1}, {2, 1}, 8},
        {"rounded box",
         Shape::Box({0, 0}, {4, 2}, Color::White(), 0.5f, 4),
         20,
         {-2, -1},
         {2, 1},
         -1},
        {"line", Shape::Line({{0, 0}, {4, 0}}, 1, Color::White()), 2, {0, -0.5f}, {4, 0.5f}, 4},
        {"bent line",
         Shape::Line({{0, 0}, {2, 0}, {2, 2}}, 0.2f, Color::White()),
         4,
         {-0, -0.1f},
         {2.1f, 2},
         -1},
        {"closed line",
         Shape::Line({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0.2f, Color::White(), true),
         8,
         {-0.1f, -0.1f},
         {2.1f, 2.1f},
         -1},
    };
    for (const TessellationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape;
        shape.Add(c.part);
        Mesh mesh = shape.Tessellate();
        ASSERT_EQ(mesh.triangleCount(), c.triangles);
        EXPECT_EQ(mesh.vertices.size(), c.triangles * 3);
        EXPECT_NEAR(mesh.Min().x, c.min.x, 1e-4f);
        EXPECT_NEAR(mesh.Min().y, c.min.y, 1e-4f);
        EXPECT_NEAR(mesh.Max().x, c.max.x, 1e-4f);
        EXPECT_NEAR(mesh.Max().y, c.max.y, 1e-4f);
        if (c.area >= 0) {
            EXPECT_NEAR(MeshArea(mesh), c.area, 1e-4f);
        }
    }
    // A finely divided circle approaches pi r^2; the rounded box loses the corners.
    Shape circle;
    // The tolerance needs this many segments: 256 fall about 0.0003 short of pi, while 64 would
    // fall about 0.005 short and fail.
    circle.Add(Shape::Circle({0, 0}, 1, Color::White(), 256));
    EXPECT_NEAR(MeshArea(circle.Tessellate()), pi, 1e-3f);
    Shape rounded;
    rounded.Add(Shape::Box({0, 0}, {4, 2}, Color::White(), 0.5f, 64));
    // Each corner loses a 0.5 by 0.5 square less a quarter disc, together (4 - pi) * 0.25 or about
    // 0.215.
    EXPECT_NEAR(MeshArea(rounded.Tessellate()), 8 - (4 - pi) * 0.25f, 1e-3f);
}

TEST(ShapeTest, RotatedBoxKeepsItsAreaAndTurns) {
    Shape::Part part = Shape::Box({1, 0}, {2, 1}, Color::White());
    // Degrees, about the part's own centre: the box stays around (1, 0) and becomes 1 wide and 2
    // high. A turn about the origin would have moved it to (0, 1).
    part.rotation = 90;
    Mesh mesh = Shape{{part}}.Tessellate();
    EXPECT_NEAR(MeshArea(mesh), 2, 1e-4f);
    EXPECT_NEAR(mesh.Min().x, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh.Max().x, 1.5f, 1e-4f);
    EXPECT_NEAR(mesh.Min().y, -1, 1e-4f);
    EXPECT_NEAR(mesh.Max().y, 1, 1e-4f);
}

TEST(ShapeTest, GradientColoursFollowTheAxisAndClampBeyondIt) {
    Shape::Part part = Shape::Box({0, 0}, {2, 4}, Color::White());
    part.gradient = Shape::Gradient{{0, -1}, {0, 1}, Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f)};
    Mesh mesh = Shape{{part}}.Tessellate();
    ASSERT_FALSE(mesh.empty());
    for (const MeshVertex& v : mesh.vertices) {
        // The box spans y -2..2, beyond both ends of the axis: clamped colours.
        Color expected = v.position.y < 0 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 0.5f);
        // Exact comparison works because clamping yields the end colours themselves, without
        // interpolation.
        EXPECT_EQ(v.color, expected);
    }
    Shape::Gradient g{{0, 0}, {4, 0}, Color(0, 0, 0, 1), Color(1, 1, 1, 1)};
    // Projected on the axis, the point lies (1 * 4 + 7 * 0) / (4 * 4) = 0.25 of the way along.
    Color quarter = g.At({1, 7});  // the y offset does not matter
    EXPECT_FLOAT_EQ(quarter.r, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, 1);
}

TEST(ShapeTest, ParsesJsonPartsWithColoursAndGradients) {
    json j = json::parse(R"({"parts": [
        {"type": "polygon", "points": [[0,0],[1,0],[0,1]], "color": "#ff000080"},
        {"type": "circle", "center": [2, 2], "radius": 0.5, "segments": 8, "color": [0, 1, 0]},
        {"type": "ellipse", "radii": {"x": 2, "y": 1}, "rotation": 45},
        {"type": "box", "size": [2, 1], "radius": 0.25, "segments": 3,
         "gradient": {"start": [0, -0.5], "end": [0, 0.5], "startColor": "#000000", "endColor": "#FFFFFF"}},
        {"type": "line", "points": [[0,0],[3,0]], "width": 0.5, "closed": false}
    ]})");
    Shape shape = Shape::FromJson(j);
    ASSERT_EQ(shape.parts.size(), 5u);
    EXPECT_EQ(shape.parts[0].kind, Shape::Kind::Polygon);
    EXPECT_NEAR(shape.parts[0].color.r, 1, 1e-6f);
    EXPECT_NEAR(shape.parts[0].color.a, 128 / 255.0f, 1e-6f);
    // A circle is stored as an ellipse with two equal radii.
    EXPECT_EQ(shape.parts[1].kind, Shape::Kind::Ellipse);
    EXPECT_EQ(shape.parts[1].radii, Vector2(0.5f, 0.5f));
    EXPECT_EQ(shape.parts[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(shape.parts[2].radii, Vector2(2, 1));
    EXPECT_EQ(shape.parts[2].color, Color::White());
    ASSERT_TRUE(shape.parts[3].gradient.has_value());
    EXPECT_EQ(shape.parts[3].gradient->endColor, Color::White());
    EXPECT_FLOAT_EQ(shape.parts[4].width, 0.5f);
    Mesh mesh = shape.Tessellate();
    // In part order; the ellipse names no segments and gets the default 32, and the rounded box
    // gives 4 * (3 + 1) = 16.
    EXPECT_EQ(mesh.triangleCount(), 1u + 8u + 32u + 16u + 2u);

    // A single part is a shape of one part.
    EXPECT_EQ(Shape::FromJson(json::parse(R"({"type":"circle","radius":1})")).parts.size(), 1u);
}

TEST(ShapeTest, JsonErrorsNameTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"parts": [{"type": "star"}]})", "hero.parts[0].type: unknown shape type \"star\""},
        {R"({"parts": [{"type": "circle"}]})", "hero.parts[0].radius: missing"},
        {R"({"parts": [{"type": "circle", "radius": -1}]})",
         "hero.parts[0].radius: must be above 0"},
        {R"({"parts": [{"type": "polygon", "points": [[0,0],[1,0]]}]})",
         "hero.parts[0].points: needs at least 3 points"},
        {R"({"parts": [{"type": "polygon", "points": [[0,0],[1,"a"],[0,1]]}]})",
         "hero.parts[0].points[1][1]: expected a number"},
        {R"({"parts": [{"type": "box", "size": [1,1], "color": "#12345"}]})",
         "hero.parts[0].color: expected a colour"},
        {R"({"parts": [{"type": "box", "size": [1,1], "color": [0, 2, 0]}]})",
         "hero.parts[0].color[1]: colour channel outside 0..1"},
        {R"({"parts": [{"type": "box", "size": [1,1], "colour": "#ffffff"}]})",
         "hero.parts[0].colour: unknown field"},
        {R"({"parts": [{"type": "circle", "radius": 1, "segments": 2}]})",
         "hero.parts[0].segments: must be 3..1024"},
        {R"({"parts": {"type": "circle"}})", "hero.parts: expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The second argument becomes the root of the reported path. The table's texts are all
            // well-formed JSON, so the exception comes from FromJson and not from the parser.
            Shape::FromJson(json::parse(c.json), "hero");
            ADD_FAILURE() << "no failure";
        } catch (const FormatException& e) {
            // Matches at position 0 alone, which makes this a prefix test and leaves the rest of
            // the message free.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
