/*
 * Turns short picture names into paths: "back" as an icon becomes platform/kit/art/icon_back.svg.
 */
#include "platform/kit/look.h"

namespace eng::kit {

std::string art(const std::string& name) { return "platform/kit/art/" + name + ".svg"; }

std::string icon(const std::string& name) { return art("icon_" + name); }

}  // namespace eng::kit
