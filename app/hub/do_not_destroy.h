#pragma once
// The keep-alive rule of the music node: the first music node lives on across scene loads; a later one that a
// hub scene brings along removes itself, so the music that plays goes on without a break.

#include "platform/core/behaviour.h"

namespace hub {

class DoNotDestroy : public eng::Script<DoNotDestroy> {
public:
    void awake() override;
    static void describe(eng::Describe<DoNotDestroy>& d) { d.name("DoNotDestroy"); }
};

}  // namespace hub
