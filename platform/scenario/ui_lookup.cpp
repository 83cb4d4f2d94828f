/*
 * Finds buttons by the class and operation they are bound to, and reads label texts and image
 * fills from nodes. A lookup that finds nothing returns no value and puts the reason into a
 * problem text.
 */
#include "platform/scenario/ui_lookup.h"

#include "platform/core/engine.h"
#include "platform/runtime/decimal.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng {

NodeLookup findButtonNode(Engine& engine, const NodeQuery& q) {
    NodeLookup result;
    ui::Button* b = nullptr;
    if (!q.argument) {
        b = ui::findButton(engine, q.className, q.operation, nullptr);
    } else {
        // A number compares as a number (`:1.0` finds a button bound with 1), other words as text.
        if (auto number = parseDecimal(*q.argument)) {
            Value arg = float(*number);
            b = ui::findButton(engine, q.className, q.operation, &arg);
        }
        // Also reached when the argument is a number but no button matched it as one, so "1" is
        // tried as a float first and then as the text "1".
        if (!b) {
            Value arg(*q.argument);
            b = ui::findButton(engine, q.className, q.operation, &arg);
        }
    }
    if (b)
        result.node = &b->node();
    else
        result.problem = "no active button bound to " + q.className + "." + q.operation +
                         (q.argument ? " with " + *q.argument : std::string());
    return result;
}

std::optional<std::string> labelText(Node& node, std::string& problem) {
    if (ui::Label* label = node.getInChildren<ui::Label>()) return label->text;
    problem = "no label on '" + node.name() + "' or below it";
    return std::nullopt;
}

std::optional<float> fillFraction(Node& node, std::string& problem) {
    // Looks at the node itself only, unlike labelText, which also searches below it.
    if (ui::Image* image = node.get<ui::Image>()) return image->fillAmount;
    problem = "no image on '" + node.name() + "'";
    return std::nullopt;
}

}  // namespace eng
