/*
 * Puts a whole-number menu parameter into a formatted text. Awake has to find the text widget
 * before Init can write to it; an Init that comes earlier changes nothing.
 */
#include "advertising/ui/RewardText.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/TextFormat.h"

namespace Zelkor::Advertising::UI {

void RewardText::Awake() {
    text_ = GetComponent<Platform::Text>();
    if (text_ == nullptr) {
        Platform::Log::Warning("The reward text \"" + gameObject().name() + "\" has no text");
    }
}

void RewardText::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    if (!parameters || text_ == nullptr) return;
    auto found = parameters->find(parameterName);
    if (found == parameters->end()) return;
    const std::string& value = found->second;
    std::int32_t amount = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // Parsing stops at the first character that is not a digit without an error, so the end is
    // checked too: "250" passes, while "25x", an empty value and a number too large for 32 bits
    // are reported.
    if (error != std::errc() || end != value.data() + value.size()) {
        Platform::Log::Warning("The reward text \"" + gameObject().name() +
                               "\" got a reward that is not a whole number: \"" + value + "\"");
        return;
    }
    const std::array<std::int32_t, 1> args{amount};
    text_->SetText(Zelkor::UI::TextFormat::Format(format, args));
}

}  // namespace Zelkor::Advertising::UI
