#include "platform/scenario/ui_lookup.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng {

NodeLookup findButtonNode(Engine& engine, const NodeQuery& q) {
    NodeLookup result;
    Value arg = q.argument ? Value(*q.argument) : Value();
    if (ui::Button* b = ui::findButton(engine, q.className, q.operation, q.argument ? &arg : nullptr))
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
    if (ui::Image* image = node.get<ui::Image>()) return image->fillAmount;
    problem = "no image on '" + node.name() + "'";
    return std::nullopt;
}

}  // namespace eng
