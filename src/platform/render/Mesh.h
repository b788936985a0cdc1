#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {

// One vertex of a mesh in its own (local) space.
struct MeshVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // picture coordinates 0..1, (0,0) the picture's top left
};

// Triangles in local space, three vertices each, with their bounds. Shapes tessellate
// into meshes once; renderers map them to the screen every frame.
class Mesh {
public:
    std::vector<MeshVertex> vertices;

    std::size_t triangleCount() const { return vertices.size() / 3; }
    bool empty() const { return vertices.empty(); }
    void Clear() { vertices.clear(); }
    void Add(const MeshVertex& v0, const MeshVertex& v1, const MeshVertex& v2) {
        vertices.push_back(v0);
        vertices.push_back(v1);
        vertices.push_back(v2);
    }
    // Bounds of every vertex; zero when the mesh is empty.
    Vector2 Min() const {
        if (vertices.empty()) return {};
        Vector2 m = vertices.front().position;
        for (const MeshVertex& v : vertices)
            m = {std::min(m.x, v.position.x), std::min(m.y, v.position.y)};
        return m;
    }
    Vector2 Max() const {
        if (vertices.empty()) return {};
        Vector2 m = vertices.front().position;
        for (const MeshVertex& v : vertices)
            m = {std::max(m.x, v.position.x), std::max(m.y, v.position.y)};
        return m;
    }
};

}  // namespace Platform
