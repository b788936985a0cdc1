#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextAnchor.h"

namespace Platform {

// A text in the layout rectangle, laid out by the front end: `fontSize` is the line height
// in canvas units, `alignment` places the text at one of nine points of the rectangle,
// "\n" breaks lines, and with `wrap` lines longer than the rectangle's width wrap (without
// it they run past its sides). Sizes are never fitted to the rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    // Sizes below 1 become 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    void Draw(CanvasDrawContext& context) override;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool bold_ = false;
};

}  // namespace Platform
