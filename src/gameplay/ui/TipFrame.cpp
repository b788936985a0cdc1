/*
 * Puts a randomly chosen tip into a text component whenever it is enabled, after turning typed
 * escapes into real line breaks.
 */
#include "gameplay/ui/TipFrame.h"

#include "platform/canvas/Text.h"
#include "utils/RandomUtils.h"

namespace Zelkor::Gameplay::UI {

void TipFrame::Awake() {
    if (textComponent == nullptr) textComponent = GetComponent<Platform::Text>();
}

void TipFrame::OnEnable() {
    if (textComponent == nullptr || tips.empty()) return;
    textComponent->SetText(WithLineBreaks(Utils::RandomUtils::ChooseRandom(tips)));
}

std::string TipFrame::WithLineBreaks(const std::string& tip) {
    std::string out;
    out.reserve(tip.size());
    for (std::size_t i = 0; i < tip.size(); ++i) {
        // The bounds check keeps a lone backslash at the end as it is. A tip typed as a\nb has
        // four characters and comes out with three.
        if (tip[i] == '\\' && i + 1 < tip.size() && tip[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += tip[i];
        }
    }
    return out;
}

}  // namespace Zelkor::Gameplay::UI
