/*
 * Covers decoding PNG and JPEG bytes into RGBA pixels, refusing bad input, the id and version of a
 * picture, and how a sprite's region maps onto picture coordinates. The bad inputs are mostly made
 * from the good PNG, cut short or with a patched header. Refusals are expected as FormatException,
 * and the decoder's messages start with "picture: ".
 */
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "platform/core/Exceptions.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"

using namespace Platform;

namespace {

TEST(PictureTest, DecodesPngWithAlphaInRowOrder) {
    auto picture = Picture::FromBytes(kPng2x2, sizeof kPng2x2);
    ASSERT_EQ(picture->width(), 2);
    ASSERT_EQ(picture->height(), 2);
    ASSERT_EQ(picture->pixels().size(), 16u);
    EXPECT_EQ(picture->GetPixel(0, 0), Color(1, 0, 0, 1));  // top left
    EXPECT_EQ(picture->GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(picture->GetPixel(0, 1), Color(0, 0, 1, 1));
    EXPECT_NEAR(picture->GetPixel(1, 1).a, 128 / 255.0f, 1e-6f);
    // x = 2 is past the last column. An unchecked row-major index would land on pixel (0, 1)
    // instead.
    EXPECT_EQ(picture->GetPixel(2, 0), Color::Clear());
}

TEST(PictureTest, DecodesJpegAsOpaqueRgba) {
    auto picture = Picture::FromBytes(kJpeg8x8, sizeof kJpeg8x8);
    ASSERT_EQ(picture->width(), 8);
    ASSERT_EQ(picture->height(), 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Rows follow each other with four bytes per pixel, so (3, 2) starts at (2 * 8 + 3) *
            // 4 = 76.
            const std::uint8_t* p = &picture->pixels()[static_cast<std::size_t>(y * 8 + x) * 4];
            // JPEG is lossy, so colours get a tolerance. It stores no alpha, so that byte must be
            // exactly 255.
            EXPECT_NEAR(p[0], 200, 6);
            EXPECT_NEAR(p[1], 40, 6);
            EXPECT_NEAR(p[2], 40, 6);
            EXPECT_EQ(p[3], 255);
        }
    }
}

TEST(PictureTest, BadBytesFailNamingTheProblem) {
    // The PNG signature and header chunk take 33 bytes, so 30 bytes end inside the header chunk.
    std::vector<std::uint8_t> truncated(kPng2x2, kPng2x2 + 30);
    std::string text = "this is not a picture";
    for (const std::vector<std::uint8_t>& bytes :
         {truncated, std::vector<std::uint8_t>(text.begin(), text.end()),
          std::vector<std::uint8_t>{}}) {
        try {
            Picture::FromBytes(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
        } catch (const FormatException& e) {
            // rfind from position 0 can match only at the start, which makes this a prefix check.
            // The prefix has 9 characters, so a size above 12 demands a reason after it.
            EXPECT_EQ(std::string(e.what()).rfind("picture: ", 0), 0u) << e.what();
            EXPECT_GT(std::string(e.what()).size(), 12u);
        }
    }
}

TEST(PictureTest, AHugeDeclaredSizeIsRefusedBeforeDecoding) {
    // The 2x2 PNG's header says 16000 x 16000: 1 GB once decoded.
    std::vector<std::uint8_t> bytes(kPng2x2, kPng2x2 + sizeof kPng2x2);
    // PNG keeps width at byte 16 and height at byte 20, big-endian. The upper two bytes are
    // already 0 for a size of 2.
    for (std::size_t at : {16u, 20u}) {
        bytes[at + 2] = 0x3e;  // 0x00003e80 = 16000
        bytes[at + 3] = 0x80;
    }
    try {
        Picture::FromBytes(bytes);
        FAIL() << "a 16000 x 16000 picture was accepted";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "picture: 16000x16000 is larger than the limit of 16777216 pixels");
    }
}

TEST(PictureTest, IdsAreUniqueFindableAndVersionsBumpOnChange) {
    auto a = Picture::FromPixels(1, 1, {1, 2, 3, 4});
    auto b = Picture::Filled(2, 1, Color(1, 0, 0, 1));
    EXPECT_NE(a->id(), b->id());
    EXPECT_NE(a->id(), 0u);
    EXPECT_EQ(Picture::Find(a->id()), a.get());
    EXPECT_EQ(b->GetPixel(1, 0), Color(1, 0, 0, 1));

    std::uint64_t v = a->version();
    a->SetPixel(0, 0, Color::White());
    EXPECT_GT(a->version(), v);
    v = a->version();
    a->SetPixels({0, 0, 0, 0});
    EXPECT_GT(a->version(), v);
    EXPECT_THROW(a->SetPixels({0, 0}), FormatException);
    EXPECT_THROW(Picture::FromPixels(2, 2, {0, 0, 0, 0}), FormatException);
    EXPECT_THROW(Picture::FromPixels(0, 2, {}), FormatException);

    std::uint32_t id = a->id();
    a.reset();
    EXPECT_EQ(Picture::Find(id), nullptr);
}

TEST(PictureTest, SpriteRegionsMapToPictureCoordinates) {
    auto picture = Picture::Filled(200, 100, Color::White());
    // At 100 pixels per unit the 100 x 50 region becomes 1 x 0.5 units, with its lower left corner
    // at the origin.
    auto sprite = Sprite::FromPicture(picture, Picture::Rect{100, 0, 100, 50}, {0, 0}, 100);
    ASSERT_EQ(sprite->mesh().triangleCount(), 2u);
    EXPECT_EQ(sprite->min(), Vector2(0, 0));
    EXPECT_EQ(sprite->max(), Vector2(1, 0.5f));
    EXPECT_EQ(sprite->pictureId(), picture->id());
    for (const MeshVertex& v : sprite->mesh().vertices) {
        // Right half, top half: u 0.5..1, v 0..0.5 with v = 0 at the top edge.
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x > 0.5f ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y > 0.25f ? 0.0f : 0.5f);
    }
    // 150 + 100 = 250 runs past the width of 200.
    EXPECT_THROW(Sprite::FromPicture(picture, Picture::Rect{150, 0, 100, 50}), FormatException);
}

}  // namespace
