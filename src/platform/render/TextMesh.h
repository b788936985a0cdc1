#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace Platform {

// A text placed in the world: its anchor is the object's position, its line height
// `fontSize` world units (scaled by the object's y scale); the backend lays it out.
class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float worldUnits) { fontSize_ = worldUnits; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign align) { alignment_ = align; }
    TextVerticalAlign verticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TextVerticalAlign align) { verticalAlignment_ = align; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    void Render(RenderContext& context) override;

private:
    std::string text_;
    float fontSize_ = 0.5f;
    Color color_ = Color::White();
    TextAlign alignment_ = TextAlign::Center;
    TextVerticalAlign verticalAlignment_ = TextVerticalAlign::Middle;
    bool bold_ = false;
};

}  // namespace Platform
