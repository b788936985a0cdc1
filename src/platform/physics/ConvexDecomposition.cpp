/*
 * Turns an arbitrary outline into convex, counterclockwise polygons of limited size. Decompose
 * cleans the outline, orients it, returns it whole if it is already convex and small enough, and
 * otherwise ear-clips it and greedily merges the triangles. Pieces stay loops of indices into the
 * cleaned points until the end, so shared edges are matched by exact integer comparison. The ear
 * and convexity tests assume counterclockwise winding, which is why it is settled before they run.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr float kWeld = 1e-5f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1*1 - 0*0 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Drops repeated points and points on the line through their neighbours.
ConvexDecomposition::Polygon Clean(const ConvexDecomposition::Polygon& in) {
    ConvexDecomposition::Polygon out;
    for (Vector2 p : in) {
        // A NaN or infinite coordinate would spoil every cross product that used it.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (out.empty() || (p - out.back()).sqrMagnitude() > kWeld * kWeld) out.push_back(p);
    }
    // The loop closes implicitly, so an outline that repeats its first point at the end loses the
    // copy here.
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= kWeld * kWeld) {
        out.pop_back();
    }
    bool removed = true;
    while (removed && out.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            Vector2 prev = out[(i + out.size() - 1) % out.size()];
            Vector2 next = out[(i + 1) % out.size()];
            // Makes the test relative to the lengths involved, so it works alike for tiny and huge
            // outlines. If prev and next coincide, both sides are 0 and the spike is removed.
            float scale = (next - prev).magnitude() * ((out[i] - prev).magnitude() + 1e-12f);
            if (std::fabs(Cross(prev, out[i], next)) <= 1e-6f * scale) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // Start over, because the neighbours of the remaining points have changed and may
                // now be collinear themselves.
                break;
            }
        }
    }
    return out;
}

// True only for a proper crossing, with the ends of each segment strictly on opposite sides of the
// other; mere touching gives a zero and does not count.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfIntersects(const ConvexDecomposition::Polygon& p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Expects a, b, c counterclockwise. The border counts as inside, so no ear is cut through a vertex
// lying on its diagonal.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counterclockwise simple polygon into triangles of point indices.
std::vector<std::vector<int>> Triangulate(const ConvexDecomposition::Polygon& p) {
    std::vector<std::vector<int>> triangles;
    std::vector<int> left(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            int ia = left[(i + left.size() - 1) % left.size()];
            int ib = left[i];
            int ic = left[(i + 1) % left.size()];
            if (Cross(p[ia], p[ib], p[ic]) <= 0) continue;  // reflex corner
            bool empty = true;
            for (int other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (InTriangle(p[other], p[ia], p[ib], p[ic])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // No ear was found; the empty result makes Decompose fall back to the hull on its first
        // attempt.
        if (!clipped) return {};
    }
    if (left.size() == 3) triangles.push_back(left);
    return triangles;
}

// Needs counterclockwise order. The small allowance lets nearly straight corners pass despite
// rounding.
bool IsConvexLoop(const ConvexDecomposition::Polygon& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-7f) return false;
    }
    return true;
}

ConvexDecomposition::Polygon PointsOf(const ConvexDecomposition::Polygon& p,
                                      const std::vector<int>& loop) {
    ConvexDecomposition::Polygon out;
    out.reserve(loop.size());
    for (int i : loop) out.push_back(p[static_cast<std::size_t>(i)]);
    return out;
}

// Joins piece `b` into piece `a` across their shared edge, if they share one.
bool JoinAcrossEdge(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        int u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both loops are counterclockwise, so a shared edge runs in opposite directions in
            // them. With a = {0,1,2} and b = {0,2,3} the match is u = 2, v = 0, and the result is
            // {0,1,2,3}.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            out.clear();
            // a up to u, then b's points after u up to (not including) v, then v onwards.
            for (std::size_t k = 0; k <= i; ++k) out.push_back(a[k]);
            for (std::size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);
            for (std::size_t k = i + 1; k < a.size(); ++k) out.push_back(a[k]);
            return true;
        }
    }
    return false;
}

}  // namespace

// Shoelace sum, the last point wrapping to the first: the unit square gives 0 + 1 + 1 + 0 = 2.
float ConvexDecomposition::SignedArea2(const Polygon& p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

bool ConvexDecomposition::IsConvex(const Polygon& polygon) {
    Polygon p = Clean(polygon);
    if (p.size() < 3) return false;
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    return IsConvexLoop(p);
}

// Monotone chain: the sorted points are swept forwards for the lower chain and back for the upper
// one, popping the last point while it makes no left turn. Fewer than three finite points come
// back unhulled, so callers check the size.
ConvexDecomposition::Polygon ConvexDecomposition::ConvexHull(const Polygon& points) {
    Polygon pts;
    for (Vector2 p : points) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(p);
    }
    std::sort(pts.begin(), pts.end(),
              [](Vector2 l, Vector2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
    if (pts.size() < 3) return pts;
    Polygon hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {  // lower chain
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The bound t keeps the upper chain from popping the point where the lower one ended.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {  // upper chain
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The sweep ends on its starting point again, so that copy is dropped.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

std::vector<ConvexDecomposition::Polygon> ConvexDecomposition::Decompose(const Polygon& outline,
                                                                         int maxVertices) {
    maxVertices = std::max(3, maxVertices);
    Polygon p = Clean(outline);
    if (p.size() < 3) return {};
    bool simple = !SelfIntersects(p);
    float area2 = SignedArea2(p);
    // A self-crossing outline may pass with zero area, since the lobes of a bow tie cancel while
    // its hull is still solid.
    if (simple && std::fabs(area2) < 1e-10f) return {};
    if (area2 < 0) std::reverse(p.begin(), p.end());

    if (simple && IsConvexLoop(p) && static_cast<int>(p.size()) <= maxVertices) return {p};

    std::vector<std::vector<int>> pieces;
    if (simple) pieces = Triangulate(p);
    if (pieces.empty()) {
        // Not a simple outline: the hull is the best solid shape it has.
        Polygon hull = ConvexHull(p);
        if (hull.size() < 3 || SignedArea2(hull) < 1e-10f) return {};
        if (static_cast<int>(hull.size()) <= maxVertices) return {hull};
        // Piece indices must refer to the hull from here on, so it replaces the outline.
        p = hull;
        pieces = Triangulate(p);
    }

    // Merge neighbours while the union stays convex and small enough.
    std::vector<int> joined;
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = 0; j < pieces.size() && !merged; ++j) {
                if (i == j) continue;
                // The two shared vertices count once: two triangles give 3 + 3 - 2 = 4.
                if (static_cast<int>(pieces[i].size() + pieces[j].size()) - 2 > maxVertices)
                    continue;
                if (!JoinAcrossEdge(pieces[i], pieces[j], joined)) continue;
                if (!IsConvexLoop(PointsOf(p, joined))) continue;
                pieces[i] = joined;
                // Erasing shifts later indices, but `merged` ends both loops, so the search
                // restarts with fresh ones.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }

    std::vector<Polygon> out;
    out.reserve(pieces.size());
    for (const auto& piece : pieces) out.push_back(PointsOf(p, piece));
    return out;
}

}  // namespace Platform
