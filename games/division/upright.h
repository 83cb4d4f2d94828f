#pragma once
// Something that stands up on the field (a sheep, a sign, a bale, a fence side): drawn far to near, so
// what stands nearer the camera covers what stands behind it. A sheep also shows the picture for the way it
// faces as the camera sees it: its front, its back, or its side (the side picture faces right, and is
// mirrored for a sheep facing left).

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"

namespace division {

class Upright : public eng::Script<Upright> {
public:
    std::string front;  // no pictures: the picture never changes
    std::string back;
    std::string side;
    int lift = 0;  // added to the order, for parts at one spot that must come before or after each other
    eng::Ref<eng::Sprite> picture;  // the sprite whose picture follows the facing

    void start() override;
    void update(float dt) override;

    // The order for a point at this many units from the camera: the farther, the earlier.
    static int orderAt(float depth) { return 20000 - int(depth * 1000); }

    static void describe(eng::Describe<Upright>& d) {
        using C = Upright;
        d.name("Upright")
            .field("front", &C::front)
            .field("back", &C::back)
            .field("side", &C::side)
            .field("lift", &C::lift)
            .field("picture", &C::picture);
    }

private:
    void findParts();

    eng::Ref<eng::Camera> camera_;
    eng::Ref<eng::WorldQuad> quad_;
    std::vector<eng::Ref<eng::Sprite>> sprites_;
};

}  // namespace division
