/*
 * Gathers vertices and texts in flat arrays, with commands that refer to them by index in drawing
 * order. Both triangle methods store their vertices first, then RecordTriangles extends the last
 * command or adds one. Each new command copies the current clip.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Platform {

DrawList::DrawList() {
    // Resizing constructs the elements and so touches the memory; clear drops them but keeps the
    // capacity.
    vertices.resize(kReservedVertices);
    vertices.clear();
    commands.resize(kReservedCommands);
    commands.clear();
    texts.reserve(kReservedTexts);
}

void DrawList::AddTriangles(const DrawVertex* v, std::size_t count, std::uint32_t picture) {
    if (count == 0) return;
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v, v + count);
    RecordTriangles(first, count, picture);
}

DrawVertex* DrawList::AppendTriangles(std::size_t count, std::uint32_t picture) {
    if (count == 0) return nullptr;
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.resize(vertices.size() + count);
    RecordTriangles(first, count, picture);
    // Valid only until vertices next reallocates, so fill it before adding more.
    return vertices.data() + first;
}

void DrawList::RecordTriangles(std::uint32_t first, std::size_t count, std::uint32_t picture) {
    if (!commands.empty()) {
        DrawCommand& last = commands.back();
        // Rectangles matter only while clipping is on, as clip_ keeps its old value after
        // ClearClip.
        bool sameClip =
            last.clipped == clipped_ &&
            (!clipped_ || (last.clip.x == clip_.x && last.clip.y == clip_.y &&
                           last.clip.width == clip_.width && last.clip.height == clip_.height));
        // A command with first 0 and count 6 grows to 9 when 3 vertices start at 6; a text in
        // between forces a new command, which keeps the order.
        if (last.kind == DrawCommand::Kind::Triangles && last.picture == picture && sameClip &&
            last.first + last.count == first) {
            last.count += static_cast<std::uint32_t>(count);
            return;
        }
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.picture = picture;
    command.first = first;
    command.count = static_cast<std::uint32_t>(count);
    command.clipped = clipped_;
    command.clip = clip_;
    commands.push_back(command);
}

void DrawList::AddText(TextRun run) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.first = static_cast<std::uint32_t>(texts.size());
    command.clipped = clipped_;
    command.clip = clip_;
    texts.push_back(std::move(run));
    commands.push_back(command);
}

}  // namespace Platform
