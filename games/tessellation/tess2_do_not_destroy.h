#pragma once
// On the game's music node: the first one lives on from the menu into play and back; a later one that a
// menu load brings along removes itself, so the music goes on without a break.

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace tessellation {

class Tess2DoNotDestroy : public eng::Script<Tess2DoNotDestroy> {
public:
    void awake() override {
        if (engine().findAllWithTag("Music").size() > 1) destroy(&node());
        engine().keepAlive(&node());
    }

    static void describe(eng::Describe<Tess2DoNotDestroy>& d) { d.name("Tess2DoNotDestroy"); }
};

}  // namespace tessellation
