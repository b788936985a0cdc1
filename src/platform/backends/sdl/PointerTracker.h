#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/backends/Letterbox.h"
#include "platform/input/Input.h"

namespace Platform {

// Turns the window's mouse-button and finger presses, moves and releases (window points)
// into the game's pointer events (screen points). A press in a letterbox bar or outside
// the screen is ignored, and so are its moves and its release; a press on the screen is
// followed by its moves and its release wherever they happen, so the game never keeps a
// pointer held that the player let go.
//
// Pointer ids: mouse button b (1 left, 2 middle, 3 right, ...) is b - 1, so the left
// button is pointer 0 as in input scripts; each finger gets the lowest id from
// kFirstFingerId that no held finger has.
class PointerTracker {
public:
    enum class Source { Mouse, Finger };
    static constexpr int kFirstFingerId = 10;

    std::optional<PointerEvent> Press(Source source, std::int64_t key, Vector2 window,
                                      const Letterbox& box) {
        Vector2 screen = box.WindowToScreen(window);
        if (!box.OnScreen(screen) || held_.count({source, key}) != 0) return std::nullopt;
        int id = source == Source::Mouse ? static_cast<int>(key) - 1 : FreeFingerId();
        held_[{source, key}] = id;
        return PointerEvent{id, PointerPhase::Down, screen};
    }

    std::optional<PointerEvent> Move(Source source, std::int64_t key, Vector2 window,
                                     const Letterbox& box) {
        auto it = held_.find({source, key});
        if (it == held_.end()) return std::nullopt;
        return PointerEvent{it->second, PointerPhase::Move, box.WindowToScreen(window)};
    }

    std::optional<PointerEvent> Release(Source source, std::int64_t key, Vector2 window,
                                        const Letterbox& box) {
        auto it = held_.find({source, key});
        if (it == held_.end()) return std::nullopt;
        PointerEvent event{it->second, PointerPhase::Up, box.WindowToScreen(window)};
        held_.erase(it);
        return event;
    }

    bool IsHeld(Source source, std::int64_t key) const { return held_.count({source, key}) != 0; }
    std::size_t heldCount() const { return held_.size(); }

private:
    int FreeFingerId() const {
        int id = kFirstFingerId;
        bool taken = true;
        while (taken) {
            taken = false;
            for (const auto& [key, held] : held_) {
                if (key.first == Source::Finger && held == id) {
                    taken = true;
                    ++id;
                    break;
                }
            }
        }
        return id;
    }

    std::map<std::pair<Source, std::int64_t>, int> held_;
};

}  // namespace Platform
