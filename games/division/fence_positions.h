#pragma once
// One farm of a farm set: takes a sheep that walks into its area onto a random free slot and tags it for
// the farm; shows the "full" sign while a sheep stands in the area of a farm without a free slot.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace division {

class FencePositions : public eng::Script<FencePositions> {
public:
    std::vector<eng::Ref<eng::Node>> positions;
    std::vector<eng::Ref<eng::Node>> li;
    int index = 0;
    eng::Ref<eng::Node> k;
    eng::Ref<eng::Node> Full;
    eng::Ref<eng::Node> pos;

    void start() override;
    void onTriggerEnter(const eng::Contact& contact) override;
    void onTriggerExit(const eng::Contact& contact) override;

    eng::Node* randPos();
    void addPos(eng::Node* slot);
    int sizeLeft() const { return int(positions.size()); }

    static void describe(eng::Describe<FencePositions>& d) {
        using C = FencePositions;
        d.name("FencePositions")
            .field("positions", &C::positions)
            .field("li", &C::li)
            .field("index", &C::index)
            .field("k", &C::k)
            .field("Full", &C::Full)
            .field("pos", &C::pos);
    }

private:
    std::vector<eng::Ref<eng::Node>> turnedAway_;  // sheep in the area that found it full
};

}  // namespace division
