/*
 * Gives the division screens one short call for making a label, handing size and weight to the
 * kit's label builder as a style.
 */
#include "games/division/scenes/parts.h"

#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace division::parts {

eng::ui::Label* text(eng::Engine& e, eng::Node* parent, const std::string& name, const eng::ui::Place& place,
                     const std::string& words, float size, bool bold) {
    return eng::kit::label(e, parent, name, place, words, {.size = size, .bold = bold});
}

}  // namespace division::parts
