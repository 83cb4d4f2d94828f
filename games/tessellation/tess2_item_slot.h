#pragma once
// On every place of a level: takes the pieces it lists, snapping one onto itself for good, and sends any
// other piece dropped on it straight home.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace tessellation {

class Tess2ItemSlot : public eng::Script<Tess2ItemSlot> {
public:
    eng::Ref<eng::Node> onShadow;
    eng::Ref<eng::Node> onPanel;
    std::vector<eng::Ref<eng::Node>> Objs;
    bool canDrop = false;
    // The piece this place holds; a place that holds one takes no other.
    eng::Ref<eng::Node> holding;

    void start() override;
    void onDrop(const eng::PointerEvent& ev) override;
    eng::Routine canDropfalse();

    static void describe(eng::Describe<Tess2ItemSlot>& d) {
        using S = Tess2ItemSlot;
        d.name("Tess2ItemSlot")
            .field("onShadow", &S::onShadow)
            .field("onPanel", &S::onPanel)
            .field("Objs", &S::Objs)
            .field("canDrop", &S::canDrop)
            .field("holding", &S::holding)
            .op("canDropfalse", &S::canDropfalse);
    }
};

}  // namespace tessellation
