/*
 * Checks how outlines are split into convex pieces and how hulls are built, on shapes whose area
 * can be worked out by hand. One parameterised test holds each outline's pieces to a count, to
 * limits on every piece and to the total area. Two plain tests cover outlines that enclose nothing
 * and hull points that add nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ConvexDecomposition.h"

using Platform::ConvexDecomposition;
using Polygon = ConvexDecomposition::Polygon;

namespace {

// SignedArea2 is twice the area with the winding in its sign, so the sign is dropped and the value
// halved.
float Area(const Polygon& p) {
    return std::fabs(ConvexDecomposition::SignedArea2(p)) * 0.5f;
}

struct OutlineCase {
    const char* name;
    Polygon outline;
    float area;
    int minPieces, maxPieces;
};

class DecomposeTest : public ::testing::TestWithParam<OutlineCase> {};

}  // namespace

TEST_P(DecomposeTest, PiecesAreConvexSmallAndCoverTheOutline) {
    const OutlineCase& c = GetParam();
    auto pieces = ConvexDecomposition::Decompose(c.outline);
    EXPECT_GE(static_cast<int>(pieces.size()), c.minPieces);
    EXPECT_LE(static_cast<int>(pieces.size()), c.maxPieces);
    float total = 0;
    for (const Polygon& piece : pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(ConvexDecomposition::IsConvex(piece));
        EXPECT_GT(ConvexDecomposition::SignedArea2(piece), 0.0f);  // counterclockwise
        total += Area(piece);
    }
    // Every piece should count as positive, so a gap lowers the sum and an overlap raises it.
    EXPECT_NEAR(total, c.area, 1e-4f);
}

// Runs counterclockwise from (r, 0) without repeating the first vertex. Circle(12, 1) has area 12
// * sin(30 degrees) / 2 = 3, and one cut shares 14 vertices between two pieces, within the limit
// of 8 each.
Polygon Circle(int n, float r) {
    Polygon p;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTest,
    ::testing::Values(
        OutlineCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1, 1},
        OutlineCase{"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f, 1, 1},
        OutlineCase{"repeats and collinear",
                    {{0, 0}, {0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}},
                    1.0f,
                    1,
                    1},
        OutlineCase{"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, 2, 2},
        OutlineCase{
            "T", {{0, 1}, {0, 2}, {3, 2}, {3, 1}, {2, 1}, {2, 0}, {1, 0}, {1, 1}}, 4.0f, 2, 3},
        OutlineCase{"twelve-gon", Circle(12, 1.0f), 3.0f, 2, 2},
        OutlineCase{"bowtie falls back to the hull", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1.0f, 1, 1}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) {
        // GoogleTest does not take spaces or hyphens in these names, so "twelve-gon" becomes
        // "twelvegon"; the shortened names must stay unique.
        std::string name;
        for (const char* p = info.param.name; *p != 0; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        }
        return name;
    });

TEST(ConvexDecomposition, OutlinesWithoutAreaGiveNoPieces) {
    EXPECT_TRUE(ConvexDecomposition::Decompose({}).empty());
    EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {1, 1}}).empty());
    // Points on one line have a flat hull too, unlike the bowtie, whose signed area is also zero
    // but whose hull is a unit square.
    EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {0, 0}, {0, 0}}).empty());
    EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {1, 0}, {NAN, 1}}).empty());
}

TEST(ConvexDecomposition, HullDropsInnerAndCollinearPoints) {
    // (1, 0) lies on the bottom edge and (1, 1) inside, which leaves the corners of a 2 by 2
    // square.
    Polygon hull =
        ConvexDecomposition::ConvexHull({{0, 0}, {2, 0}, {1, 0}, {1, 1}, {2, 2}, {0, 2}});
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_NEAR(Area(hull), 4.0f, 1e-5f);
    EXPECT_GT(ConvexDecomposition::SignedArea2(hull), 0.0f);
}
