#pragma once
// Text in a UI element's rectangle.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_changed.h"

namespace eng::ui {

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

class Label final : public ComponentOf<Label> {
public:
    std::string text;
    float fontSize = 48;  // reference pixels; scaled with the canvas like every other length
    Color color = Color::rgb(0x000000);
    TextAlign alignment = TextAlign::Centre;
    bool bold = false;
    bool wrap = true;  // break lines at the rectangle's width

    void onEnable() override { uiChanged(*this); }
    void onDisable() override { uiChanged(*this); }

    static void describe(Describe<Label>& d) {
        d.name("Label")
            .field("text", &Label::text)
            .field("fontSize", &Label::fontSize)
            .field("color", &Label::color)
            .field("alignment", &Label::alignment)
            .field("bold", &Label::bold)
            .field("wrap", &Label::wrap);
    }
};

}  // namespace eng::ui
