#pragma once
// On every creature and on every name box. A creature crawls along its own left and meets the borders, the
// water and the edge where unnamed creatures leave; a name box takes the child's answer.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/node.h"

namespace turtle {

// What has become of a creature.
enum class Fate { Crawling, NamedRightly, NamedWrongly };

class CharacterScript : public eng::Script<CharacterScript> {
public:
    float speed = 10;  // world units per second; each creature template sets its own
    bool isBox = false;
    eng::Vec3 dir{0, 1, 0};  // after a right tap: from the creature to the tapped box
    std::vector<eng::Ref<eng::Node>> ChildrenArr;
    std::vector<eng::Ref<eng::Node>> wrongOptions;  // nodes named by the wrong names offered for it
    Fate fate = Fate::Crawling;

    void update(float dt) override;
    void onPointerPressed(const eng::PointerEvent& event) override;
    void onTriggerEnter(const eng::Contact& contact) override;
    eng::Routine OnWrong();

    static void describe(eng::Describe<CharacterScript>& d) {
        using C = CharacterScript;
        d.name("CharacterScript")
            .field("speed", &C::speed)
            .field("isBox", &C::isBox)
            .field("ChildrenArr", &C::ChildrenArr)
            .field("wrongOptions", &C::wrongOptions)
            .field("fate", &C::fate)
            .op("OnWrong", &C::OnWrong);
    }

private:
    void answer();
};

}  // namespace turtle
