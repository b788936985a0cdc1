#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace Platform {

// Values kept while they are in use: every Find or Insert marks its entry as used this
// frame, and EndFrame drops the entries that went unused for `keepFrames` whole frames
// (their values are destroyed, which frees what they hold).
template <class Key, class Value, class Hash = std::hash<Key>>
class FrameCache {
public:
    explicit FrameCache(int keepFrames) : keepFrames_(keepFrames < 0 ? 0 : keepFrames) {}

    // The value for `key`, or null.
    Value* Find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.value;
    }
    // Stores `value` for `key`, replacing any value it had.
    Value& Insert(const Key& key, Value value) {
        Entry& entry =
            entries_.insert_or_assign(key, Entry{std::move(value), frame_}).first->second;
        return entry.value;
    }
    // Ends a frame; returns how many entries were dropped.
    std::size_t EndFrame() {
        std::size_t dropped = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed >= static_cast<std::uint64_t>(keepFrames_)) {
                it = entries_.erase(it);
                ++dropped;
            } else {
                ++it;
            }
        }
        ++frame_;
        return dropped;
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUsed;
    };
    int keepFrames_;
    std::uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, Hash> entries_;
};

}  // namespace Platform
