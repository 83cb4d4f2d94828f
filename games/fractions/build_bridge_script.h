#pragma once
// The bridge over one gap of the track: its pieces are laid one by one once the question before the gap is
// answered right.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace fractions {

class BuildBridgeScript : public eng::Script<BuildBridgeScript> {
public:
    std::vector<eng::Ref<eng::Node>> correspondingBridges;  // in laying order; hidden until laid
    std::vector<eng::Ref<eng::Node>> allBridgeparts;

    // Shows each piece in turn with its sound, half a second apart.
    eng::Routine EnableBridge();

    static void describe(eng::Describe<BuildBridgeScript>& d) {
        d.name("BuildBridgeScript")
            .field("correspondingBridges", &BuildBridgeScript::correspondingBridges)
            .field("allBridgeparts", &BuildBridgeScript::allBridgeparts)
            .op("EnableBridge", &BuildBridgeScript::EnableBridge);
    }
};

}  // namespace fractions
