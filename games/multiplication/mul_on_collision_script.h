#pragma once
// The landing of a character: a bounce on the border walls, or the end of its flight in an answer box.

#include "platform/core/behaviour.h"

namespace multiplication {

class MulOnCollisionScript : public eng::Script<MulOnCollisionScript> {
public:
    void onCollisionEnter(const eng::Contact& contact) override;

    static void describe(eng::Describe<MulOnCollisionScript>& d) { d.name("MulOnCollisionScript"); }
};

}  // namespace multiplication
