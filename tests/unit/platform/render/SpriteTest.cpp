#include <gtest/gtest.h>

#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

using namespace Platform;

// A shape sprite knows its bounds at once; its triangles are those of the shape, made
// when first asked for (a sprite never drawn keeps none).
TEST(SpriteTest, AShapeSpritesBoundsComeAtOnceAndItsMeshWhenFirstAskedFor) {
    Shape shape;
    shape.Add(Shape::Box({1, 0.5f}, {2, 1}, Color::White()));
    shape.Add(Shape::Circle({-1, 0}, 0.5f, Color::Black(), 12));
    Mesh expected;
    shape.Tessellate(expected);

    auto sprite = Sprite::FromShape(shape, "two parts");
    EXPECT_FLOAT_EQ(sprite->min().x, -1.5f);
    EXPECT_FLOAT_EQ(sprite->min().y, -0.5f);
    EXPECT_FLOAT_EQ(sprite->max().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->max().y, 1.0f);
    ASSERT_EQ(sprite->mesh().vertices.size(), expected.vertices.size());
    for (std::size_t i = 0; i < expected.vertices.size(); ++i) {
        EXPECT_EQ(sprite->mesh().vertices[i].position, expected.vertices[i].position) << i;
    }
    EXPECT_EQ(&sprite->mesh(), &sprite->mesh());
}
