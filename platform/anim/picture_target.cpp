/*
 * Assigns the picture to the node's Sprite, or to its ui::Image when there is no Sprite; a node
 * with both changes just the Sprite.
 */
#include "platform/anim/picture_target.h"

#include "platform/core/node.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace eng {

bool showPicture(Node& node, const std::string& picture) {
    if (auto* sprite = node.get<Sprite>()) {
        sprite->picture = picture;
        return true;
    }
    if (auto* image = node.get<ui::Image>()) {
        image->picture = picture;
        return true;
    }
    return false;
}

}  // namespace eng
