#include "games/skipcounting/snake_layer.h"

#include "games/skipcounting/controller_scriptfrog.h"

namespace skipcounting {

void SnakeLayer::update(float) {
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    eng::Node& snake = node();
    if (!c || !leaves || snake.parent() != leaves->parent()) return;
    const size_t line = leaves->siblingIndex(), at = snake.siblingIndex();
    // Moving the snake to the line's index puts it right after the line when it stood before it, and right
    // before the line when it stood after it.
    if (c->isAnsweredWrongly ? at < line : at > line) snake.setSiblingIndex(line);
}

}  // namespace skipcounting
