#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {

// One vertex of a drawn triangle, in screen pixels (origin bottom left, y up).
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // picture coordinates 0..1, (0,0) the picture's top left
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A text to lay out and draw: the backend measures, wraps and rasterises it.
struct TextRun {
    std::string text;     // UTF-8; "\n" breaks lines
    Vector2 position;     // the anchor point, in screen pixels
    float fontSize = 16;  // pixels
    Color color;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float wrapWidth = 0;  // pixels; 0 never wraps
    bool bold = false;
};

// A screen rectangle, in pixels from the bottom left.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
};

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::uint32_t picture = 0;  // Triangles: the Picture id to sample, 0 for flat colour
    std::uint32_t first = 0;    // Triangles: first vertex; Text: index into texts
    std::uint32_t count = 0;    // Triangles: vertex count (3 per triangle)
    bool clipped = false;       // draw only inside `clip`
    ScreenRect clip;
};

// What one frame draws, back to front: world renderers sorted by sorting layer, order
// and hierarchy, then the UI canvas. Built each frame by the renderers and handed to
// the backend, which only rasterises it.
class DrawList {
public:
    // Room for a busy frame, made and touched once up front, so no playing frame pays for
    // growing the lists (a copy of every vertex, and fresh memory's first touch).
    static constexpr std::size_t kReservedVertices = 1u << 15;
    static constexpr std::size_t kReservedCommands = 1u << 10;
    static constexpr std::size_t kReservedTexts = 64;
    DrawList();

    void Clear() {
        vertices.clear();
        commands.clear();
        texts.clear();
    }
    // Appends triangles (3 vertices each), merged into the previous command when it
    // draws the same picture with the same clip.
    void AddTriangles(const DrawVertex* v, std::size_t count, std::uint32_t picture = 0);
    // Makes room for `count` vertices (3 per triangle), merged like AddTriangles, and
    // returns the first for the caller to fill in place. Null when `count` is 0.
    DrawVertex* AppendTriangles(std::size_t count, std::uint32_t picture = 0);
    // Appends `count` vertices made by `make(i)` for i in 0..count-1, merged like
    // AddTriangles (each vertex written once).
    template <class Make>
    void EmitTriangles(std::size_t count, std::uint32_t picture, Make&& make) {
        if (count == 0) return;
        auto first = static_cast<std::uint32_t>(vertices.size());
        // One insert of a counted range: the vector grows once and builds every vertex in
        // place, with no filling first and no capacity check per vertex.
        using Maker = std::remove_reference_t<Make>;
        vertices.insert(vertices.end(), Made<Maker>{&make, 0}, Made<Maker>{&make, count});
        RecordTriangles(first, count, picture);
    }
    void AddText(TextRun run);
    // Clipping applies to what is added until it is cleared.
    void SetClip(const ScreenRect& clip) {
        clipped_ = true;
        clip_ = clip;
    }
    void ClearClip() { clipped_ = false; }

    std::vector<DrawVertex> vertices;
    std::vector<DrawCommand> commands;
    std::vector<TextRun> texts;

private:
    // The vertices make(0), make(1), ... as a forward range.
    template <class Make>
    struct Made {
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawVertex;
        using difference_type = std::ptrdiff_t;
        using pointer = const DrawVertex*;
        using reference = DrawVertex;
        Make* make = nullptr;
        std::size_t index = 0;
        DrawVertex operator*() const { return (*make)(index); }
        Made& operator++() {
            ++index;
            return *this;
        }
        Made operator++(int) {
            Made before = *this;
            ++index;
            return before;
        }
        bool operator==(const Made& other) const { return index == other.index; }
    };

    // Adds the command for vertices [first, first + count), merged into the last one when
    // it can be.
    void RecordTriangles(std::uint32_t first, std::size_t count, std::uint32_t picture);

    bool clipped_ = false;
    ScreenRect clip_;
};

}  // namespace Platform
