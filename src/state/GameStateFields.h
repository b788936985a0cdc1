#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/GameState.h"

namespace Zelkor::State {

// The persisted fields of GameState as one table: field number, name, and the member
// that holds the value. The file codec and the JSON form both walk it, so they cannot
// disagree about a field.
class GameStateFields {
public:
    using Member =
        std::variant<std::optional<std::string> GameState::*, bool GameState::*,
                     std::uint32_t GameState::*, double GameState::*, float GameState::*,
                     GameState::Gender GameState::*, GameState::ShopEngagementType GameState::*,
                     std::vector<std::string> GameState::*,
                     std::vector<GameState::Achievement> GameState::*,
                     std::optional<std::vector<std::uint32_t>> GameState::*>;

    struct Field {
        std::uint32_t number;
        std::string_view name;
        Member member;
    };

    // Every field, in ascending order of number (the order they are written in).
    static std::span<const Field> All();
    // The field with this number or name, or null when there is none.
    static const Field* ByNumber(std::uint32_t number);
    static const Field* ByName(std::string_view name);
    // The wire type its values travel with: 0 varint, 1 eight bytes, 2 length-delimited,
    // 5 four bytes. Repeated fields give the wire type of one element.
    static std::uint32_t WireType(const Field& field);
};

}  // namespace Zelkor::State
