#pragma once
// A picture in the world, centred on its node. The window front end draws sprites and shapes in order of
// sortingOrder, then hierarchy order (parents before children, earlier siblings before later ones).

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Sprite final : public ComponentOf<Sprite> {
public:
    std::string picture;  // art file relative to the project root, e.g. "games/GAME/art/bird.svg"
    Vec2 size{1, 1};      // world units, before the node's scale
    Color color;          // tint, multiplied into the picture
    int sortingOrder = 0;
    bool flipX = false;
    bool visible = true;

    static void describe(Describe<Sprite>& d) {
        d.name("Sprite")
            .field("picture", &Sprite::picture)
            .field("size", &Sprite::size)
            .field("color", &Sprite::color)
            .field("sortingOrder", &Sprite::sortingOrder)
            .field("flipX", &Sprite::flipX)
            .field("visible", &Sprite::visible);
    }
};

}  // namespace eng
