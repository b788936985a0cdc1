#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace Platform {

// Procedural art: a list of filled parts in local space (world units), drawn in order,
// that tessellates into triangles. Parts are polygons, ellipses (circles), rounded
// boxes and lines with a width; each is one flat colour or a linear gradient.
class Shape {
public:
    enum class Kind { Polygon, Ellipse, Box, Line };

    // Two colours along an axis: `startColor` at `start`, `endColor` at `end`, linear in
    // between and clamped beyond, by the projection of each vertex on the axis.
    struct Gradient {
        Vector2 start;
        Vector2 end{0, 1};
        Color startColor;
        Color endColor;
        Color At(Vector2 p) const;
    };

    struct Part {
        Kind kind = Kind::Polygon;
        std::vector<Vector2> points;  // Polygon outline (any winding, simple), Line points
        Vector2 center;               // Ellipse, Box
        Vector2 radii{0.5f, 0.5f};    // Ellipse
        Vector2 size{1, 1};           // Box
        float cornerRadius = 0;       // Box; clamped to half the smaller side
        float rotation = 0;           // Ellipse, Box: degrees about the centre
        int segments = 32;            // Ellipse: around the rim; Box: per rounded corner
        float width = 0.1f;           // Line
        bool closed = false;          // Line: joins the last point to the first
        Color color;
        std::optional<Gradient> gradient;
    };

    std::vector<Part> parts;

    static Part Polygon(std::vector<Vector2> points, Color color);
    static Part Circle(Vector2 center, float radius, Color color, int segments = 32);
    static Part Ellipse(Vector2 center, Vector2 radii, Color color, int segments = 32);
    static Part Box(Vector2 center, Vector2 size, Color color, float cornerRadius = 0,
                    int cornerSegments = 6);
    static Part Line(std::vector<Vector2> points, float width, Color color, bool closed = false);

    Shape& Add(Part part) {
        parts.push_back(std::move(part));
        return *this;
    }

    // Appends the triangles of every part, in part order. Parts too small to have an area
    // (fewer than 3 polygon points, no line segment) add nothing.
    void Tessellate(Mesh& out) const;
    Mesh Tessellate() const {
        Mesh m;
        Tessellate(m);
        return m;
    }

    // {"parts": [part...]} or a single part object, a part being
    //   {"type": "polygon", "points": [[x,y]...]}
    //   {"type": "circle", "center": [x,y], "radius": r, "segments": n}
    //   {"type": "ellipse", "center": [x,y], "radii": [rx,ry], "rotation": deg, "segments": n}
    //   {"type": "box", "center": [x,y], "size": [w,h], "radius": r, "segments": n, "rotation":
    //   deg}
    //   {"type": "line", "points": [[x,y]...], "width": w, "closed": bool}
    // each with "color" and optionally
    //   "gradient": {"start": [x,y], "end": [x,y], "startColor": c, "endColor": c}.
    // Failures are FormatExceptions naming the field under `where`.
    static Shape FromJson(const nlohmann::json& json, const std::string& where = "shape");
};

}  // namespace Platform
