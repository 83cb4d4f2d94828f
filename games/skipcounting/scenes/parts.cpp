/*
 * Forwards to the kit's picture builder, so that both scenes make their pictures through one call.
 */
#include "games/skipcounting/scenes/parts.h"

#include "platform/kit/parts.h"

namespace skipcounting::parts {

eng::ui::Image* picture(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                        const std::string& file) {
    return eng::kit::picture(e, parent, std::move(name), place, file);
}

}  // namespace skipcounting::parts
