/*
 * Reads vector shapes from JSON and turns them into coloured triangles. FromJson validates each
 * part strictly and fills a Shape::Part; the factory functions fill the same struct from code
 * without checks, so the tessellators clamp or skip unusable values themselves. Tessellate walks
 * the parts in order and hands each to the routine for its kind, which writes through an Emitter
 * that colours every vertex. Polygons are cut by ear clipping, ellipses and rounded boxes become
 * fans around their centre, and lines become a strip of quads.
 */
#include "platform/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Matrix2D.h"
#include "platform/render/RenderJson.h"

namespace Platform {

using nlohmann::json;

namespace {

// Used both as the limit reported for JSON input and as the clamp in the tessellators.
constexpr int kMaxSegments = 1024;

// Twice the signed area of triangle o, a, b: positive when the turn from a to b around o is
// counter-clockwise, zero when the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise points. Starting j at the last index includes the
// closing edge. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    }
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise. Points on an edge or corner count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

struct Emitter {
    const Shape::Part& part;
    Mesh& out;
    MeshVertex V(Vector2 p) const {
        // A gradient replaces the flat colour and is sampled at the final vertex position, after
        // any rotation, so its axis does not turn with the part. Between vertices the colour
        // depends on the triangle's interpolation.
        return {p, part.gradient ? part.gradient->At(p) : part.color, {0, 0}};
    }
    void Tri(Vector2 a, Vector2 b, Vector2 c) const { out.Add(V(a), V(b), V(c)); }
    // A fan from `center` over a closed rim.
    void Fan(Vector2 center, const std::vector<Vector2>& rim) const {
        // The modulo joins the last rim point back to the first, so n rim points give n triangles.
        for (std::size_t i = 0; i < rim.size(); ++i) Tri(center, rim[i], rim[(i + 1) % rim.size()]);
    }
};

// Ear clipping of a simple polygon, counter-clockwise after reordering. A polygon with
// no ear left (self-touching or degenerate) finishes as a fan.
void TessellatePolygon(const Emitter& e, std::vector<Vector2> pts) {
    // Repeated neighbours would form zero-length edges and flat corners, so they are dropped here,
    // and a repeated closing point on the next line.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    if (pts.size() < 3) return;
    // The ear test below treats a positive cross product as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    std::vector<std::size_t> idx(pts.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Each pass cuts one ear and drops its tip from the index list, leaving one last triangle.
    // Five points therefore give two ears plus the final triangle, three in all.
    while (idx.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            std::size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i],
                        in = idx[(i + 1) % idx.size()];
            Vector2 a = pts[ip], b = pts[ic], c = pts[in];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (std::size_t k : idx) {
                if (k == ip || k == ic || k == in) continue;
                // A remaining vertex inside or on the border of the candidate means the cut could
                // cross the outline, so this corner is not an ear yet.
                if (InTriangle(pts[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            e.Tri(a, b, c);
            // Only the index goes; pts stays intact, so the other indices remain valid. The search
            // then restarts, since removing a tip changes its neighbours' corners.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            for (std::size_t i = 1; i + 1 < idx.size(); ++i)
                e.Tri(pts[idx[0]], pts[idx[i]], pts[idx[i + 1]]);
            return;
        }
    }
    e.Tri(pts[idx[0]], pts[idx[1]], pts[idx[2]]);
}

void TessellateEllipse(const Emitter& e, const Shape::Part& p) {
    int n = std::clamp(p.segments, 3, kMaxSegments);
    Matrix2D m = Matrix2D::TRS(p.center, p.rotation, 1, 1);
    std::vector<Vector2> rim(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The angle stops one step short of a full turn because the fan closes the rim. With 4
        // segments and radii (2, 1), the unrotated rim is (2,0), (0,1), (-2,0), (0,-1) around the
        // centre.
        float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        rim[static_cast<std::size_t>(i)] =
            m.Apply({p.radii.x * std::cos(t), p.radii.y * std::sin(t)});
    }
    e.Fan(p.center, rim);
}

void TessellateBox(const Emitter& e, const Shape::Part& p) {
    float hw = std::fabs(p.size.x) * 0.5f, hh = std::fabs(p.size.y) * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    Matrix2D m = Matrix2D::TRS(p.center, p.rotation, 1, 1);
    // Limited to the smaller half extent so opposite arcs cannot overlap: a 4 by 2 box with radius
    // 5 gets radius 1.
    float r = std::clamp(p.cornerRadius, 0.0f, std::min(hw, hh));
    std::vector<Vector2> rim;
    if (r <= 0) {
        rim = {{hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
        for (Vector2& v : rim) v = m.Apply(v);
        e.Tri(rim[0], rim[1], rim[2]);
        e.Tri(rim[0], rim[2], rim[3]);
        return;
    }
    int n = std::clamp(p.segments, 1, kMaxSegments);
    // Arc centres, counter-clockwise from the bottom right, matching the start angles of -90, 0,
    // 90 and 180 degrees computed below.
    const Vector2 corners[4] = {
        {hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    for (int c = 0; c < 4; ++c) {
        float start = (static_cast<float>(c) - 1) * std::numbers::pi_v<float> * 0.5f;
        // The inclusive bound emits both ends of each quarter arc, and the straight sides arise as
        // rim edges between neighbouring arcs. With n = 6 that makes 4 * 7 = 28 rim points.
        for (int i = 0; i <= n; ++i) {
            float t = start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) /
                                  static_cast<float>(n);
            rim.push_back(m.Apply(corners[c] + Vector2{r * std::cos(t), r * std::sin(t)}));
        }
    }
    e.Fan(p.center, rim);
}

// Quads along the line with mitred joins (a miter is limited to 4 half-widths).
void TessellateLine(const Emitter& e, const Shape::Part& p) {
    std::vector<Vector2> pts = p.points;
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    bool closed = p.closed;
    if (closed && pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    if (pts.size() < 2 || p.width <= 0) return;
    // Closing a two-point line would only run back over the same segment.
    if (pts.size() < 3) closed = false;
    std::size_t n = pts.size();
    float half = p.width * 0.5f;
    auto normal = [](Vector2 a, Vector2 b) {
        Vector2 d = (b - a).normalized();
        // The direction turned a quarter counter-clockwise, so `left` lies to the left of travel:
        // direction (1, 0) gives (0, 1).
        return Vector2{-d.y, d.x};
    };
    std::vector<Vector2> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vector2 np = hasPrev ? normal(pts[(i + n - 1) % n], pts[i]) : Vector2{};
        Vector2 nn = hasNext ? normal(pts[i], pts[(i + 1) % n]) : Vector2{};
        Vector2 offset;
        if (hasPrev && hasNext) {
            Vector2 miter = (np + nn).normalized();
            float dot = Vector2::Dot(miter, nn);
            if (miter.sqrMagnitude() < 1e-6f || dot < 0.25f) {
                offset = nn * half;  // a near reversal: no miter
            } else {
                // Dividing by the cosine between miter and normal keeps both edges half a width
                // from the line. For (0,0), (1,0), (1,1) with width 2, the normals at the corner
                // are (0,1) and (-1,0), dot is about 0.707 and the offset is (-1, 1), so the left
                // point is (0, 1) and the right one (2, -1).
                offset = miter * (half / dot);
            }
        } else {
            offset = (hasPrev ? np : nn) * half;
        }
        left[i] = pts[i] + offset;
        right[i] = pts[i] - offset;
    }
    // An open line has one segment fewer than points; a closed one adds the segment from the last
    // point to the first.
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        std::size_t j = (i + 1) % n;
        e.Tri(left[i], right[i], right[j]);
        e.Tri(left[i], right[j], left[j]);
    }
}

Shape::Kind KindOf(const std::string& type, const std::string& where) {
    if (type == "polygon") return Shape::Kind::Polygon;
    // Both names share one kind, so PartFromJson looks at the type text again to tell which keys
    // apply.
    if (type == "circle" || type == "ellipse") return Shape::Kind::Ellipse;
    if (type == "box") return Shape::Kind::Box;
    if (type == "line") return Shape::Kind::Line;
    RenderJson::Fail(where, "unknown shape type \"" + type +
                                "\" (expected polygon, circle, ellipse, box or line)");
}

std::vector<Vector2> Points(const json& part, const std::string& where, std::size_t minimum) {
    const json& pts = RenderJson::Require(part, "points", where);
    std::string at = RenderJson::Path(where, "points");
    RenderJson::RequireArray(pts, at);
    // Counts the points as written; repeated ones are dropped only during tessellation.
    if (pts.size() < minimum) {
        RenderJson::Fail(at, "needs at least " + std::to_string(minimum) + " points");
    }
    std::vector<Vector2> out;
    for (std::size_t i = 0; i < pts.size(); ++i)
        out.push_back(RenderJson::Vector(pts[i], RenderJson::Path(at, i)));
    return out;
}

Shape::Part PartFromJson(const json& j, const std::string& where) {
    using R = RenderJson;
    R::RequireObject(j, where);
    Shape::Part p;
    // The type is read first because the set of allowed keys depends on it.
    std::string type = R::String(R::Require(j, "type", where), R::Path(where, "type"));
    p.kind = KindOf(type, R::Path(where, "type"));
    p.color = R::ColorOr(j, "color", Color::White(), where);
    if (const json* g = R::Find(j, "gradient", where)) {
        std::string at = R::Path(where, "gradient");
        R::CheckKeys(*g, {"start", "end", "startColor", "endColor"}, at);
        Shape::Gradient grad;
        grad.start = R::Vector(R::Require(*g, "start", at), R::Path(at, "start"));
        grad.end = R::Vector(R::Require(*g, "end", at), R::Path(at, "end"));
        grad.startColor = R::ColorOf(R::Require(*g, "startColor", at), R::Path(at, "startColor"));
        grad.endColor = R::ColorOf(R::Require(*g, "endColor", at), R::Path(at, "endColor"));
        p.gradient = grad;
    }
    auto segments = [&](int fallback, int minimum) {
        int n = R::IntegerOr(j, "segments", fallback, where);
        // Input outside the range is an error here, not clamped as in the tessellators, so the
        // author of the data sees it.
        if (n < minimum || n > kMaxSegments) {
            R::Fail(R::Path(where, "segments"),
                    "must be " + std::to_string(minimum) + ".." + std::to_string(kMaxSegments));
        }
        return n;
    };
    auto positive = [&](const char* key, float value) {
        // Written as a negated comparison so that NaN would fail as well.
        if (!(value > 0)) R::Fail(R::Path(where, key), "must be above 0");
        return value;
    };
    switch (p.kind) {
        case Shape::Kind::Polygon:
            R::CheckKeys(j, {"type", "color", "gradient", "points"}, where);
            p.points = Points(j, where, 3);
            break;
        case Shape::Kind::Ellipse:
            if (type == "circle") {
                R::CheckKeys(j, {"type", "color", "gradient", "center", "radius", "segments"},
                             where);
                float r = positive(
                    "radius", R::Number(R::Require(j, "radius", where), R::Path(where, "radius")));
                p.radii = {r, r};
            } else {
                R::CheckKeys(
                    j, {"type", "color", "gradient", "center", "radii", "rotation", "segments"},
                    where);
                p.radii = R::Vector(R::Require(j, "radii", where), R::Path(where, "radii"));
                // Testing the smaller component covers both: (2, -1) gives -1 and fails.
                positive("radii", std::min(p.radii.x, p.radii.y));
                p.rotation = R::NumberOr(j, "rotation", 0, where);
            }
            p.center = R::VectorOr(j, "center", {0, 0}, where);
            p.segments = segments(32, 3);
            break;
        case Shape::Kind::Box:
            R::CheckKeys(
                j,
                {"type", "color", "gradient", "center", "size", "radius", "segments", "rotation"},
                where);
            p.center = R::VectorOr(j, "center", {0, 0}, where);
            p.size = R::Vector(R::Require(j, "size", where), R::Path(where, "size"));
            positive("size", std::min(p.size.x, p.size.y));
            p.cornerRadius = R::NumberOr(j, "radius", 0, where);
            if (p.cornerRadius < 0) R::Fail(R::Path(where, "radius"), "must not be negative");
            p.segments = segments(6, 1);
            p.rotation = R::NumberOr(j, "rotation", 0, where);
            break;
        case Shape::Kind::Line:
            R::CheckKeys(j, {"type", "color", "gradient", "points", "width", "closed"}, where);
            p.points = Points(j, where, 2);
            p.width = positive("width", R::NumberOr(j, "width", 0.1f, where));
            p.closed = R::BooleanOr(j, "closed", false, where);
            break;
    }
    return p;
}

}  // namespace

Color Shape::Gradient::At(Vector2 p) const {
    Vector2 axis = end - start;
    float len2 = axis.sqrMagnitude();
    // Projects p onto the axis as a fraction of its length. With start (0,0) and end (4,0), the
    // point (1,3) gives 4 / 16 = 0.25. A nearly zero axis would divide by almost nothing, so it
    // yields startColor.
    float t = len2 > 1e-12f ? Vector2::Dot(p - start, axis) / len2 : 0.0f;
    return Color::Lerp(startColor, endColor, std::clamp(t, 0.0f, 1.0f));
}

Shape::Part Shape::Polygon(std::vector<Vector2> points, Color color) {
    Part p;
    p.kind = Kind::Polygon;
    p.points = std::move(points);
    p.color = color;
    return p;
}

Shape::Part Shape::Circle(Vector2 center, float radius, Color color, int segments) {
    return Ellipse(center, {radius, radius}, color, segments);
}

Shape::Part Shape::Ellipse(Vector2 center, Vector2 radii, Color color, int segments) {
    Part p;
    p.kind = Kind::Ellipse;
    p.center = center;
    p.radii = radii;
    p.color = color;
    p.segments = segments;
    return p;
}

Shape::Part Shape::Box(Vector2 center, Vector2 size, Color color, float cornerRadius,
                       int cornerSegments) {
    Part p;
    p.kind = Kind::Box;
    p.center = center;
    p.size = size;
    p.color = color;
    p.cornerRadius = cornerRadius;
    p.segments = cornerSegments;
    return p;
}

Shape::Part Shape::Line(std::vector<Vector2> points, float width, Color color, bool closed) {
    Part p;
    p.kind = Kind::Line;
    p.points = std::move(points);
    p.width = width;
    p.color = color;
    p.closed = closed;
    return p;
}

void Shape::Tessellate(Mesh& out) const {
    // Triangles are appended in part order after whatever `out` already holds.
    for (const Part& part : parts) {
        Emitter e{part, out};
        switch (part.kind) {
            case Kind::Polygon:
                TessellatePolygon(e, part.points);
                break;
            case Kind::Ellipse:
                TessellateEllipse(e, part);
                break;
            case Kind::Box:
                TessellateBox(e, part);
                break;
            case Kind::Line:
                TessellateLine(e, part);
                break;
        }
    }
}

Shape Shape::FromJson(const json& j, const std::string& where) {
    Shape shape;
    // An object with "parts" is a list and may hold nothing else; any other value is read as a
    // single part, so a non-object fails there. An empty list gives a shape with no parts.
    if (j.is_object() && j.contains("parts")) {
        RenderJson::CheckKeys(j, {"parts"}, where);
        const json& parts = j["parts"];
        std::string at = RenderJson::Path(where, "parts");
        RenderJson::RequireArray(parts, at);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            shape.parts.push_back(PartFromJson(parts[i], RenderJson::Path(at, i)));
        }
    } else {
        shape.parts.push_back(PartFromJson(j, where));
    }
    return shape;
}

}  // namespace Platform
