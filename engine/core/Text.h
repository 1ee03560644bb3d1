#pragma once

#include "Color.h"
#include "Component.h"
#include "DrawList.h"

#include <string>

namespace engine {

// A text label inside its node's rectangle (Node::Size): wrapped to the
// rectangle's width, "\n" breaks lines, centred vertically. `fontSize` is in
// design units; a template may set it from 0 to MAX_FONT_SIZE.
class Text : public Component {
    ENGINE_COMPONENT(Text)
public:
    // Half the height of the design area, many times the largest label's.
    // Letters are drawn whole at their size, so a damaged template's size
    // of tens of thousands would ask the drawing for gigabytes.
    static constexpr float MAX_FONT_SIZE = 960.0f;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    TextAlign Alignment() const { return align; }
    bool TakesInput() const { return takesInput; }

    void VisitFields(FieldVisitor& v) override;

private:
    std::string text;
    float fontSize = 40.0f;
    Color color { 0.0f, 0.0f, 0.0f, 1.0f };
    TextAlign align = TextAlign::Center;
    bool takesInput = true;
};

} // namespace engine
