#include "platform/kit/look.h"

namespace eng::kit {

std::string art(const std::string& name) { return "platform/kit/art/" + name + ".svg"; }

ui::Border plateBorder(std::string_view picture) {
    // Beyond these the drawings' edges run straight (left, bottom, right, top, in the files' units).
    if (picture == "platform/kit/art/panel.svg") return {80, 96, 88, 84};
    if (picture == "platform/kit/art/button_panel.svg") return {62, 78, 62, 62};
    return {};
}

std::string icon(const std::string& name) { return art("icon_" + name); }

}  // namespace eng::kit
